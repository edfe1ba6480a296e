#include "fader/announcements.h"

#include <gtest/gtest.h>
#include <QPlainTextEdit>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include "desktop/frm_fader.h"
#include "fade/fades.h"
#include "platform/win_constants.h"
#include "tests/desktop/qt_test_support.h"
#include "tests/support/message_log.h"

namespace velkor {
namespace {

const Text kOrnaments = u"\u2026\u00A8\u00B7\u00A8\u2026";

Text Said(const Text& line) { return u"Velkor:\t" + line; }

class AnnouncementWidgetTest : public ::testing::Test {
protected:
    std::vector<Text> Lines() { return harness.ChatLines(); }
    double Now() { return harness.TestClock().Now(); }

    QApplication& app = TestApp();
    QtClientHarness harness;
    FrmFaDeRWidget window;
};

TEST_F(AnnouncementWidgetTest, LoadingSendsTheThreeBannersFourSecondsBeforeTheWindowShows)
{
    const double start = Now();
    window.Start();
    EXPECT_NEAR(Now() - start, 4, 0.01);

    std::vector<Text> banners;
    for (const Text& banner : StartAnnouncement())
        banners.push_back(Said(banner));
    EXPECT_EQ(Lines(), banners);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(AnnouncementWidgetTest, ClosingSendsTwoBannersAndAPlainFarewell)
{
    window.Start();
    const std::vector<Text> start = Lines();
    ASSERT_EQ(start.size(), 3u);
    // The close box is clicked in the program's event loop, and again while the exit banners go
    // out: the second click is not a second exit, and the window stays up until the program ends.
    double closing = 0;
    QTimer::singleShot(0, &window, [&] {
        closing = Now();
        ClickCloseBox(window);
    });
    bool upAfterSecondClick = false;
    QTimer secondClick;
    QObject::connect(&secondClick, &QTimer::timeout, [&] {
        if (Lines().size() == start.size() + 1) {
            secondClick.stop();
            ClickCloseBox(window);
            upAfterSecondClick = window.isVisible() && window.windowHandle()->handle();
        }
    });
    secondClick.start(0);
    QTimer::singleShot(10000, &app, [] { QCoreApplication::exit(1); });  // should it not end
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_NEAR(Now() - closing, 4, 0.01);
    EXPECT_TRUE(upAfterSecondClick);
    EXPECT_FALSE(window.isVisible());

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

TEST(AnnouncementPauses, TheTimerTicksWhileTheLoadPauses)
{
    TestApp();
    // A pump that lets real time pass, so that the 5-millisecond timer comes due while the fake
    // clock runs through the pauses.
    QtClientHarness harness([] {
        QCoreApplication::processEvents();
        QThread::usleep(20);
    });
    FrmFaDeRWidget window;
    int linesAtFirstTick = -1;
    bool shownAtFirstTick = true;
    auto& Text2 = Find<QPlainTextEdit>(window, "Text2");
    QObject::connect(&Text2, &QPlainTextEdit::textChanged, [&] {
        if (linesAtFirstTick < 0) {
            linesAtFirstTick = static_cast<int>(harness.ChatLines().size());
            shownAtFirstTick = window.isVisible();
        }
    });
    window.Start();
    EXPECT_TRUE(linesAtFirstTick == 1 || linesAtFirstTick == 2) << linesAtFirstTick;
    EXPECT_FALSE(shownAtFirstTick);
}

}  // namespace
}  // namespace velkor
