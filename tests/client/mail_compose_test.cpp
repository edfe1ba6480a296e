/*
 * Checks writing, sending and forwarding mail, reading the client's error report, and closing mail
 * windows. Some tests let the simulated client answer, so that mail is really sent or refused.
 * Others use NeverAnswering with ready-made window shapes, so that the windows stay as they are
 * and their controls can be inspected. The operations find controls by class and position, so the
 * order of the children in the shapes matters. The results are read from the sent mail, the open
 * windows, the message record and the clock.
 */
#include "client/mail_compose.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "client/client_windows.h"
#include "platform/user32.h"
#include "platform/wait.h"
#include "platform/win_constants.h"
#include "tests/support/client_harness.h"
#include "tests/support/client_windows.h"
#include "tests/support/message_log.h"

namespace velkor {
namespace {

using sim::Delivery;
using standin::Mail;
using standin::SentMail;
using standin::WindowShape;
using standin::World;
using test::ClientHarness;
using test::DefaultWorld;
using test::FindMdiChild;
using test::kTestWaitLimitSeconds;
using test::LoggedMessage;
using test::MessagesTo;
using test::RunAtEveryLatency;
using Mails = std::vector<SentMail>;
using Names = std::vector<std::string>;

// The third text is the subject. It is also the caption of the read-mail window, which the tests
// use to find it, and follows "Fwd: " in a forwarded mail.
const Mail kLunch = {"1/2", "Friend", "Lunch?", "Noon at the usual place."};

// The messages the program sent to the controls of the composition window, in order, each with
// its control's class.
std::vector<LoggedMessage> TypedInto(ClientHarness& harness, HWND window)
{
    // The parent is asked for now, not when the message was sent, so the window must still be open
    // or its controls no longer match. Only texts set on direct children are kept; clicks are left
    // out.
    std::vector<LoggedMessage> typed;
    for (const sim::MessageRecord& record : harness.Windows().Record())
        if (record.message == WM_SETTEXT && GetParent(record.window) == window)
            typed.push_back({record.className, record.message, record.wParam, record.lParam,
                             record.text, record.delivery});
    return typed;
}

// A composition window as the client's Write Mail is made, with that many icons and, unless told
// otherwise, its font box.
WindowShape WriteMailShape(int icons, bool fontBox = true)
{
    // The first edit takes the recipients and the third the subject, while the second stays empty.
    // The tests count the edits in this order, so a control added in between would move the later
    // ones.
    WindowShape shape{"AOL Child", "Write Mail", {}, {}};
    for (const char* control : {"_AOL_Edit", "_AOL_Edit", "_AOL_Edit", "RICHCNTL", "_AOL_Combobox"})
        shape.children.push_back({control, "", {}, {}});
    if (fontBox)
        shape.children.push_back({"_AOL_FontCombo", "", {}, {}});
    for (int i = 0; i < icons; ++i)
        shape.children.push_back({"_AOL_Icon", "", {}, {}});
    // This label is what FindMailComposeWindow recognises; without it the shape would not be found
    // as a composition window.
    shape.children.push_back({"_AOL_Static", "Send Now", {}, {}});
    return shape;
}

// An "Error" window whose view holds report.
WindowShape ErrorShape(std::string report)
{
    return {"AOL Child", "Error", {{"_AOL_View", std::move(report), {}, {}}}, {}};
}

TEST(SendMail, WritesTheMailInWriteMailAndSendsIt)
{
    const Mails sent = RunAtEveryLatency(
        [](ClientHarness& harness) {
            SendMail(u"Guest1, Guest2", u"Hello", u"How are you?");
            // Checked without a wait: SendMail itself has to stay until the client has closed the
            // window.
            EXPECT_EQ(FindMdiChild("Write Mail"), nullptr);  // sent, so the client closed it
            EXPECT_EQ(FindMdiChild("Error"), nullptr);
            return harness.World().MailSent();
        },
        DefaultWorld());
    EXPECT_EQ(sent, (Mails{{"Guest1, Guest2", "Hello", "How are you?"}}));
}

TEST(SendMail, TypesRecipientsSubjectAndBodyThenClicksTheFourteenthIcon)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            // The client never answers, so the window is still open afterwards and its fields can
            // be read.
            SendMail(u"Guest1", u"Hi", u"Body");
            const HWND window = FindMdiChild("Write Mail");
            const std::vector<LoggedMessage> typed = {
                {"_AOL_Edit", WM_SETTEXT, 0, 0, "Guest1", Delivery::Sent},
                {"_AOL_Edit", WM_SETTEXT, 0, 0, "Hi", Delivery::Sent},
                {"RICHCNTL", WM_SETTEXT, 0, 0, "Body", Delivery::Sent}};
            EXPECT_EQ(TypedInto(harness, window), typed);
            // The second edit has to be skipped; a subject typed there would leave the third one
            // empty.
            EXPECT_EQ(harness.TextOf(FindNthChild(window, "_AOL_Edit", 2)), "");
            EXPECT_EQ(harness.TextOf(FindNthChild(window, "_AOL_Edit", 3)), "Hi");
            EXPECT_EQ(harness.World().IconsPressed(), Names{"Write Mail"});
            // Two messages, button down and button up, make one click. A second click could send
            // the mail twice.
            EXPECT_EQ(MessagesTo(harness.Windows(), FindNthChild(window, "_AOL_Icon", 14)).size(),
                      2u);
            return harness.WindowTree();
        },
        DefaultWorld().NeverAnswering().WithWindow(WriteMailShape(14)));
}

TEST(SendMail, WaitsForAWriteMailWindowThatIsReady)
{
    // A window whose icons are still being made has no fourteenth (a walk that came round to the
    // first icons again would take the fourth of 4, the second of 11); the last lacks its font box.
    const WindowShape unready[] = {WriteMailShape(4),  WriteMailShape(5),
                                   WriteMailShape(11), WriteMailShape(12),
                                   WriteMailShape(13), WriteMailShape(14, false)};
    // From null, FindWindowExA starts at the first child again. With 4 icons such a walk repeats
    // every five steps, so step 14 gives the fourth; with 11 it repeats every twelve and gives the
    // second. With 13 it gives null. The last shape has its fourteenth icon, so it shows that the
    // icon alone does not make a window ready.
    for (const WindowShape& shape : unready) {
        SCOPED_TRACE(shape.children.size());
        RunAtEveryLatency(
            [](ClientHarness& harness) {
                const double start = harness.TestClock().Now();
                SendMail(u"Guest1", u"Hi", u"Body");
                EXPECT_GE(harness.TestClock().Now() - start, kTestWaitLimitSeconds);
                // Nothing may be typed either: a half-built window could still change, and the
                // text would end up in the wrong field.
                EXPECT_TRUE(TypedInto(harness, FindMdiChild("Write Mail")).empty());
                EXPECT_TRUE(harness.World().IconsPressed().empty());
                return harness.WindowTree();
            },
            DefaultWorld().NeverAnswering().WithWindow(shape));
    }
}

TEST(SendMail, WritesIntoAWriteMailWindowTheClientIsStillBuilding)
{
    // Each control goes in front of those already in place, so a pass that the client outpaces
    // can find the second edit where the first will be. Event passes of every cost up to one
    // building step put the client's steps at every point of the program's passes.
    constexpr double kStep = standin::StandIn::kControlStepMilliseconds / 1000.0;
    // The costs go up by the time of a single call, so the two sides meet at many slightly
    // different moments. A fault that needs one particular moment would be missed with a single
    // cost.
    for (double passCost = 0; passCost < kStep; passCost += sim::WindowSystem::kCallSeconds) {
        SCOPED_TRACE(passCost);
        ClientHarness harness(DefaultWorld().BuildingWindowsControlByControl());
        harness.SetEventPassCost(passCost);
        SendMail(u"Guest1", u"Hi", u"Body");
        // A fatal check: if no mail arrives, the texts need not be compared, and the trace names
        // the pass cost that failed.
        ASSERT_TRUE(WaitUntil([&] { return !harness.World().MailSent().empty(); }));
        // Compares the fields one by one, because a subject typed into the wrong edit could still
        // leave a mail that gets sent.
        EXPECT_EQ(harness.World().MailSent(), (Mails{{"Guest1", "Hi", "Body"}}));
    }
}

TEST(GetMailError, CountsAndNamesTheEntriesOfTheErrorView)
{
    // The report is a heading, an empty line and then one line for each entry. The count is
    // therefore the number of lines less two: 5 - 2 = 3.
    const std::string report =
        "The following recipients could not be sent this mail:\r\n\r\n"
        "* - Not a valid screen name\r\nNo Body - Not a known member\r\nan-other - Mail refused";
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            EXPECT_EQ(GetMailErrorCount(), 3);
            EXPECT_EQ(GetMailErrorName(1), u"*");
            EXPECT_EQ(GetMailErrorName(2), u"No Body");
            // The name is what stands before the first dash, less one character, normally the
            // blank. "No Body - " gives "No Body", but "an-other" is cut at its own dash to "an"
            // and then to "a".
            EXPECT_EQ(GetMailErrorName(3), u"a");  // up to the first dash
            // Entry n is line n + 2, so 0 and -1 would land on the empty line and the heading.
            // These have to give the empty text, just like a number past the end.
            for (int beyond : {0, -1, 4})
                EXPECT_EQ(GetMailErrorName(beyond), u"") << beyond;
            return harness.WindowTree();
        },
        DefaultWorld().WithWindow(ErrorShape(report)));
}

TEST(GetMailError, GivesTheEmptyNameForALineWithoutADashBeforeItsName)
{
    // The character before the dash goes even if it is not a blank: "ab-nobody" gives "a", and
    // "a-nobody" leaves nothing. Without a dash, or with one at the very start, there is no name
    // to cut out.
    const struct {
        std::string entry;
        Text name;
    } cases[] = {{"nobody", u""}, {"-nobody", u""}, {"a-nobody", u""}, {"ab-nobody", u"a"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        ClientHarness harness(DefaultWorld().WithWindow(ErrorShape("heading\r\n\r\n" + c.entry)));
        EXPECT_EQ(GetMailErrorCount(), 1);
        EXPECT_EQ(GetMailErrorName(1), c.name);
    }
}

TEST(GetMailError, GivesZeroWithoutAnErrorWindowAndMinusTwoForAnEmptyView)
{
    // No error window gives 0, so a caller can tell it apart from an error window with an empty
    // view.
    ClientHarness noError;
    EXPECT_EQ(GetMailErrorCount(), 0);
    EXPECT_EQ(GetMailErrorName(1), u"");
    // From here on the calls reach this client, although the first harness still exists. An empty
    // view has no lines, and 0 - 2 gives the -2 below.
    ClientHarness emptyView(DefaultWorld().WithWindow(ErrorShape("")));
    EXPECT_EQ(GetMailErrorCount(), -2);
    EXPECT_EQ(GetMailErrorName(1), u"");
}

TEST(GetMailError, ReadsTheClientsReportOnARefusedSend)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            // Guest1 is a good recipient and is not in the report, but the client holds the whole
            // mail back because of the other two.
            SendMail(u"*, Guest1, Stranger", u"Hi", u"Body");
            EXPECT_EQ(GetMailErrorCount(), 2);
            EXPECT_EQ(GetMailErrorName(1), u"*");
            EXPECT_EQ(GetMailErrorName(2), u"Stranger");
            EXPECT_TRUE(FindMdiChild("Write Mail"));  // unsent, it stays open
            EXPECT_TRUE(harness.World().MailSent().empty());
            return harness.WindowTree();
        },
        DefaultWorld());
}

TEST(FindMailWindows, TellCompositionAndReadMailWindowsByTheirControls)
{
    // Takes its arguments by value, so the strings can be moved into the shape without touching
    // the caller's.
    const auto window = [](std::string caption, std::vector<std::string> classes) {
        WindowShape shape{"AOL Child", std::move(caption), {}, {}};
        for (std::string& className : classes)
            shape.children.push_back({std::move(className), "", {}, {}});
        return shape;
    };
    // In the MDI client's order, each window failing one test, then the two that pass.
    const World world =
        DefaultWorld()
            .WithWindow(window("two texts", {"RICHCNTL", "RICHCNTL"}))
            .WithWindow(window("combo box", {"RICHCNTL", "_AOL_Combobox"}))
            .WithWindow(window("font box", {"RICHCNTL", "_AOL_Fontcombo"}))
            .WithWindow({"AOL Child", "Send Later", {{"_AOL_Static", "Send Later", {}, {}}}, {}})
            .WithWindow({"AOL Child", "mail", {{"RICHCNTL", "", {}, {}}}, {}})
            .WithWindow({"AOL Child", "compose", {{"_AOL_Static", "Send Now", {}, {}}}, {}});
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            // A read-mail window holds exactly one RICHCNTL and neither a combo box nor a font
            // box. The "font box" window writes its class with another case than WriteMailShape
            // does, so the class names have to match regardless of case.
            EXPECT_EQ(FindReadMailWindow(), FindMdiChild("mail"));
            // The label's text decides: "Send Later" comes earlier in the order and has to be
            // passed over.
            EXPECT_EQ(FindMailComposeWindow(), FindMdiChild("compose"));
            return harness.WindowTree();
        },
        world);
    ClientHarness harness;
    EXPECT_EQ(FindReadMailWindow(), nullptr);
    EXPECT_EQ(FindMailComposeWindow(), nullptr);
}

TEST(ForwardMail, ForwardsTheOpenMailAndClosesIt)
{
    // Trimming takes off the first five characters, the length of "Fwd: ", so "Fwd: Lunch?" with
    // eleven characters keeps its last six.
    const struct {
        bool trimSubject;
        std::string subject;
    } cases[] = {{false, "Fwd: Lunch?"}, {true, "Lunch?"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trimSubject);
        const Mails sent = RunAtEveryLatency(
            [&](ClientHarness& harness) {
                ForwardMail(u"Guest2", u"See below.", c.trimSubject);
                // The read-mail window closes in the client's own time, so this one is waited for.
                // The composition window is already gone when the call returns.
                EXPECT_TRUE(WaitUntil([] { return !FindMdiChild("Lunch?"); }));
                EXPECT_EQ(FindMailComposeWindow(), nullptr);
                return harness.World().MailSent();
            },
            DefaultWorld().ReadingMail(kLunch));
        EXPECT_EQ(sent, (Mails{{"Guest2", c.subject, "See below."}}));
    }
}

TEST(ForwardMail, TrimsAnEightCharacterSubjectToItsLastThree)
{
    const Mails sent = RunAtEveryLatency(
        [](ClientHarness& harness) {
            // The subject has eight characters, and 8 - 5 leaves the last three. This is a short
            // subject that still has something left after the cut.
            ForwardMail(u"Guest2", u"fyi", true);  // "Fwd: abc"
            return harness.World().MailSent();
        },
        DefaultWorld().ReadingMail({"1/3", "Friend", "abc", "x"}));
    EXPECT_EQ(sent, (Mails{{"Guest2", "abc", "fyi"}}));
}

TEST(ForwardMail, LeavesBothWindowsOpenWhenTheClientRefuses)
{
    const Mails sent = RunAtEveryLatency(
        [](ClientHarness& harness) {
            // The client refuses "*", so the forwarded mail stays unsent. The original must then
            // stay open as well, or the user could not try again from it.
            ForwardMail(u"*", u"See below.", false);
            EXPECT_TRUE(FindMdiChild("Lunch?"));
            EXPECT_TRUE(FindMdiChild("Fwd: Lunch?"));
            EXPECT_EQ(GetMailErrorName(1), u"*");
            // Although the send icon is clicked twice, one error window is open at the end. The
            // four messages below are those two clicks, a button down and a button up each.
            EXPECT_EQ(std::ranges::count(harness.World().OpenWindows(), "Error"), 1);
            // One click before the report was found and one in the pass that found it.
            EXPECT_EQ(MessagesTo(harness.Windows(),
                                 FindNthChild(FindMdiChild("Fwd: Lunch?"), "_AOL_Icon", 12))
                          .size(),
                      4u);
            return harness.World().MailSent();
        },
        DefaultWorld().ReadingMail(kLunch));
    EXPECT_EQ(sent, Mails{});
}

TEST(ForwardMail, EmptiesASubjectShorterThanFiveAndStopsClickingAtTheWaitLimit)
{
    // A client that answers nothing: the read-mail and composition windows are there already.
    const World world =
        DefaultWorld()
            .NeverAnswering()
            .WithWindow(
                {"AOL Child", "Hi", {{"RICHCNTL", "x", {}, {}}, {"_AOL_Icon", "", {}, {}}}, {}})
            .WithWindow(WriteMailShape(14));
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            const HWND compose = FindMdiChild("Write Mail");
            // Puts in a subject of two characters, shorter than the five that trimming takes off.
            // The message carries the text as a pointer in its last parameter, hence the cast.
            SendMessageA(FindNthChild(compose, "_AOL_Edit", 3), WM_SETTEXT, 0,
                         reinterpret_cast<LPARAM>("Re"));
            const double start = harness.TestClock().Now();
            ForwardMail(u"Guest2", u"fyi", true);
            // With no report and no closing window, nothing tells ForwardMail that the mail was
            // sent or refused. The wait limit is then what ends its clicking.
            EXPECT_GE(harness.TestClock().Now() - start, kTestWaitLimitSeconds);
            EXPECT_EQ(harness.TextOf(FindNthChild(compose, "_AOL_Edit", 3)), "");
            EXPECT_TRUE(FindMdiChild("Hi"));  // both stay open
            EXPECT_TRUE(FindMdiChild("Write Mail"));
            return harness.WindowTree();
        },
        world);
}

TEST(ForwardMail, DoesNothingWithoutAReadMailWindow)
{
    ClientHarness harness;
    // Without a mail to forward the call must stop at once; going on could type into a composition
    // window that belongs to something else.
    ForwardMail(u"Guest2", u"fyi", false);
    EXPECT_TRUE(harness.Windows().Record().empty());
}

// Counts the program's event passes (DoEvents) from now on.
void CountEventPasses(ClientHarness& harness, int& passes)
{
    // A posted callback runs once, so it posts a new one for the next pass. Nothing ends this
    // chain, so harness and passes have to exist for as long as events are run.
    harness.Events().Post([&harness, &passes] {
        ++passes;
        CountEventPasses(harness, passes);
    });
}

TEST(CloseMailWindows, EndsAfterOnePassWhenNothingIsOpen)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            int passes = 0;
            CountEventPasses(harness, passes);
            CloseMailWindows();
            // One pass shows that the operation looks once, finds nothing and ends, without using
            // up its time limit.
            EXPECT_EQ(passes, 1);
            EXPECT_TRUE(harness.Windows().Record().empty());
            return harness.WindowTree();
        },
        DefaultWorld());
}

TEST(CloseMailWindows, ClosesTheReadMailWindows)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            CloseMailWindows();
            EXPECT_EQ(FindReadMailWindow(), nullptr);
            // Closing a mail that was merely read raises no question from the client, so no box
            // may be left.
            EXPECT_EQ(Resolve(kMessageBox), nullptr);
            return harness.WindowTree();
        },
        DefaultWorld().ReadingMail(kLunch).ReadingMail({"1/3", "Friend", "abc", "x"}));
}

TEST(CloseMailWindows, LeavesAnUnsentMailAndTheClientsQuestionAfterItsBound)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            // Leaves an unsent mail in the client, which asks before it lets such a window close.
            SendMail(u"*", u"Hi", u"Body");  // refused: the mail stays unsent
            const double start = harness.TestClock().Now();
            CloseMailWindows();
            const double seconds = harness.TestClock().Now() - start;
            // The window does not close while the question is unanswered, so the operation has to
            // give up by itself after about ten seconds. The upper limit shows that it does not go
            // on much longer.
            EXPECT_GE(seconds, 10);
            EXPECT_LT(seconds, 11);
            EXPECT_TRUE(FindMdiChild("Write Mail"));
            // The ampersand belongs to the button's caption, where it marks the access key, so the
            // search text has to contain it.
            const HWND no = FindWindowExA(Resolve(kMessageBox), nullptr, "Button", "&No");
            EXPECT_TRUE(no);
            // Ten seconds of trying to close the mail leave one such window open, not a pile of
            // them.
            EXPECT_EQ(std::ranges::count(harness.World().OpenWindows(), "America Online"), 1);
            // Answers the question as a user would. The keys are sent, not posted, so the window
            // is already gone at the next check and needs no wait.
            SendMessageA(no, WM_KEYDOWN, VK_SPACE, 0);
            SendMessageA(no, WM_KEYUP, VK_SPACE, 0);
            EXPECT_EQ(FindMdiChild("Write Mail"), nullptr);
            EXPECT_TRUE(harness.World().MailSent().empty());
            return harness.WindowTree();
        },
        DefaultWorld());
}

}  // namespace
}  // namespace velkor
