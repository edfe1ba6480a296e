/*
 * Checks finding, reading, answering and sending instant messages, and the lookups that tell
 * whether a member is online or a screen name exists. Incoming messages are put into the simulated
 * client with FromOutside or as ready-made window shapes. The operations then work on the client's
 * windows, and the tests read the message record and the messages the client took as sent. Much of
 * what the operations post is handled after they return, so tests that look at the end state first
 * wait with SendImWindowAndBoxGone or WaitUntil.
 */
#include "client/instant_messages.h"

#include <gtest/gtest.h>

#include "base/encoding.h"
#include "client/client_windows.h"
#include "client/window_text.h"
#include "platform/user32.h"
#include "platform/wait.h"
#include "platform/win_constants.h"
#include "tests/support/client_harness.h"
#include "tests/support/client_windows.h"
#include "tests/support/message_log.h"

namespace velkor {
namespace {

using sim::Delivery;
using standin::InstantMessage;
using standin::MemberIs;
using standin::WindowShape;
using standin::World;
using test::ClientHarness;
using test::DefaultWorld;
using test::FindMdiChild;
using test::LoggedMessage;
using test::MessagesTo;
using test::RunAtEveryLatency;
using Ims = std::vector<InstantMessage>;

// An "AOL Child" captioned caption holding a conversation text and a reply box.
WindowShape Conversation(std::string caption, std::string text = "")
{
    // The conversation text comes first and the empty reply box second, the order the operations
    // count on. There are no icons, so this shape suits the reading tests but has nothing to click
    // for a reply.
    return {"AOL Child",
            std::move(caption),
            {{"RICHCNTL", std::move(text), {}, {}}, {"RICHCNTL", "", {}, {}}},
            {}};
}

// A "Send Instant Message" window with a message box and that many icons.
WindowShape SendImWindow(int icons)
{
    // The icon count is what the tests vary: IsOnline needs a tenth icon, and a window with fewer
    // must count as unfinished.
    WindowShape shape{"AOL Child", "Send Instant Message", {{"RICHCNTL", "", {}, {}}}, {}};
    for (int i = 0; i < icons; ++i)
        shape.children.push_back({"_AOL_Icon", "", {}, {}});
    return shape;
}

// Until the IM operations' windows are gone: the client handles what they posted in its own time.
bool SendImWindowAndBoxGone()
{
    // Both have to be gone in the same check, since a message box can still be up when the window
    // has closed, or the other way round. The result is false when the wait runs out, so callers
    // have to test it.
    return WaitUntil([] { return !FindMdiChild("Send Instant Message") && !Resolve(kMessageBox); });
}

TEST(FindInstantMessage, TakesACaptionWithTheWordsAtCharacterOneToThreeInTheirCase)
{
    // The position of the words decides: they start at character 1 in the first case, 2 after ">",
    // 3 after two blanks, and 4 after three blanks, which is one too far. The last two cases have
    // an allowed position but the wrong case.
    const struct {
        std::string caption;
        bool isIm;
    } cases[] = {
        {"Instant Message", true},
        {">Instant Message From: Guest1", true},
        {"  Instant Message From: Guest1", true},
        {"   Instant Message From: Guest1", false},
        {"Re: Instant Message", false},
        {"instant message From: Guest1", false},
        {">INSTANT MESSAGE From: Guest1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        RunAtEveryLatency(
            [&](ClientHarness& harness) {
                // For a refused caption the expected result is null, so DefaultWorld itself must
                // not hold a conversation.
                EXPECT_EQ(FindInstantMessage(), c.isIm ? FindMdiChild(c.caption.c_str()) : nullptr);
                return harness.WindowTree();
            },
            DefaultWorld().WithWindow(Conversation(c.caption)));
    }
}

TEST(FindInstantMessage, PassesOverOtherWindowsToTheFirstConversation)
{
    // In the MDI client's order: Mail, the first conversation, the second.
    const World world = DefaultWorld()
                            .WithWindow({"AOL Child", "Mail", {}, {}})
                            .WithWindow(Conversation(">Instant Message From: A"))
                            .WithWindow(Conversation(">Instant Message From: B"));
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            EXPECT_EQ(FindInstantMessage(), FindMdiChild(">Instant Message From: A"));
            // The readers look the window up themselves, so with two conversations open they all
            // work on the first and never reach B.
            EXPECT_EQ(GetInstantMessageSender(), u"A");
            return harness.WindowTree();
        },
        world);
}

TEST(InstantMessageReaders, ReadTheIncomingConversation)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            // Both messages come from the same sender and land in one window, so the text below
            // holds two lines.
            harness.FromOutside([](World& world) {
                world.DeliverInstantMessage("Guest1", "hello");
                world.DeliverInstantMessage("Guest1", "are you there?");
            });
            EXPECT_EQ(FindInstantMessage(), FindMdiChild(">Instant Message From: Guest1"));
            // The client writes a line as name, colon, tab, blank, message and carriage return.
            // The last-line reader has to strip all of that, down to the words themselves.
            EXPECT_EQ(GetInstantMessageText(), u"Guest1:\t hello\rGuest1:\t are you there?\r");
            EXPECT_EQ(GetLastInstantMessageLine(), u"are you there?");
            EXPECT_EQ(GetInstantMessageSender(), u"Guest1");
            return harness.WindowTree();
        },
        DefaultWorld());
}

TEST(InstantMessageReaders, CutTheCaptionAndTheLastLineAtTheirMarks)
{
    // The sender is what follows the first colon, less one character: ": a:b" gives "a:b", and
    // ":xB" gives "B" although no blank stands there. The last line is what follows the last tab,
    // less its first and last character, normally the blank and the carriage return. Without a tab
    // the whole text is cut the same way, so "no tab here" becomes "o tab her". When one character
    // or none is left to cut, the result is empty.
    const struct {
        std::string caption;
        std::string text;
        Text sender;
        Text lastLine;
    } cases[] = {
        {">Instant Message From: A b", "x:\t one\ry:\t two words\r", u"A b", u"two words"},
        {"Instant Message", "no tab here", u"", u"o tab her"},  // less first and last character
        {"Instant Message:", "", u"", u""},                     // colon last; empty text
        {"Instant Message: ", "x:\t", u"", u""},                // one character after the colon
        {"Instant Message:xB", "x:\t ", u"B",
         u""},  // whatever follows the colon goes; one blank after the tab
        {"Instant Message: a:b", "x:\t y\r", u"a:b", u"y"},  // the first colon counts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption + " / " + c.text);
        RunAtEveryLatency(
            [&](ClientHarness& harness) {
                EXPECT_EQ(GetInstantMessageSender(), c.sender);
                EXPECT_EQ(GetLastInstantMessageLine(), c.lastLine);
                return harness.WindowTree();
            },
            DefaultWorld().WithWindow(Conversation(c.caption, c.text)));
    }
}

TEST(InstantMessageReaders, GiveTheEmptyTextWithoutAConversationOrClient)
{
    // One world has a client without a conversation, the other no client at all; the results must
    // be the same.
    for (const std::optional<World>& world :
         {std::optional<World>(DefaultWorld()), std::optional<World>(std::nullopt)}) {
        ClientHarness harness(world);
        EXPECT_EQ(FindInstantMessage(), nullptr);
        EXPECT_EQ(GetInstantMessageText(), u"");
        EXPECT_EQ(GetLastInstantMessageLine(), u"");
        EXPECT_EQ(GetInstantMessageSender(), u"");
        ReplyInstantMessage(u"anyone?");
        // Covers the reply and the readers together: without a window to address, none of them may
        // send a message.
        EXPECT_TRUE(harness.Windows().Record().empty());
    }
}

TEST(ReplyInstantMessage, TypesIntoTheReplyBoxAndClicksTheNinthIcon)
{
    const Ims sent = RunAtEveryLatency(
        [](ClientHarness& harness) {
            // The incoming message makes the client open a complete conversation window, with the
            // icons that the Conversation shape lacks.
            harness.FromOutside([](World& world) { world.DeliverInstantMessage("Guest1", "hi"); });
            const HWND window = FindMdiChild(">Instant Message From: Guest1");
            ReplyInstantMessage(u"hello back");
            // The reply box gets the text and nothing more. There is no Enter here, unlike in the
            // chat room; the click on the icon does the sending.
            const std::vector<LoggedMessage> typed = {
                {"RICHCNTL", WM_SETTEXT, 0, 0, "hello back", Delivery::Sent}};
            EXPECT_EQ(MessagesTo(harness.Windows(), FindNthChild(window, "RICHCNTL", 2)), typed);
            // One click is a button down followed by a button up. The list is compared whole, so a
            // second click would fail the test.
            const std::vector<LoggedMessage> clicked = {
                {"_AOL_Icon", WM_LBUTTONDOWN, 0, 0, "", Delivery::Sent},
                {"_AOL_Icon", WM_LBUTTONUP, 0, 0, "", Delivery::Sent}};
            EXPECT_EQ(MessagesTo(harness.Windows(), FindNthChild(window, "_AOL_Icon", 9)), clicked);
            // The client adds a reply it accepts to the conversation, so the last line is now the
            // program's own text.
            EXPECT_EQ(GetLastInstantMessageLine(), u"hello back");
            return harness.World().InstantMessagesSent();
        },
        DefaultWorld());
    EXPECT_EQ(sent, (Ims{{"Guest1", "hello back"}}));
}

TEST(ReplyInstantMessage, ToAMemberGoneOfflineIsRefusedByTheClient)
{
    const Ims sent = RunAtEveryLatency(
        [](ClientHarness& harness) {
            // The message has to come before the member goes offline: it opens the conversation,
            // and the reply then meets a client that refuses it.
            harness.FromOutside([](World& world) {
                world.DeliverInstantMessage("Guest1", "bye");
                world.WithMember("Guest1", MemberIs::Offline);
            });
            ReplyInstantMessage(u"wait!");
            // The refusal is in the box's second Static child. ReplyInstantMessage leaves the box
            // open, which is why it can still be read here.
            EXPECT_EQ(GetWindowTextByMessage(FindNthChild(Resolve(kMessageBox), "Static", 2)),
                      u"Guest1 is not currently signed on or is not accepting Instant Messages.");
            // A refused reply is not added to the conversation, so the last line is still the
            // incoming one.
            EXPECT_EQ(GetLastInstantMessageLine(), u"bye");
            return harness.World().InstantMessagesSent();
        },
        DefaultWorld());
    EXPECT_EQ(sent, Ims{});
}

TEST(SendInstantMessage, SendsThroughTheSendInstantMessageWindow)
{
    const Ims sent = RunAtEveryLatency(
        [](ClientHarness& harness) {
            SendInstantMessage(u"Guest1", u"hello there");
            // Comes before the read of the sent messages, because the client may still be working
            // on what was posted when the call returns.
            EXPECT_TRUE(SendImWindowAndBoxGone());
            return harness.World().InstantMessagesSent();
        },
        DefaultWorld());
    EXPECT_EQ(sent, (Ims{{"Guest1", "hello there"}}));
}

TEST(SendInstantMessage, DismissesARefusalAndClosesTheUnsentWindow)
{
    const Ims sent = RunAtEveryLatency(
        [](ClientHarness& harness) {
            // Away is a member but offline, so the client answers with a message box and keeps the
            // window open. The operation has to clear away both.
            SendInstantMessage(u"Away", u"are you there?");
            EXPECT_TRUE(SendImWindowAndBoxGone());
            // What it posted: a space press on the box's button, then the window's close.
            std::vector<LoggedMessage> posted;
            // The captions come from the record, as the windows themselves are gone by now.
            // Caption and class are joined because LoggedMessage has no field for the caption, and
            // it is needed to tell which button and which window were meant.
            for (const sim::MessageRecord& record : harness.Windows().Record())
                if (record.delivery == Delivery::Posted)
                    posted.push_back({record.className + " " + record.caption, record.message,
                                      record.wParam, record.lParam, record.text, record.delivery});
            // The box has to be dismissed before the window is closed. A space pressed and
            // released on a button works as a click, so both key messages are needed, in this
            // order.
            const std::vector<LoggedMessage> expected = {
                {"Button OK", WM_KEYDOWN, VK_SPACE, 0, "", Delivery::Posted},
                {"Button OK", WM_KEYUP, VK_SPACE, 0, "", Delivery::Posted},
                {"AOL Child Send Instant Message", WM_CLOSE, 0, 0, "", Delivery::Posted}};
            EXPECT_EQ(posted, expected);
            return harness.World().InstantMessagesSent();
        },
        DefaultWorld().WithMember("Away", MemberIs::Offline));
    EXPECT_EQ(sent, Ims{});
}

TEST(InstantMessageSwitches, SendSmileysToTheCommandScreenNames)
{
    const auto state = RunAtEveryLatency(
        [](ClientHarness& harness) {
            InstantMessagesOffFor(u"Guest1");
            EXPECT_TRUE(SendImWindowAndBoxGone());
            // Read at this point because the later calls switch Guest1 on again; at the end the
            // state would look as if nothing had happened.
            const bool guestOffAfterwards = !harness.World().CanReceiveIms("Guest1");
            InstantMessagesOff();
            EXPECT_TRUE(SendImWindowAndBoxGone());
            const bool offAfterwards = !harness.World().InstantMessagesOn();
            // These two follow each other without a wait, so the second call has to cope with
            // whatever the first one left behind. The wait after them covers both.
            InstantMessagesOnFor(u"Guest1");
            InstantMessagesOn();
            EXPECT_TRUE(SendImWindowAndBoxGone());
            return std::make_tuple(
                guestOffAfterwards, offAfterwards, harness.World().CanReceiveIms("Guest1"),
                harness.World().InstantMessagesOn(), harness.World().InstantMessagesSent());
        },
        DefaultWorld());
    // Each switch is an ordinary instant message whose recipient is the command; a screen name
    // follows it after a comma and a blank. The list also fixes the order, so a message lost or
    // sent twice shows up even if the final state is right.
    EXPECT_EQ(state, std::make_tuple(true, true, true, true,
                                     Ims{{"$IM_OFF, Guest1", "=)"},
                                         {"$IM_OFF", "=)"},
                                         {"$IM_ON, Guest1", "=)"},
                                         {"$IM_ON", "=)"}}));
}

World WithMembersInEveryState()
{
    // Both names belong to members, so a false answer for them comes from their state and not from
    // an unknown name.
    return DefaultWorld()
        .WithMember("Away", MemberIs::Offline)
        .WithMember("Busy", MemberIs::RefusingIms);
}

TEST(IsOnline, ReadsTheClientsAnswerAndClosesItsWindow)
{
    const struct {
        Text screenName;
        bool online;
    } cases[] = {{u"Guest1", true}, {u"Away", false}, {u"Busy", false}, {u"Nobody", false}};
    // In the second world the answer reaches its box a second late, so the same results must come
    // out when the first text found there is not yet the answer.
    for (const World& world :
         {WithMembersInEveryState(), WithMembersInEveryState().FillingBoxesLate(1)})
        for (const auto& c : cases) {
            SCOPED_TRACE(TextToAnsi(c.screenName));
            RunAtEveryLatency(
                [&](ClientHarness& harness) {
                    // Busy gives false as well: the answer tells whether the client reports the
                    // member as able to receive messages, not merely whether they are signed on.
                    EXPECT_EQ(IsOnline(c.screenName), c.online);
                    EXPECT_TRUE(SendImWindowAndBoxGone());
                    // The question goes through the window for sending messages, so this makes
                    // sure that asking does not deliver one.
                    EXPECT_EQ(harness.World().InstantMessagesSent(), Ims{});
                    return harness.WindowTree();
                },
                world);
        }
}

TEST(IsOnline, WaitsWhileTheAnswerHoldsFifteenCharactersOrFewer)
{
    // The box shows "Checking member" (fifteen characters) for a second before its answer.
    ClientHarness harness(DefaultWorld().FillingBoxesLate(1));
    // The interim text sits exactly at the limit of fifteen. Had it been taken for the answer, the
    // call would have returned in less than the second checked below.
    const double start = harness.TestClock().Now();
    EXPECT_TRUE(IsOnline(u"Guest1"));
    EXPECT_GE(harness.TestClock().Now() - start, 1);
}

TEST(IsOnline, RefusesAWindowWithFewerThanTenIcons)
{
    // A walk that came round to the first icons again would take the first, second and third of 8,
    // 7 and 6 icons, the fourth of 4.
    for (int icons : {8, 7, 6, 4}) {
        SCOPED_TRACE(icons);
        RunAtEveryLatency(
            [](ClientHarness& harness) {
                const double start = harness.TestClock().Now();
                EXPECT_FALSE(IsOnline(u"Guest1"));
                // A window with too few icons might still be under construction, so IsOnline uses
                // up the whole wait before it gives up.
                EXPECT_GE(harness.TestClock().Now() - start, test::kTestWaitLimitSeconds);
                // Giving up must not press a wrong icon on the way, which a false result alone
                // would not show.
                EXPECT_TRUE(harness.World().IconsPressed().empty());
                EXPECT_TRUE(SendImWindowAndBoxGone());  // closed all the same
                // The client answers nothing and the window is there from the start, so its icon
                // count stays as given during the wait.
                return harness.WindowTree();
            },
            DefaultWorld().NeverAnswering().WithWindow(SendImWindow(icons)));
    }
}

TEST(IsScreenNameAlive, IsFalseWhenTheErrorWindowNamesTheScreenName)
{
    // A name counts as dead when the report contains it, with case and blanks left out of account:
    // "No Body" is found in "nobody". Guest1 is alive because a report arrives that does not name
    // it.
    const struct {
        Text screenName;
        bool alive;
    } cases[] = {
        {u"Guest1", true},  {u"Stranger", false},  // not a member
        {u"Nobody", false}, {u"No Body", false},   // the report writes it "nobody"
        {u"", false},                              // the empty name occurs in any report
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(TextToAnsi(c.screenName));
        const auto sent = RunAtEveryLatency(
            [&](ClientHarness& harness) {
                EXPECT_EQ(IsScreenNameAlive(c.screenName), c.alive);
                // The lookup opens a mail window and provokes an error report, and all that it
                // opened has to go away again.
                EXPECT_TRUE(WaitUntil([] {
                    return !FindMdiChild("Write Mail") && !FindMdiChild("Error") &&
                           !Resolve(kMessageBox);
                }));
                return harness.World().MailSent();
            },
            DefaultWorld().Refusing("nobody"));
        // Holds for Guest1 too: although the name itself is good, the mail used for the lookup
        // must not go out.
        EXPECT_TRUE(sent.empty());
    }
}

TEST(IsScreenNameAlive, IsFalseWhenTheClientNeverReports)
{
    // Without a report nothing is known about the name, and the call treats that as not alive. A
    // false result therefore does not prove that the name is missing.
    ClientHarness harness(DefaultWorld().NeverAnswering());
    EXPECT_FALSE(IsScreenNameAlive(u"Guest1"));
    EXPECT_TRUE(harness.World().MailSent().empty());
}

}  // namespace
}  // namespace velkor
