/*
 * Checks how mail is deleted by index, by sender, by everyone but a sender and as duplicates, on
 * page 1 of the mailbox and in the saved mail. A test gives RunAtEveryLatency a world filled by
 * MailWorld and a body that runs the deletion and returns the window tree. Results are judged by
 * the mail left in the world, by the messages logged since OpenMailWindows cleared the record, and
 * by the captions a CaptionLog collected. Opening the windows has to come first, since without
 * them the deletions do nothing.
 */
#include "client/mail_deletion.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "client/mailbox.h"
#include "tests/client/mail_worlds.h"
#include "tests/support/message_log.h"

namespace velkor {
namespace standin {

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in Mail's namespace.
// Failure output shows sender and subject only, so two items that differ in date or body print
// alike.
void PrintTo(const Mail& mail, std::ostream* out) { *out << mail.sender << "/" << mail.subject; }

}  // namespace standin
namespace {

using standin::Mail;
using standin::World;
using test::CaptionLog;
using test::ClientHarness;
using test::LoggedMessage;
using test::MailFrom;
using test::MailWorld;
using test::MessageLog;
using test::OpenMailWindows;
using test::RunAtEveryLatency;
using Mails = std::vector<Mail>;

// No two items share a sender or a subject, so what is left of a list tells which item went, and
// no pair counts as a duplicate.
const Mails kThree = {MailFrom("Ann", "one"), MailFrom("Bob", "two"), MailFrom("Cy", "three")};

// How often the program read item index of a list (LB_GETTEXT), and clicked an icon.
long ReadsOf(ClientHarness& harness, int index)
{
    // The window is not checked here, so reads of page 1 and of saved mail at the same index add
    // up.
    return std::ranges::count_if(MessageLog(harness.Windows()), [&](const LoggedMessage& m) {
        return m.message == LB_GETTEXT && m.wParam == static_cast<WPARAM>(index);
    });
}

long Clicks(ClientHarness& harness)
{
    // Counting only the button's release makes a press and its release one click.
    return std::ranges::count_if(MessageLog(harness.Windows()), [](const LoggedMessage& m) {
        return m.className == "_AOL_Icon" && m.message == WM_LBUTTONUP;
    });
}

// What remains of page 1 and of the saved mail.
std::pair<Mails, Mails> Remaining(ClientHarness& harness)
{
    return {harness.World().MailIn(standin::MailList::Page1),
            harness.World().MailIn(standin::MailList::Saved)};
}

TEST(DeleteMail, DeletesTheItemAtIndexOnly)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            OpenMailWindows(harness);
            // Valid indexes are 0 to 2, so 3 is the first one past the end.
            for (int outside : {3, -1, 99}) {
                DeleteMailPage1(outside);
                DeleteSavedMail(outside);
            }
            EXPECT_EQ(Clicks(harness), 0);
            EXPECT_EQ(Remaining(harness), std::make_pair(kThree, kThree));
            // Different indexes show that neither call touches the other's list: page 1 keeps
            // items 0 and 2, saved mail items 1 and 2.
            DeleteMailPage1(1);
            DeleteSavedMail(0);
            EXPECT_EQ(Remaining(harness),
                      std::make_pair(Mails{kThree[0], kThree[2]}, Mails{kThree[1], kThree[2]}));
            EXPECT_EQ(CountMailPage1(), 2);  // the client shows it
            return harness.WindowTree();
        },
        MailWorld(kThree, {kThree[0], kThree[1], kThree[2]}));
}

TEST(DeleteMail, WithoutTheWindowsNothingIsDeleted)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            CaptionLog form(u"Velkor");
            DeleteMailPage1(0);
            DeleteSavedMail(0);
            DeleteMailPage1From(u"Ann");
            DeleteMailPage1NotFrom(u"Ann");
            DeleteDuplicateMailPage1(form, true);
            DeleteDuplicateSavedMail(form, true);
            // Passing true asks for progress captions, yet none is set, not even a restoring one;
            // CaptionLog leaves its constructor's caption out of the log.
            EXPECT_TRUE(form.Captions().empty());
            EXPECT_TRUE(MessageLog(harness.Windows()).empty());
            EXPECT_EQ(Remaining(harness), std::make_pair(kThree, kThree));
            return harness.WindowTree();
        },
        MailWorld(kThree, kThree));
}

TEST(DeleteMailPage1From, DeletesTheSendersItemsTestingEachIndexAgainAfterADeletion)
{
    const Mails page1 = {MailFrom("Ann Lee", "a"), MailFrom("ann lee", "b"), MailFrom("Bob", "c")};
    RunAtEveryLatency(
        [&](ClientHarness& harness) {
            OpenMailWindows(harness);
            DeleteMailPage1From(u"ANN LEE");
            EXPECT_EQ(Remaining(harness).first, Mails{page1[2]});
            // Index 0 is read as Ann Lee and deleted, read as ann lee and deleted, then read as
            // Bob and kept. Names match whatever their case.
            EXPECT_EQ(ReadsOf(harness, 0), 3);
            EXPECT_EQ(ReadsOf(harness, 1), 0);  // past the end of the shrunk list
            EXPECT_EQ(Clicks(harness), 2);
            return harness.WindowTree();
        },
        MailWorld(page1));
}

TEST(DeleteMailPage1From, AnEmptyScreenNameDeletesNothing)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            OpenMailWindows(harness);
            // None of the three senders is empty; an empty name must not be taken as matching
            // everyone.
            DeleteMailPage1From(u"");
            EXPECT_EQ(Remaining(harness).first, kThree);
            EXPECT_EQ(Clicks(harness), 0);
            return harness.WindowTree();
        },
        MailWorld(kThree));
}

TEST(DeleteMailPage1NotFrom, ANameThatSentNothingEmptiesThePage)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            OpenMailWindows(harness);
            DeleteMailPage1NotFrom(u"Zed");
            EXPECT_TRUE(Remaining(harness).first.empty());
            EXPECT_EQ(Remaining(harness).second, kThree);  // saved mail is another list
            DeleteMailPage1NotFrom(u"Zed");                // and on the empty page, nothing
            // The log still holds the first call's clicks: three deletions, and none added by the
            // second call.
            EXPECT_EQ(Clicks(harness), 3);
            return harness.WindowTree();
        },
        MailWorld(kThree, kThree));
}

TEST(DeleteMailPage1NotFrom, KeepsTheNamesItems)
{
    const Mails page1 = {MailFrom("Bob", "a"), MailFrom("Ann", "b"), MailFrom("Cy", "c"),
                         MailFrom("ANN", "d")};
    RunAtEveryLatency(
        [&](ClientHarness& harness) {
            OpenMailWindows(harness);
            DeleteMailPage1NotFrom(u"ann");
            // The outer parentheses keep the macro from splitting the braced list at its comma.
            EXPECT_EQ(Remaining(harness).first, (Mails{page1[1], page1[3]}));
            return harness.WindowTree();
        },
        MailWorld(page1));
}

TEST(DeleteDuplicateMail, DeletesLaterItemsOfTheSameSenderAndSubjectExactly)
{
    const Mails three = {MailFrom("Ann", "hi"), MailFrom("Bob", "hi"), MailFrom("Ann", "hi")};
    // Unlike screen names, duplicates are compared with regard to case, so no two of these are the
    // same.
    const Mails caseDiffers = {MailFrom("Ann", "hi"), MailFrom("Ann", "Hi"), MailFrom("ann", "hi")};
    // Item 0 accounts for the deletion of 1, 3 and 5, and item 2 for that of 4, so the original
    // items 0 and 2 are left.
    const Mails runs = {MailFrom("A", "x"), MailFrom("A", "x"), MailFrom("B", "y"),
                        MailFrom("A", "x"), MailFrom("B", "y"), MailFrom("A", "x")};
    struct Case {
        Mails before;
        Mails after;
    };
    const Case cases[] = {
        {three, {three[0], three[1]}},
        {caseDiffers, caseDiffers},
        {runs, {runs[0], runs[2]}},
    };
    for (const Case& c : cases)
        RunAtEveryLatency(
            [&](ClientHarness& harness) {
                OpenMailWindows(harness);
                CaptionLog form(u"Velkor");
                DeleteDuplicateMailPage1(form, false);
                DeleteDuplicateSavedMail(form, false);
                EXPECT_EQ(Remaining(harness), std::make_pair(c.after, c.after));
                EXPECT_EQ(form.GetCaption(), u"Velkor");
                return harness.WindowTree();
            },
            MailWorld(c.before, c.before));
}

TEST(DeleteDuplicateMail, ShowsEachPairInTheCaptionThenRestoresIt)
{
    const Mails three = {MailFrom("Ann", "hi"), MailFrom("Bob", "hi"), MailFrom("Ann", "hi")};
    RunAtEveryLatency(
        [&](ClientHarness& harness) {
            OpenMailWindows(harness);
            CaptionLog saved(u"Fader");
            // The pairs follow the starting count of three: once item 2 is gone, #1 with #2 is
            // still shown although only two items remain.
            DeleteDuplicateSavedMail(saved, true);
            // Item 2 is tested again after its deletion, then found past the end.
            EXPECT_EQ(
                saved.Captions(),
                (std::vector<Text>{u"Checking #0 with #1", u"Checking #0 with #2",
                                   u"Checking #0 with #2", u"Checking #1 with #2", u"Fader"}));
            // The saved-mail pass left page 1 with its duplicate, so this pass has one to delete;
            // a fresh log keeps its captions apart.
            CaptionLog page1(u"Fader");
            DeleteDuplicateMailPage1(page1, true);
            EXPECT_EQ(page1.Captions().front(), u"Now checking #0 for match with #1");
            EXPECT_EQ(page1.Captions().back(), u"Fader");
            EXPECT_EQ(Remaining(harness),
                      std::make_pair(Mails{three[0], three[1]}, Mails{three[0], three[1]}));
            return harness.WindowTree();
        },
        MailWorld(three, three));
}

TEST(DeleteDuplicateSavedMail, OneItemIsLeftAloneWithTheCaption)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            OpenMailWindows(harness);
            CaptionLog form(u"Fader");
            DeleteDuplicateSavedMail(form, true);
            // One item makes no pair, so the caption is neither changed nor restored; a restore
            // would appear in the log too.
            EXPECT_TRUE(form.Captions().empty());
            EXPECT_EQ(Remaining(harness).second, Mails{kThree[0]});
            return harness.WindowTree();
        },
        MailWorld({}, {kThree[0]}));
}

TEST(MailDeletion, AClientIgnoringTheClicksEndsEveryWalkWhenAClickRemovedNothingInTime)
{
    // Each walk below has at least two items to delete here, so one that went on after the first
    // click would click again.
    const Mails same = {MailFrom("Ann", "hi"), MailFrom("Ann", "hi"), MailFrom("Ann", "hi")};
    const World world = MailWorld(same, same).IgnoringDeleteClicks();
    const std::function<void(Form&)> walks[] = {
        [](Form&) { DeleteMailPage1From(u"Ann"); },
        [](Form&) { DeleteMailPage1NotFrom(u"Bob"); },
        [](Form& form) { DeleteDuplicateMailPage1(form, true); },
        [](Form& form) { DeleteDuplicateSavedMail(form, false); },
    };
    // The wait for a click's item to go ends at the deletion's own bound, or at the wait limit
    // when that is shorter.
    const struct {
        std::optional<double> limit;
        double waited;
    } limits[] = {{std::nullopt, kDeletionWaitSeconds}, {30, kDeletionWaitSeconds}, {2, 2}};
    for (const auto& limit : limits)
        for (const auto& walk : walks)
            RunAtEveryLatency(
                [&](ClientHarness& harness) {
                    OpenMailWindows(harness);
                    // Set only after the windows are open, so the limit bears on the walk and not
                    // on the opening.
                    const ScopedWaitLimit scopedLimit(limit.limit);
                    CaptionLog form(u"Fader");
                    const double start = harness.TestClock().Now();
                    walk(form);
                    // The time of a single wait has passed; a second click would have added
                    // another.
                    EXPECT_NEAR(harness.TestClock().Now() - start, limit.waited, 0.05);
                    EXPECT_EQ(Clicks(harness), 1);
                    // Giving up early still puts the caption back, also in the walk that shows its
                    // progress there.
                    EXPECT_EQ(form.GetCaption(), u"Fader");
                    EXPECT_EQ(Remaining(harness), std::make_pair(same, same));
                    return harness.WindowTree();
                },
                world);
}

TEST(MailDeletion, AClientThatRemovesTheItemLateHasEveryMatchingItemDeleted)
{
    const Mails page1 = {MailFrom("Ann", "hi"), MailFrom("Bob", "yo"), MailFrom("Ann", "hi")};
    const struct {
        std::function<void(Form&)> walk;
        Mails left;
    } walks[] = {
        {[](Form&) { DeleteMailPage1From(u"Ann"); }, {page1[1]}},
        {[](Form&) { DeleteMailPage1NotFrom(u"Bob"); }, {page1[1]}},
        {[](Form& form) { DeleteDuplicateMailPage1(form, false); }, {page1[0], page1[1]}},
    };
    for (const auto& walk : walks)
        RunAtEveryLatency(
            [&](ClientHarness& harness) {
                OpenMailWindows(harness);
                CaptionLog form(u"Fader");
                // The walk has to wait until the clicked item is gone before it tests that index
                // again; testing sooner would meet the same item still in the list.
                walk.walk(form);
                EXPECT_EQ(Remaining(harness).first, walk.left);
                return harness.WindowTree();
            },
            MailWorld(page1).RemovingMailLate(2.5));
}

}  // namespace
}  // namespace velkor
