#include "fader/frm_fader.h"

#include "client/chat_room.h"
#include "fade/fades.h"
#include "fader/announcements.h"
#include "fader/window_layouts.h"

namespace velkor {
namespace {

constexpr TextView kAboutMessage = u" Morvane Productions presents...";

// What an idle tick does with its fade: the runs are formatted in the writer's own buffer, which
// stays in the first-level cache, and let go, for Text2 already shows them.
class UnchangedHtml final : public ChatHtmlSink {
public:
    void Append(TextView) override {}
};

Component SliderValue(const ValueControl& slider)
{
    return static_cast<Component>(slider.GetValue());
}

}  // namespace

FrmFaDeR::FrmFaDeR(const FrmFaDeRControls& controls, WindowFace& form1)
    : controls_(controls), form1_(form1)
{
}

void FrmFaDeR::Show()
{
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
    }
    controls_.window.Show();
}

void FrmFaDeR::Form_Load() { Announce(StartAnnouncement()); }

// The window stays up while the exit is announced; the About window goes with the program.
void FrmFaDeR::Form_Unload()
{
    if (unloading_)
        return;
    unloading_ = true;
    Announce(ExitAnnouncement());
    form1_.Hide();
    controls_.window.Hide();
    controls_.window.EndProgram();
}

void FrmFaDeR::VS1_Change() { ShowSwatchColor(0); }
void FrmFaDeR::VS2_Change() { ShowSwatchColor(0); }
void FrmFaDeR::VS3_Change() { ShowSwatchColor(0); }
void FrmFaDeR::VS4_Change() { ShowSwatchColor(1); }
void FrmFaDeR::VS5_Change() { ShowSwatchColor(1); }
void FrmFaDeR::VS6_Change() { ShowSwatchColor(1); }
void FrmFaDeR::VS7_Change() { ShowSwatchColor(2); }
void FrmFaDeR::VS8_Change() { ShowSwatchColor(2); }
void FrmFaDeR::VS9_Change() { ShowSwatchColor(2); }

// Label1 shows VS1, VS2 and VS3 as red, green and blue; Label2 VS4 .. VS6; Label3 VS7 .. VS9.
void FrmFaDeR::ShowSwatchColor(int swatch)
{
    const auto value = [&](int k) { return SliderValue(*controls_.VS[3 * swatch + k]); };
    controls_.swatches[swatch]->SetBackColor(MakeColor(value(0), value(1), value(2)));
    text2Stale_ = true;
}

void FrmFaDeR::Text1_Change() { text2Stale_ = true; }
void FrmFaDeR::Text2_Change() { text2Stale_ = true; }
void FrmFaDeR::Check1_Click() { text2Stale_ = true; }

// Every tick fades the line. Text2 is compared with the fade and rewritten only after a change to
// what the fade or Text2 holds; in between, the fade is not gathered into a whole text, so an idle
// tick costs the fade's arithmetic and formatting alone, and never the reading of the controls, the
// writing of a text of a megabyte and more, nor a redraw of Text2.
void FrmFaDeR::Timer1_Timer()
{
    if (!text2Stale_) {
        UnchangedHtml unchanged;
        FadeToChatHtml(kThreeColorFade, colors_, line_, wavy_, unchanged);
        return;
    }
    line_ = controls_.Text1.GetText();
    if (line_.empty())
        return;
    for (int c = 0; c < 3; ++c)
        colors_[c] = {SliderValue(*controls_.VS[3 * c]), SliderValue(*controls_.VS[3 * c + 1]),
                      SliderValue(*controls_.VS[3 * c + 2])};
    wavy_ = controls_.Check1.GetValue() != 0;
    const Text html = FadeToChatHtml(kThreeColorFade, colors_, line_, wavy_);
    if (controls_.Text2.GetText() != html)
        controls_.Text2.SetText(html);
    text2Stale_ = false;
}

void FrmFaDeR::Command1_Click()
{
    SendChatText(controls_.Text2.GetText());
    controls_.Text1.SetText({});
}

// Enter sends the line; the key is eaten so that the window's default button does not send it a
// second time.
void FrmFaDeR::Text1_KeyPress(int& keyAscii)
{
    if (keyAscii == 13) {
        Command1_Click();
        keyAscii = 0;
    }
}

void FrmFaDeR::Command2_Click() { controls_.window.SetWidth(kFaderWidthShowingHtml); }

void FrmFaDeR::Picture1_Click() { controls_.window.ShowMessage(u"huh?"); }

void FrmFaDeR::Command3_Click()
{
    controls_.window.ShowMessage(kAboutMessage);
    form1_.Show();
    controls_.window.Hide();
}

}  // namespace velkor
