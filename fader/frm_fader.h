// FrmFaDeR, the fader window, as its handlers see it: nine sliders set three colours, shown in
// three swatches; a timer keeps the chat HTML of the typed line up to date in Text2 (uncovered by
// "Show HTML"); Send types it into the chat room. Showing the window for the first time loads it,
// which announces the program in the chat room; closing it announces the exit and ends the
// program.
//
// The behaviour is written once over the controls a face makes (fader/window_face.h, base/); a
// face binds each control's event to the handler of that name and holds no logic of its own:
//     VSn scrolled to a new value (not while its thumb is dragged)  VSn_Change
//     Text1, Text2 changed (by the user or the program)             Text1_Change, Text2_Change
//     Check1 clicked                                                 Check1_Click
//     every 5 ms                                                     Timer1_Timer
//     a key typed in Text1 (13 for Enter; a key set to 0 is eaten)  Text1_KeyPress
//     Command1 (also Enter elsewhere in the window), Command2, Command3, Picture1 clicked
//     the close box                                                  Form_Unload
#pragma once

#include <array>

#include "base/text.h"
#include "base/text_box.h"
#include "base/value_control.h"
#include "fade/color.h"
#include "fader/window_face.h"

namespace velkor {

struct FrmFaDeRControls {
    FaderWindowFace& window;
    std::array<Swatch*, 3> swatches;  // Label1 .. Label3
    std::array<ValueControl*, 9> VS;  // VS1 .. VS9: red, green, blue of each swatch in turn
    ValueControl& Check1;
    TextBox& Text1;
    TextBox& Text2;
};

class FrmFaDeR {
public:
    // form1 is the About window's face, which About shows.
    FrmFaDeR(const FrmFaDeRControls& controls, WindowFace& form1);

    // Loads the window on its first showing, then shows it.
    void Show();

    // The close box. The exit is announced once: a close while it is under way is ignored.
    void Form_Unload();
    void VS1_Change();
    void VS2_Change();
    void VS3_Change();
    void VS4_Change();
    void VS5_Change();
    void VS6_Change();
    void VS7_Change();
    void VS8_Change();
    void VS9_Change();
    void Text1_Change();
    void Text2_Change();
    void Check1_Click();
    void Timer1_Timer();
    void Command1_Click();
    void Text1_KeyPress(int& keyAscii);
    void Command2_Click();
    void Picture1_Click();
    void Command3_Click();

private:
    void Form_Load();
    void ShowSwatchColor(int swatch);  // swatch counts from 0

    FrmFaDeRControls controls_;
    WindowFace& form1_;
    bool loaded_ = false;
    bool unloading_ = false;
    // Text2 may differ from the fade: the line, a slider, Check1 or Text2 itself has changed since
    // the last tick that compared them. Until then the tick fades the line and colours it read.
    bool text2Stale_ = true;
    Text line_;
    std::array<RgbColor, 3> colors_{};
    bool wavy_ = false;
};

}  // namespace velkor
