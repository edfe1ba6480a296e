#include "client/chat_room.h"

#include <gtest/gtest.h>

#include "platform/user32.h"
#include "platform/win_constants.h"
#include "sim/client_layout.h"
#include "tests/support/client_harness.h"
#include "tests/support/message_log.h"

namespace velkor {
namespace {

using sim::AolChild;
using sim::Control;
using sim::Delivery;
using testing::ClientHarness;
using testing::LoggedMessage;
using testing::MessageLog;
using testing::MessagesTo;
using testing::RunAtEveryLatency;

HWND MdiChild(const char* caption)
{
    const HWND mdi = FindWindowExA(FindWindowA("AOL Frame25", nullptr), nullptr, "MDIClient", nullptr);
    return FindWindowExA(mdi, nullptr, "AOL Child", caption);
}

TEST(FindChatRoom, TakesTheFirstChildHoldingAllFourControlClasses)
{
    const sim::ClientLayout layout = sim::Layout(
        "Velkor", {sim::MainWindow({
                      AolChild("Almost", {Control("RICHCNTL"), Control("_AOL_Listbox"), Control("_AOL_Icon")}),
                      AolChild("Lobby", {Control("_AOL_Static"), Control("_aol_icon"), Control("_AOL_Listbox"),
                                         Control("richcntl")}),
                      sim::ChatRoom("Later room", {"Guest1"}),
                  })});
    RunAtEveryLatency([](ClientHarness& harness) {
        EXPECT_EQ(FindChatRoom(), MdiChild("Lobby"));
        return harness.WindowTree();
    }, layout);
}

TEST(FindChatRoom, GivesZeroWithoutClientMdiAreaOrRoom)
{
    const sim::ClientLayout layouts[] = {
        sim::ClientLayout{},
        sim::Layout("Velkor", {sim::Window("AOL Frame25", "", {sim::ChatRoom("Lobby", {})})}),
        sim::Layout("Velkor", {sim::MainWindow({sim::WelcomeWindow("Velkor")})}),
    };
    for (const sim::ClientLayout& layout : layouts)
        RunAtEveryLatency([](ClientHarness& harness) {
            EXPECT_EQ(FindChatRoom(), nullptr);
            return harness.WindowTree();
        }, layout);
}

TEST(SendChatText, SetsTheInputBoxTextThenPressesEnter)
{
    RunAtEveryLatency([](ClientHarness& harness) {
        harness.Windows().ClearRecord();
        SendChatText(u"<Font Color=#FF0000>h");
        // Both messages are sent: the line is in the room when the operation returns.
        EXPECT_EQ(harness.Client().ChatLines().back(), u"Velkor:\t<Font Color=#FF0000>h");
        const HWND room = FindChatRoom();
        const HWND input = FindWindowExA(room, FindWindowExA(room, nullptr, "RICHCNTL", nullptr), "RICHCNTL", nullptr);

        const std::vector<LoggedMessage> expected = {
            {"RICHCNTL", WM_SETTEXT, 0, 0, "<Font Color=#FF0000>h", Delivery::Sent},
            {"RICHCNTL", WM_CHAR, 13, 0, "", Delivery::Sent},
        };
        EXPECT_EQ(MessagesTo(harness.Windows(), input), expected);
        EXPECT_EQ(MessageLog(harness.Windows()), expected);  // nothing else reached the client
        EXPECT_EQ(harness.Client().TextOf(input), "");
        return harness.WindowTree();
    }, sim::SignedOnClient("Velkor", "Lobby", {"Guest1"}));
}

TEST(SendChatText, SendsTheOrnamentsAsSingleAnsiBytes)
{
    RunAtEveryLatency([](ClientHarness& harness) {
        SendChatText(u"\u2026\u00A8\u00B7 Velkor \u00B7\u00A8\u2026");
        EXPECT_FALSE(harness.Windows().Record().empty());
        if (!harness.Windows().Record().empty()) {
            EXPECT_EQ(harness.Windows().Record().front().text, "\x85\xA8\xB7 Velkor \xB7\xA8\x85");
        }
        EXPECT_EQ(harness.Client().ChatLines().back(), u"Velkor:\t\u2026\u00A8\u00B7 Velkor \u00B7\u00A8\u2026");
        return harness.WindowTree();
    }, sim::SignedOnClient("Velkor"));
}

TEST(SendChatText, RoomWithoutASecondRichTextBoxReceivesNothing)
{
    const sim::ClientLayout layout = sim::Layout(
        "Velkor", {sim::MainWindow({AolChild("Lobby", {Control("RICHCNTL"), Control("_AOL_Listbox"),
                                                      Control("_AOL_Icon"), Control("_AOL_Static")})})});
    RunAtEveryLatency([](ClientHarness& harness) {
        SendChatText(u"hello");
        EXPECT_TRUE(MessageLog(harness.Windows()).empty());
        EXPECT_EQ(harness.Client().TranscriptVersion(), 0u);
        return harness.WindowTree();
    }, layout);

    ClientHarness noClient{sim::ClientLayout{}};
    SendChatText(u"hello");
    EXPECT_TRUE(MessageLog(noClient.Windows()).empty());
}

}  // namespace
}  // namespace velkor
