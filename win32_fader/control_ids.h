// What velkor.exe names its windows by: the classes of the fader window and the About window, and
// their controls' identifiers (GetDlgItem finds a control by its identifier under its window). A
// program that drives velkor.exe from outside finds them by the same names.
#pragma once

namespace velkor {

inline constexpr char kFaderClass[] = "FrmFaDeR";
inline constexpr char kForm1Class[] = "Form1";
// The title of the message boxes the fader window shows.
inline constexpr char kMessageTitle[] = "Velkor";

// FrmFaDeR: Label1 .. Label3 and VS1 .. VS9 counted from 0.
constexpr int SwatchId(int swatch) { return 101 + swatch; }
constexpr int SliderId(int slider) { return 111 + slider; }
inline constexpr int kCheck1Id = 121;
inline constexpr int kLabel4Id = 122;
inline constexpr int kPicture1Id = 123;
inline constexpr int kText1Id = 124;
inline constexpr int kCommand1Id = 125;  // Send
inline constexpr int kCommand2Id = 126;  // Show HTML
inline constexpr int kCommand3Id = 127;  // About
inline constexpr int kText2Id = 128;

// Form1: its labels in the order of kAboutLabels.
inline constexpr int kExitId = 201;  // Command1
inline constexpr int kFrame1Id = 202;
inline constexpr int kImage1Id = 203;
constexpr int AboutLabelId(int label) { return 211 + label; }

}  // namespace velkor
