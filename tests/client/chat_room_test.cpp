/*
 * Builds simulated clients with chosen windows, then checks which window FindChatRoom picks and
 * what SendChatText does to it. A World describes the client, and the harness made from it holds
 * the windows, the message record and the room's lines. The operations take no harness, so a
 * harness has to exist before they are called. The checks then compare window handles, logged
 * messages and the lines the room received.
 */
#include "client/chat_room.h"

#include <gtest/gtest.h>

#include "platform/user32.h"
#include "platform/win_constants.h"
#include "tests/support/client_harness.h"
#include "tests/support/client_windows.h"
#include "tests/support/message_log.h"

namespace velkor {
namespace {

using sim::Delivery;
using standin::Holding;
using standin::WindowShape;
using standin::World;
using test::ClientHarness;
using test::DefaultWorld;
using test::FindMdiChild;
using test::LoggedMessage;
using test::MessageLog;
using test::MessagesTo;
using test::RunAtEveryLatency;

// Almost lacks _AOL_Static, so three of the four classes must not be enough. Lobby holds all four
// in another order and with two names in lower case, so a search that minds order or case would
// pass over it and end at the user's own room.
TEST(FindChatRoom, TakesTheFirstChildHoldingAllFourControlClasses)
{
    // The MDI client's children in its order: Almost, Lobby, then the room the user is in.
    const World world =
        DefaultWorld()
            .WithWindow(Holding("AOL Child", "Almost", {"RICHCNTL", "_AOL_Listbox", "_AOL_Icon"}))
            .WithWindow(Holding("AOL Child", "Lobby",
                                {"_AOL_Static", "_aol_icon", "_AOL_Listbox", "richcntl"}));
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            EXPECT_EQ(FindChatRoom(), FindMdiChild("Lobby"));
            return harness.WindowTree();
        },
        world);
}

TEST(FindChatRoom, GivesZeroWithoutClientMdiAreaOrRoom)
{
    // The search fails at a different point in each world: no client, a client without a room, and
    // a room outside an MDI client. The third window holds all four classes, so a search that
    // skipped the MDI step would find it.
    const std::optional<World> worlds[] = {
        std::nullopt,
        World().SignedOnAs("Velkor"),
        // a newer main window that holds its room without an MDI client
        World().SignedOnAs("Velkor").WithWindow(
            {"AOL Frame25",
             "America Online",
             {Holding("AOL Child", "Lobby",
                      {"RICHCNTL", "_AOL_Listbox", "_AOL_Icon", "_AOL_Static"})},
             {}}),
    };
    for (const std::optional<World>& world : worlds)
        RunAtEveryLatency(
            [](ClientHarness& harness) {
                EXPECT_EQ(FindChatRoom(), nullptr);
                return harness.WindowTree();
            },
            world);
}

TEST(SendChatText, SetsTheInputBoxTextThenPressesEnter)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            // Empties the record first, because the whole log is compared below and must hold
            // nothing but what SendChatText caused.
            harness.Windows().ClearRecord();
            SendChatText(u"<Font Color=#FF0000>h");
            // Both messages are sent: the line is in the room when the operation returns.
            EXPECT_EQ(harness.World().LinesSaidBy("Velkor"),
                      std::vector<std::string>{"<Font Color=#FF0000>h"});
            // The input box is the second RICHCNTL of the room. The inner call finds the first
            // one, and passing that as the child to start after makes the outer call go on behind
            // it.
            const HWND room = FindChatRoom();
            const HWND input = FindWindowExA(
                room, FindWindowExA(room, nullptr, "RICHCNTL", nullptr), "RICHCNTL", nullptr);

            // The order matters: character 13 is Enter, which makes the client take whatever the
            // box holds at that moment, so the text has to be there first.
            const std::vector<LoggedMessage> expected = {
                {"RICHCNTL", WM_SETTEXT, 0, 0, "<Font Color=#FF0000>h", Delivery::Sent},
                {"RICHCNTL", WM_CHAR, 13, 0, "", Delivery::Sent},
            };
            EXPECT_EQ(MessagesTo(harness.Windows(), input), expected);
            EXPECT_EQ(MessageLog(harness.Windows()), expected);  // nothing else reached the client
            EXPECT_EQ(harness.TextOf(input), "");                // the client emptied its input box
            return harness.WindowTree();
        },
        World().SignedOnAs("Velkor").InRoom("Lobby", {"Guest1"}));
}

TEST(SendChatText, SendsTheOrnamentsAsSingleAnsiBytes)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            // In the Windows ANSI code page U+2026 becomes the single byte 0x85, while U+00A8 and
            // U+00B7 keep their values as 0xA8 and 0xB7.
            SendChatText(u"\u2026\u00A8\u00B7 Velkor \u00B7\u00A8\u2026");
            EXPECT_FALSE(harness.Windows().Record().empty());
            // EXPECT_FALSE lets the test go on after a failure, so this guard keeps front() from
            // being called on an empty record.
            if (!harness.Windows().Record().empty()) {
                EXPECT_EQ(harness.Windows().Record().front().text,
                          "\x85\xA8\xB7 Velkor \xB7\xA8\x85");
            }
            EXPECT_EQ(harness.ChatLines().back(),
                      u"Velkor:\t\u2026\u00A8\u00B7 Velkor \u00B7\u00A8\u2026");
            return harness.WindowTree();
        },
        DefaultWorld());
}

TEST(SendChatText, RoomWithoutASecondRichTextBoxReceivesNothing)
{
    // The room passes the test for the four classes, so it is found, and the missing second
    // RICHCNTL alone has to stop the text.
    const World world = World().SignedOnAs("Velkor").WithWindow(
        Holding("AOL Child", "Lobby", {"RICHCNTL", "_AOL_Listbox", "_AOL_Icon", "_AOL_Static"}));
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            SendChatText(u"hello");
            EXPECT_TRUE(MessageLog(harness.Windows()).empty());
            return harness.WindowTree();
        },
        world);

    ClientHarness noClient{std::nullopt};
    SendChatText(u"hello");
    EXPECT_TRUE(MessageLog(noClient.Windows()).empty());
}

}  // namespace
}  // namespace velkor
