// Where the fader windows' controls sit, in twips, and what the About window's labels say, in one
// place for every face. A face converts twips to its display's pixels.
#pragma once

#include <array>

#include "base/color_value.h"
#include "base/text.h"
#include "fader/credits.h"

namespace velkor {

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The captions and first texts of the windows and their controls.
inline constexpr TextView kFaderCaption = u"Velkor";
inline constexpr TextView kCheck1Caption = u"Check1";  // too narrow to show
inline constexpr TextView kWavyCaption = u"Wavy Text";
inline constexpr TextView kText1FirstText = u"Type Here";
inline constexpr TextView kSendCaption = u"Send";
inline constexpr TextView kShowHtmlCaption = u"Show HTML";
inline constexpr TextView kAboutCaption = u"About";  // Command3 and the About window alike
inline constexpr TextView kExitCaption = u"Exit";
inline constexpr ColorValue kCheck1BackColor = 0x0080FF;  // orange: red 255, green 128

// FrmFaDeR. Text2 lies beyond the window's first width, so only "Show HTML" uncovers it.
inline constexpr TwipsRect kFaderWindow{4905, 2505, 1995, 2955};
inline constexpr int kFaderWidthShowingHtml = 3504;
inline constexpr TwipsRect kCheck1{120, 1440, 156, 192};
inline constexpr TwipsRect kWavyLabel{360, 1440, 972, 252};  // Label4
inline constexpr TwipsRect kPicture1{120, 1680, 1812, 252};
inline constexpr TwipsRect kText1{120, 2040, 1212, 288};
inline constexpr TwipsRect kSendButton{1440, 2040, 615, 255};      // Command1
inline constexpr TwipsRect kShowHtmlButton{120, 2400, 1812, 192};  // Command2
inline constexpr TwipsRect kAboutButton{240, 2640, 1575, 255};     // Command3
inline constexpr TwipsRect kText2{2040, 120, 1332, 2412};
// The sliders that show the program's own pointer, counted from 1.
inline constexpr std::array<int, 3> kPointerSliders = {3, 5, 9};

// Label1 .. Label3, counted from 0.
constexpr TwipsRect SwatchRect(int swatch) { return {120 + 720 * swatch, 120, 372, 372}; }

// VS1 .. VS9, counted from 0: each swatch has its red, green and blue slider below it.
constexpr TwipsRect SliderRect(int slider)
{
    return {SwatchRect(slider / 3).left + 120 * (slider % 3), 600, 132, 732};
}

// Form1, the About window. Frame1 holds every label and Image1.
inline constexpr TwipsRect kAboutWindow{4050, 3390, 3945, 3450};
inline constexpr TwipsRect kFrame1{0, 0, 3975, 3135};
inline constexpr TwipsRect kImage1{1560, 1560, 480, 480};
inline constexpr TwipsRect kExitButton{1320, 3120, 1455, 255};  // Command1

struct AboutLabel {
    const char* name;
    TextView caption;
    ColorValue color;
    const char* fontFamily;
    double fontPoints;
    bool italic;  // all are bold
    bool alignRight;
    TwipsRect place;
};

// "F" leans on "ADER" beside it, so that the two read as one word.
inline constexpr std::array<AboutLabel, 6> kAboutLabels = {{
    {"Label1", kProductName, 0x0000FF, "MS Sans Serif", 13.5, false, false, {1200, 600, 1335, 495}},
    {"Label2", u"F", 0xFFFF00, "MS Sans Serif", 12, false, true, {1320, 1080, 255, 375}},
    {"Label3", u"ADER", 0x00FF00, "MS Sans Serif", 12, false, false, {1560, 1080, 735, 375}},
    {"Label4", u"By:", 0x000080, "System", 9.75, true, false, {1560, 2160, 375, 375}},
    {"Label5", kAuthorHandle, 0x800000, "System", 9.75, true, false, {1560, 2640, 615, 255}},
    {"Label6", kAuthorWebAddress, 0x808080, "System", 9.75, true, false, {360, 240, 3255, 255}},
}};

}  // namespace velkor
