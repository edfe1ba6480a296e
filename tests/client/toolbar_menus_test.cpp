/*
 * Runs the toolbar menu operations against a simulated client and compares the messages recorded,
 * the popups and commands the simulated world notes, and the pointer's final place. Most of the
 * tests run through RunAtEveryLatency, whose lambda returns the window tree at the end; the
 * timeout and no-client tests build one ClientHarness directly. Expected and recorded messages are
 * compared as whole lists, so a wrong order, an extra message or a sent message in place of a
 * posted one fails.
 */
#include "client/toolbar_menus.h"

#include <gtest/gtest.h>

#include "platform/user32.h"
#include "platform/wait.h"
#include "platform/win_constants.h"
#include "tests/support/client_harness.h"
#include "tests/support/message_log.h"

namespace velkor {
namespace {

using sim::Delivery;
using standin::PopupOpened;
using standin::World;
using test::ClientHarness;
using test::DefaultWorld;
using test::kTestWaitLimitSeconds;
using test::LoggedMessage;
using test::MessageLog;
using test::RunAtEveryLatency;

// Where the pointer is parked while a menu opens: the screen's size in twips, kept on the screen.
constexpr PopupOpened kMailMenuOpened{3, 1023, 767};

// Filters the log by class and keeps its order, so a comparison with the result also checks the
// sequence.
std::vector<LoggedMessage> MessagesToClass(ClientHarness& harness, const std::string& className)
{
    std::vector<LoggedMessage> messages;
    for (const LoggedMessage& message : MessageLog(harness.Windows()))
        if (message.className == className)
            messages.push_back(message);
    return messages;
}

// Gives a posted key-down and key-up for each key, in order: {VK_DOWN, VK_RETURN} makes four
// messages. "#32768" is the window class Windows gives its popup menus.
std::vector<LoggedMessage> KeyPresses(std::initializer_list<WPARAM> keys)
{
    std::vector<LoggedMessage> presses;
    for (WPARAM key : keys) {
        presses.push_back({"#32768", WM_KEYDOWN, key, 0, "", Delivery::Posted});
        presses.push_back({"#32768", WM_KEYUP, key, 0, "", Delivery::Posted});
    }
    return presses;
}

// A world as the default one, with or without the hidden menu window the platform keeps.
std::vector<World> BothWays() { return {DefaultWorld(), DefaultWorld().WithHiddenMenuWindow()}; }

TEST(ToolbarMenus, PressTheirKeysInTheThirdIconsMenuAndPutThePointerBack)
{
    // A menu opened by the mouse starts with nothing selected, so n presses of Down land on entry
    // n: five lead to command 3005. Up goes from no selection to the last entry, and Right then
    // opens its submenu, where Enter runs 3011.
    const struct {
        void (*operation)();
        std::initializer_list<WPARAM> keys;
        unsigned command;  // of the entry the keys land on in the world's menu
    } cases[] = {
        {ToolbarMenuFifthEntry, {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}, 3005},
        {ToolbarMenuFourthEntry, {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}, 3004},
        {ToolbarMenuSecondEntry, {VK_DOWN, VK_DOWN, VK_RETURN}, 3002},
        {ToolbarMenuLastSubmenu, {VK_UP, VK_RIGHT, VK_RETURN}, 3011},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        for (const World& world : BothWays())
            RunAtEveryLatency(
                [&c](ClientHarness& harness) {
                    // This start differs from the parking place 1023, 767, so a pointer that is
                    // not put back fails the checks below.
                    harness.Windows().SetCursor(100, 200);
                    c.operation();
                    const POINT pointer = harness.Windows().Cursor();
                    EXPECT_EQ(pointer.x, 100);
                    EXPECT_EQ(pointer.y, 200);
                    const std::vector<LoggedMessage> click = {
                        {"_AOL_Icon", WM_LBUTTONDOWN, 0, 0, "", Delivery::Posted},
                        {"_AOL_Icon", WM_LBUTTONUP, 0, 0, "", Delivery::Posted},
                    };
                    EXPECT_EQ(MessagesToClass(harness, "_AOL_Icon"), click);
                    // A client that answers at once closes the menu on Enter's key-down, so
                    // Enter's key-up is posted to no window and is not recorded.
                    const std::vector<LoggedMessage> keys = MessagesToClass(harness, "#32768");
                    // The second entry's three keys make six messages. Five recorded means only
                    // the last key-up may be dropped from the expectation; any other shortfall
                    // still fails the comparison.
                    std::vector<LoggedMessage> expected = KeyPresses(c.keys);
                    if (keys.size() + 1 == expected.size())
                        expected.pop_back();
                    EXPECT_EQ(keys, expected);
                    // The keys are posted, so the command can run after the operation has
                    // returned; the list is read only once it has something in it.
                    EXPECT_TRUE(WaitUntil([&] { return !harness.World().CommandsRun().empty(); }));
                    EXPECT_EQ(harness.World().CommandsRun(), std::vector<unsigned>{c.command});
                    // The popup is recorded with the pointer at its parking place, while the
                    // pointer is back at 100, 200 by now: it was moved before the menu opened and
                    // restored afterwards.
                    EXPECT_EQ(harness.World().PopupsOpened(),
                              std::vector<PopupOpened>{kMailMenuOpened});
                    return harness.WindowTree();
                },
                world);
    }
}

TEST(ToolbarMenus, TheWaitForTheMenuLetsNoneOfTheProgramsEventsRun)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            int ran = 0;
            // Queued before the operation starts, so the event is pending during the whole wait
            // for the late menu; a wait that dispatched events would leave ran at 1.
            harness.Events().Post([&ran] { ++ran; });
            ToolbarMenuSecondEntry();
            EXPECT_EQ(ran, 0);
            // This wait does let the queued event run, which shows that it was only held back and
            // not lost.
            EXPECT_TRUE(WaitUntil([&] { return !harness.World().CommandsRun().empty(); }));
            EXPECT_EQ(ran, 1);
            return harness.WindowTree();
        },
        DefaultWorld().OpeningWindowsLate(1));
}

TEST(ToolbarMenus, AMenuThatNeverOpensEndsTheWaitAtItsLimitWithoutAKeyPressed)
{
    // The hidden menu window is there from the start, so a search that took it for the opened menu
    // would post keys to it and end early.
    ClientHarness harness(DefaultWorld().NeverAnswering().WithHiddenMenuWindow());
    harness.Windows().SetCursor(5, 6);
    const double start = harness.TestClock().Now();
    EXPECT_FALSE(ChooseToolbarMenuEntry(3, {VK_DOWN, VK_RETURN}));
    // The wait must last its full limit but less than a second more, so a second full wait after
    // the first would be noticed.
    EXPECT_GE(harness.TestClock().Now() - start, kTestWaitLimitSeconds);
    EXPECT_LT(harness.TestClock().Now() - start, kTestWaitLimitSeconds + 1);
    EXPECT_TRUE(MessagesToClass(harness, "#32768").empty());
    EXPECT_EQ(harness.Windows().Cursor().x, 5);
    EXPECT_EQ(harness.Windows().Cursor().y, 6);

    // Without a menu the result still carries the pointer's position, 5, 6, which the failed
    // choice above had restored.
    const OpenedPopupMenu opened = OpenPopupMenu(3);
    EXPECT_EQ(opened.menu, nullptr);
    EXPECT_EQ(opened.pointer.x, 5);
    EXPECT_EQ(opened.pointer.y, 6);
}

TEST(ToolbarMenus, WithoutTheClientNothingIsPostedAndThePointerStays)
{
    ClientHarness harness(std::nullopt);
    harness.Windows().SetCursor(5, 6);
    ToolbarMenuFifthEntry();
    // The record covers every window, so not even a click on a toolbar icon may have been tried.
    EXPECT_TRUE(harness.Windows().Record().empty());
    EXPECT_EQ(harness.Windows().Cursor().x, 5);
    EXPECT_EQ(harness.Windows().Cursor().y, 6);
}

}  // namespace
}  // namespace velkor
