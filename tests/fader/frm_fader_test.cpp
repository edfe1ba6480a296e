/*
 * Checks the path from the controls to the chat: sliders, Check1 and Text1 feed a fade,
 * Timer1_Timer writes its HTML into Text2, and a send passes on what Text2 holds. SetUp shows the
 * form, whose sliders start at zero, so the first fade is black throughout. The tests call the
 * tick by hand, and a changed control does not reach Text2 until they do.
 */
#include "fader/frm_fader.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fade/fades.h"
#include "tests/fader/memory_face.h"
#include "tests/support/client_harness.h"

namespace velkor {
namespace {

using test::MemoryFace;

// The chat HTML of text with one colour tag (RRGGBB) per character and, if wavy, the wavy cycle.
Text Tagged(TextView text, const std::vector<Text>& colors, bool wavy = false)
{
    static constexpr TextView kCycle[] = {u"<sup>", u"</sup>", u"<sub>", u"</sub>"};
    Text html;
    // The wavy cycle starts over at index 4. The at() call throws if colors is shorter than text,
    // so a wrong count fails the test instead of reading past the end.
    for (size_t i = 0; i < text.size(); ++i)
        html += u"<Font Color=#" + colors.at(i) + u">" + Text(wavy ? kCycle[i % 4] : u"") + text[i];
    return html;
}

std::vector<Text> Black(size_t count) { return std::vector<Text>(count, u"000000"); }

// Type Here with green 255 in the first colour and black in the other two. The first part has four
// characters, so green falls by 63.75 a step: 191.25, 127.5, 63.75 and 0 give BF, 80, 40 and 00.
// The other five characters fade from black to black.
const std::vector<Text> kGreenFirst = {u"00BF00", u"008000", u"004000", u"000000", u"000000",
                                       u"000000", u"000000", u"000000", u"000000"};

class FrmFaDeRTest : public ::testing::Test {
protected:
    void SetUp() override { face.fader.Show(); }

    Text Text2() const { return face.Text2.GetText(); }
    Text Said(const Text& line) const { return u"Velkor:\t" + line; }

    test::ClientHarness harness;
    MemoryFace face;
};

TEST_F(FrmFaDeRTest, StartsWithTypeHereInBlackTags)
{
    EXPECT_EQ(face.Text1.GetText(), u"Type Here");
    face.fader.Timer1_Timer();
    EXPECT_EQ(Text2(), Tagged(u"Type Here", Black(9)));
}

TEST_F(FrmFaDeRTest, ATickRewritesText2OnlyWhenItsHtmlDiffers)
{
    face.fader.Timer1_Timer();
    const int sets = face.Text2.sets;
    face.fader.Timer1_Timer();
    face.fader.Timer1_Timer();
    EXPECT_EQ(face.Text2.sets, sets);
    face.Text2.SetText(u"edited by hand");
    face.fader.Timer1_Timer();
    // One set is the edit by hand, the other is the tick that puts the fade back.
    EXPECT_EQ(face.Text2.sets, sets + 2);
    EXPECT_EQ(Text2(), Tagged(u"Type Here", Black(9)));
    // A change that leaves the fade as it was compares, and writes nothing.
    face.Slide(4, 0);
    face.fader.Timer1_Timer();
    EXPECT_EQ(face.Text2.sets, sets + 2);
}

// An idle tick leaves Text2 alone; each change of what the fade or Text2 holds brings the fade
// back into Text2 on the next tick.
TEST_F(FrmFaDeRTest, EachChangeOfTheFadesInputsOrOfText2ReachesText2OnTheNextTick)
{
    // The rows build on one another: Check1 stays ticked and the typed key stays in Text1 for the
    // rows after them.
    const struct {
        const char* change;
        std::function<void(MemoryFace&)> make;
        Text html;
    } changes[] = {
        {"a slider up", [](MemoryFace& f) { f.Slide(2, 255); }, Tagged(u"Type Here", kGreenFirst)},
        {"the slider back", [](MemoryFace& f) { f.Slide(2, 0); }, Tagged(u"Type Here", Black(9))},
        {"Check1 ticked", [](MemoryFace& f) { f.ClickCheck1(); },
         Tagged(u"Type Here", Black(9), true)},
        {"a key typed", [](MemoryFace& f) { f.TypeInText1('!'); },
         Tagged(u"Type Here!", Black(10), true)},
        {"Text2 edited", [](MemoryFace& f) { f.Text2.SetText(u"edited by hand"); },
         Tagged(u"Type Here!", Black(10), true)},
    };
    face.fader.Timer1_Timer();
    for (const auto& [change, make, html] : changes) {
        // Settles Text2 before the change, so the next tick has that change alone to answer.
        face.fader.Timer1_Timer();
        make(face);
        face.fader.Timer1_Timer();
        EXPECT_EQ(Text2(), html) << change;
    }
}

TEST_F(FrmFaDeRTest, ASliderRecoloursItsSwatchAtOnceAndTheNextTickFadesThroughIt)
{
    face.Slide(2, 255);
    EXPECT_EQ(face.SwatchColor(1), MakeColor(0, 255, 0));
    EXPECT_EQ(face.SwatchColor(2), 0);
    face.fader.Timer1_Timer();
    EXPECT_EQ(Text2(), Tagged(u"Type Here", kGreenFirst));
}

TEST_F(FrmFaDeRTest, EachSliderSetsItsComponentOfTheSwatchAboveIt)
{
    // The sliders are not set back between rows, so a swatch gathers its components: slider 1
    // makes it red, slider 2 yellow and slider 3 white.
    const struct {
        int slider;
        int swatch;
        ColorValue color;
    } cases[] = {
        {1, 1, MakeColor(255, 0, 0)},     {2, 1, MakeColor(255, 255, 0)},
        {3, 1, MakeColor(255, 255, 255)}, {4, 2, MakeColor(255, 0, 0)},
        {5, 2, MakeColor(255, 255, 0)},   {6, 2, MakeColor(255, 255, 255)},
        {7, 3, MakeColor(255, 0, 0)},     {8, 3, MakeColor(255, 255, 0)},
        {9, 3, MakeColor(255, 255, 255)},
    };
    for (const auto& [slider, swatch, color] : cases) {
        face.Slide(slider, 255);
        EXPECT_EQ(face.SwatchColor(swatch), color) << slider;
    }
}

// The three colours reach the fade in the sliders' order: red, green, blue of each in turn.
TEST_F(FrmFaDeRTest, TheTickFadesTheLineThroughTheNineSliderValues)
{
    // Nine different values, so that two swapped sliders would change the HTML.
    const double values[] = {10, 20, 30, 140, 150, 160, 250, 240, 230};
    for (int slider = 1; slider <= 9; ++slider)
        face.Slide(slider, values[slider - 1]);
    face.TypeInText1('x');
    face.fader.Timer1_Timer();
    EXPECT_EQ(Text2(),
              FadeThreeColors(10, 20, 30, 140, 150, 160, 250, 240, 230, u"Type Herex", false));
}

TEST_F(FrmFaDeRTest, SendAndEnterEachSendTheLineOnceEmptyText1AndKeepText2)
{
    const struct {
        const char* way;
        std::function<void(MemoryFace&)> send;
    } ways[] = {
        {"Send", [](MemoryFace& f) { f.fader.Command1_Click(); }},
        {"Enter in Text1", [](MemoryFace& f) { f.TypeInText1(13); }},
    };
    for (const auto& [way, send] : ways) {
        // The way's name doubles as the line to send, which gives the two rows different HTML.
        face.Text1.SetText(Text(way, way + std::char_traits<char>::length(way)));
        face.fader.Timer1_Timer();
        const Text html = Text2();
        const size_t before = harness.ChatLines().size();
        send(face);
        ASSERT_EQ(harness.ChatLines().size(), before + 1) << way;
        EXPECT_EQ(harness.ChatLines().back(), Said(html)) << way;
        // For Enter this also shows that the handler took the key: TypeInText1 would append a key
        // left nonzero, and Text1 would hold a carriage return.
        EXPECT_EQ(face.Text1.GetText(), u"") << way;
        face.fader.Timer1_Timer();
        EXPECT_EQ(Text2(), html) << way;
    }
}

TEST_F(FrmFaDeRTest, SendingAgainSendsTheSameHtmlAgain)
{
    face.fader.Timer1_Timer();
    face.fader.Command1_Click();
    face.fader.Timer1_Timer();
    // Text1 is empty since the first send, so this one sends what Text2 still holds.
    face.fader.Command1_Click();
    const std::vector<Text> lines = harness.ChatLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.back(), Said(Tagged(u"Type Here", Black(9))));
    EXPECT_EQ(lines[lines.size() - 2], lines.back());
}

TEST_F(FrmFaDeRTest, ClearingText1ByHandLeavesText2)
{
    face.fader.Timer1_Timer();
    face.Text1.SetText(u"");
    // An empty line is not faded; otherwise these ticks would wipe Text2.
    face.fader.Timer1_Timer();
    face.fader.Timer1_Timer();
    EXPECT_EQ(Text2(), Tagged(u"Type Here", Black(9)));
}

TEST_F(FrmFaDeRTest, ShowHtmlWidensTheWindowAndStaysWide)
{
    for (int press = 0; press < 2; ++press) {
        face.fader.Command2_Click();
        // The second press finds the window wide already and must not narrow it again; the width
        // is in twips.
        EXPECT_EQ(face.window.width, 3504);
    }
}

TEST_F(FrmFaDeRTest, Picture1AsksWhat)
{
    face.fader.Picture1_Click();
    EXPECT_EQ(face.window.messages, std::vector<Text>{u"huh?"});
}

}  // namespace
}  // namespace velkor
