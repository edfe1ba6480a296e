/*
 * Checks which lines the fader sends to chat when it loads and closes, and whether its window is
 * up meanwhile. The client harness supplies the chat, the clock and the event pass, and a
 * MemoryFace supplies the windows and text boxes. Show and Form_Unload return after their pauses,
 * so the tests look inside them through a posted event or a timer tick run from the event pass.
 */
#include "fader/announcements.h"

#include <gtest/gtest.h>

#include "fade/fades.h"
#include "platform/win_constants.h"
#include "tests/fader/memory_face.h"
#include "tests/support/client_harness.h"
#include "tests/support/message_log.h"

namespace velkor {
namespace {

const Text kOrnaments = u"\u2026\u00A8\u00B7\u00A8\u2026";

// The six digits of every colour tag of html, in order.
std::vector<Text> TagColors(const Text& html)
{
    const Text tag = u"<Font Color=#";
    std::vector<Text> colors;
    for (size_t at = html.find(tag); at != Text::npos; at = html.find(tag, at + 1))
        colors.push_back(html.substr(at + tag.size(), 6));
    return colors;
}

Text Said(const Text& line) { return u"Velkor:\t" + line; }

class AnnouncementTest : public ::testing::Test {
protected:
    std::vector<Text> Lines() { return harness.ChatLines(); }
    double Now() { return harness.TestClock().Now(); }

    test::ClientHarness harness;
    test::MemoryFace face;
};

TEST_F(AnnouncementTest, LoadingSendsTheThreeBannersFourSecondsBeforeTheWindowShows)
{
    bool shownDuringLoad = false;
    // Posted before Show, so that it runs in a pause of the load and samples the window there.
    harness.Events().Post([&] { shownDuringLoad = face.window.visible; });
    const double start = Now();
    face.fader.Show();
    EXPECT_NEAR(Now() - start, 4, 0.01);
    EXPECT_FALSE(shownDuringLoad);
    EXPECT_TRUE(face.window.visible);

    const Text banner1 = FadeThreeColors(0, 0, 255, 255, 0, 0, 0, 0, 0,
                                         kOrnaments + u" Velkor fader " + kOrnaments, false);
    const Text banner2 = FadeThreeColors(0, 14, 255, 0, 0, 0, 0, 255, 0,
                                         kOrnaments + u" By Drumlo " + kOrnaments, false);
    const Text banner3 = FadeThreeColors(141, 0, 0, 0, 141, 0, 0, 0, 198,
                                         kOrnaments + u"drumlo.example.net " + kOrnaments, false);
    EXPECT_EQ(Lines(), (std::vector<Text>{Said(banner1), Said(banner2), Said(banner3)}));

    const std::vector<Text> colors1 = TagColors(banner1);
    ASSERT_EQ(colors1.size(), 24u);
    // The first 12 of the 24 characters run from blue to red in steps of 255 / 12 = 21.25. Index 1
    // is two steps in, where 42.5 and 212.5 round to the even 42 (2A) and 212 (D4); index 11 is
    // pure red.
    EXPECT_EQ(colors1[1], u"2A00D4");
    EXPECT_EQ(colors1[11], u"FF0000");
    EXPECT_TRUE(banner1.starts_with(u"<Font Color=#1500EA>\u2026"));
    EXPECT_EQ(TagColors(banner2).size(), 21u);
    EXPECT_TRUE(banner2.starts_with(u"<Font Color=#000DE6>\u2026"));
}

// The close box is clicked again while the exit banners go out: the second click is not a second
// exit, and the window stays up until the program ends.
TEST_F(AnnouncementTest, ClosingSendsTwoBannersAndAPlainFarewellOnce)
{
    face.fader.Show();
    const std::vector<Text> start = Lines();
    ASSERT_EQ(start.size(), 3u);
    bool upDuringExit = false;
    // Runs in a pause of the first Form_Unload; the nested call has to return with the window
    // still up.
    harness.Events().Post([&] {
        face.fader.Form_Unload();
        upDuringExit = face.window.visible;
    });
    const double closing = Now();
    face.fader.Form_Unload();
    EXPECT_NEAR(Now() - closing, 4, 0.01);
    EXPECT_TRUE(upDuringExit);
    EXPECT_FALSE(face.window.visible);
    // The memory window's EndProgram just counts, so a second exit would make this 2.
    EXPECT_EQ(face.window.ends, 1);

    const Text farewell = kOrnaments + u" Unloaded " + kOrnaments;
    EXPECT_EQ(Lines(), (std::vector<Text>{start[0], start[1], start[2], start[0], start[1],
                                          Said(farewell)}));
    // The ornaments cross to the client as single bytes of its code page.
    std::string lastSent;
    for (const test::LoggedMessage& message : test::MessageLog(harness.Windows()))
        if (message.message == WM_SETTEXT)
            lastSent = message.text;
    EXPECT_EQ(lastSent, "\x85\xA8\xB7\xA8\x85 Unloaded \x85\xA8\xB7\xA8\x85");
}

// The program's events run inside the pauses of the load: a tick there fills Text2 before the
// window shows.
TEST(AnnouncementPauses, TheTimerTicksWhileTheLoadPauses)
{
    // Null until the face exists, because the harness takes its callback before the face is built.
    test::MemoryFace* ticking = nullptr;
    int linesAtFirstTick = -1;
    bool shownAtFirstTick = true;
    test::ClientHarness harness(test::DefaultWorld(), [&] {
        if (ticking)
            ticking->fader.Timer1_Timer();
    });
    test::MemoryFace face;
    // This replaces the handler the face bound, so it must pass the change on to Text2_Change
    // itself. The starting values -1 and true make the test fail if no tick comes.
    face.Text2.changed = [&] {
        if (linesAtFirstTick < 0) {
            linesAtFirstTick = static_cast<int>(harness.ChatLines().size());
            shownAtFirstTick = face.window.visible;
        }
        face.fader.Text2_Change();
    };
    ticking = &face;
    face.fader.Show();
    // One or two lines means that the tick came after the first banner and before the third.
    EXPECT_TRUE(linesAtFirstTick == 1 || linesAtFirstTick == 2) << linesAtFirstTick;
    EXPECT_FALSE(shownAtFirstTick);
}

}  // namespace
}  // namespace velkor
