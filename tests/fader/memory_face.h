// The fader windows on plain in-memory controls, made and bound as a face makes and binds them:
// a change to a text box raises its Change, a slider set by the user raises its Change, a click
// runs its handler. Message boxes are answered at once and remembered; the program's end is
// remembered too. The timer ticks when a test says so, or at every event pass (TickOnEvents).
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "base/text_box.h"
#include "base/value_control.h"
#include "fader/form1.h"
#include "fader/frm_fader.h"
#include "fader/window_face.h"
#include "fader/window_layouts.h"

namespace velkor::test {

class MemoryWindow : public FaderWindowFace {
public:
    void Show() override { visible = true; }
    void Hide() override { visible = false; }
    void SetWidth(int twips) override { width = twips; }
    void ShowMessage(TextView text) override { messages.emplace_back(text); }
    void EndProgram() override { ++ends; }

    bool visible = false;
    int width = 0;
    std::vector<Text> messages;
    int ends = 0;
};

class MemorySwatch : public Swatch {
public:
    void SetBackColor(ColorValue value) override { color = value; }
    ColorValue color = 0;
};

// A text box whose every SetText raises changed, as a toolkit's text box reports a new text.
class ChangingTextBox : public TextBox {
public:
    explicit ChangingTextBox(TextView text) : text_(text) {}
    Text GetText() const override { return text_; }
    void SetText(const Text& text) override
    {
        text_ = text;
        ++sets;
        if (changed)
            changed();
    }

    std::function<void()> changed;
    int sets = 0;

private:
    Text text_;
};

class MemoryFace {
public:
    MemoryFace()
    {
        Text1.changed = [this] { fader.Text1_Change(); };
        Text2.changed = [this] { fader.Text2_Change(); };
    }

    // The user moves VSn (counted from 1) to value.
    void Slide(int slider, double value)
    {
        static constexpr std::array<void (FrmFaDeR::*)(), 9> kChange = {
            &FrmFaDeR::VS1_Change, &FrmFaDeR::VS2_Change, &FrmFaDeR::VS3_Change,
            &FrmFaDeR::VS4_Change, &FrmFaDeR::VS5_Change, &FrmFaDeR::VS6_Change,
            &FrmFaDeR::VS7_Change, &FrmFaDeR::VS8_Change, &FrmFaDeR::VS9_Change,
        };
        VS[slider - 1].SetValue(value);
        (fader.*kChange[slider - 1])();
    }
    void ClickCheck1()
    {
        Check1.SetValue(Check1.GetValue() != 0 ? 0 : 1);
        fader.Check1_Click();
    }
    // A key typed into Text1: the handler sees it first, and a key it leaves goes into the box.
    void TypeInText1(int keyAscii)
    {
        fader.Text1_KeyPress(keyAscii);
        if (keyAscii != 0)
            Text1.SetText(Text1.GetText() + static_cast<char16_t>(keyAscii));
    }
    ColorValue SwatchColor(int swatch) const { return swatches[swatch - 1].color; }

    MemoryWindow window;
    MemoryWindow form1Window;
    std::array<MemorySwatch, 3> swatches;
    std::array<MemoryValueControl, 9> VS;
    MemoryValueControl Check1;
    ChangingTextBox Text1{kText1FirstText};
    ChangingTextBox Text2{u""};
    FrmFaDeR fader{
        FrmFaDeRControls{window,
                         {&swatches[0], &swatches[1], &swatches[2]},
                         {&VS[0], &VS[1], &VS[2], &VS[3], &VS[4], &VS[5], &VS[6], &VS[7], &VS[8]},
                         Check1,
                         Text1,
                         Text2},
        form1Window};
    Form1 form1{form1Window, window};
};

}  // namespace velkor::test
