/*
 * Checks how the client code reads the screen name from window captions, cuts the sender off a
 * chat line and waits for a chat room, all against a simulated client. The tests that need windows
 * describe a World to start in and run their body through RunAtEveryLatency, returning the window
 * tree they end with. The waiting tests ask for a room by a link, then call WaitForChatRoom, which
 * ends when the caption matches, when the message box is gone or at a time limit. The harness's
 * clock and message log show how long that took and what was pressed.
 */
#include "client/chat_reading.h"

#include <gtest/gtest.h>

#include "base/encoding.h"
#include "client/chat_room.h"
#include "client/keywords.h"
#include "client/window_text.h"
#include "platform/user32.h"
#include "platform/win_constants.h"
#include "tests/support/client_harness.h"
#include "tests/support/client_windows.h"
#include "tests/support/message_log.h"

namespace velkor {
namespace {

using sim::Delivery;
using standin::WindowShape;
using standin::World;
using test::ClientHarness;
using test::DefaultWorld;
using test::kTestWaitLimitSeconds;
using test::LoggedMessage;
using test::RunAtEveryLatency;

WindowShape AolChild(std::string caption) { return {"AOL Child", std::move(caption), {}, {}}; }

TEST(GetScreenName, ReadsTheNameFromTheFirstWelcomeCaptionInTheWalk)
{
    // The name stands between "Welcome, " and "!": "Welcome, Some One! Mail" gives "Some One".
    // Letter case, the blank after the comma and the window class all count, and where nothing
    // matches the name is empty.
    const struct {
        std::optional<World> world;
        Text name;
    } cases[] = {
        {DefaultWorld().WithWindow(AolChild("Buddy List")), u"Velkor"},  // Welcome comes last
        {World().WithWindow(AolChild("Welcome, Someone!")), u"Someone"},
        {World().WithWindow(AolChild("Welcome, Some One! Mail")), u"Some One"},
        {World().WithWindow(AolChild("Welcome, !")), u""},
        // without "!" the name runs to the end of the caption
        {World().WithWindow(AolChild("Welcome, Someone")), u"Someone"},
        {World().WithWindow(AolChild("Welcome, A!")).WithWindow(AolChild("Welcome, B!")), u"A"},
        {World().WithWindow(AolChild("welcome, Someone!")), u""},
        {World().WithWindow(AolChild("Welcome,Someone!")), u""},
        {World().WithWindow({"_AOL_Modal", "Welcome, Someone!", {}, {}}), u""},
        {World(), u""},
        {std::nullopt, u""},
    };
    for (const auto& c : cases)
        RunAtEveryLatency(
            [&c](ClientHarness& harness) {
                EXPECT_EQ(GetScreenName(), c.name);
                return harness.WindowTree();
            },
            c.world);
}

TEST(TextBeforeColon, GivesTheSenderOrTheEmptyText)
{
    // The first colon ends the sender, so "a:b:c" gives "a". A line that starts with a colon and
    // one without any both give the empty text, so the result doesn't tell them apart.
    const struct {
        Text line;
        Text sender;
    } cases[] = {
        {u"Someone:\thi", u"Someone"}, {u"a:b:c", u"a"}, {u":hi", u""},
        {u"no colon here", u""},       {u"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextBeforeColon(c.line), c.sender) << TextToAnsi(c.line);
}

// The messages the program sent or posted to windows of className, in order.
std::vector<LoggedMessage> MessagesToClass(ClientHarness& harness, const std::string& className)
{
    std::vector<LoggedMessage> messages;
    for (const LoggedMessage& message : test::MessageLog(harness.Windows()))
        if (message.className == className)
            messages.push_back(message);
    return messages;
}

TEST(WaitForChatRoom, ReturnsOnceTheRoomsCaptionMatchesWithoutBlanksOrLetterCase)
{
    // The link is what the client is asked for, awaited is what the wait is given, and caption is
    // what the room's window then shows. "TOWN square1" matches "Town Square 1" because both come
    // down to "townsquare1".
    const struct {
        World world;
        Text link;
        Text awaited;
        Text caption;
    } cases[] = {
        {DefaultWorld().WithRoom("Town Square 1", {"A"}), u"Town Square 1", u"TOWN square1",
         u"Town Square 1"},
        {DefaultWorld(), u"townsquare1", u"Town Square 1", u"townsquare1"},
    };
    for (const auto& c : cases)
        RunAtEveryLatency(
            [&c](ClientHarness& harness) {
                GoRoom2(c.link);
                // A fresh copy for each run, since WaitForChatRoom changes its argument to lower
                // case without blanks.
                Text roomName = c.awaited;
                const double start = harness.TestClock().Now();
                WaitForChatRoom(roomName);
                EXPECT_EQ(roomName, u"townsquare1");
                EXPECT_EQ(GetWindowCaption(FindChatRoom()), c.caption);
                // the client entered the room three seconds after the link: so did the wait end
                EXPECT_GE(harness.TestClock().Now() - start, 3);
                EXPECT_LT(harness.TestClock().Now() - start, 3.1);
                // A room that opens must not lead to a press of any button.
                EXPECT_TRUE(MessagesToClass(harness, "Button").empty());
                return harness.WindowTree();
            },
            World(c.world).OpeningWindowsLate(3));
}

TEST(WaitForChatRoom, PressesTheFullRoomsMessageBoxUntilItIsGone)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            GoRoom61(u"Packed");
            Text roomName = u"Packed";
            WaitForChatRoom(roomName);
            EXPECT_EQ(roomName, u"packed");
            EXPECT_EQ(FindWindowA("#32770", nullptr), nullptr);
            // The wait ends with the box although the awaited room was never entered, so a return
            // alone doesn't mean that the client is in the room.
            EXPECT_EQ(harness.World().CurrentRoom()->name, "Town Square");
            // The first press closes the box; the second finds no button.
            const std::vector<LoggedMessage> expected = {
                {"Button", WM_KEYDOWN, VK_SPACE, 0, "", Delivery::Sent},
                {"Button", WM_KEYUP, VK_SPACE, 0, "", Delivery::Sent},
            };
            EXPECT_EQ(MessagesToClass(harness, "Button"), expected);
            return harness.WindowTree();
        },
        DefaultWorld().WithRoom("Packed", {"A"}, 1));
}

TEST(WaitForChatRoom, EndsAtTheWaitLimitWhenTheRoomNeverComesOrTheBoxStays)
{
    // Two ways to reach the limit: a client that never answers, so that no box comes up, and a box
    // that no press closes.
    const struct {
        World world;
        bool boxLeft;
    } cases[] = {
        {DefaultWorld().WithRoom("Packed", {"A"}, 1).NeverAnswering(), false},
        {DefaultWorld().WithRoom("Packed", {"A"}, 1).WithBoxesThatStay(), true},
    };
    for (const auto& c : cases)
        RunAtEveryLatency(
            [&c](ClientHarness& harness) {
                GoRoom2(u"Packed");
                Text roomName = u"Pack ed";
                const double start = harness.TestClock().Now();
                WaitForChatRoom(roomName);
                const double seconds = harness.TestClock().Now() - start;
                // The name comes back reduced even when the wait fails.
                EXPECT_EQ(roomName, u"packed");
                EXPECT_GE(seconds, kTestWaitLimitSeconds);
                EXPECT_LT(seconds, kTestWaitLimitSeconds + 1);
                EXPECT_EQ(Resolve(kMessageBox) != nullptr, c.boxLeft);
                // A box that stays is pressed again and again until the limit.
                EXPECT_EQ(MessagesToClass(harness, "Button").size() > 4, c.boxLeft);
                return harness.WindowTree();
            },
            c.world);
}

}  // namespace
}  // namespace velkor
