/*
 * Checks how the mail windows are found and how their lists are counted, read, opened from and
 * copied into a list box. The lists exist once OpenMailWindows has run or when the world itself
 * holds such a window; before that, finding the mailbox gives null and the counts are zero. An
 * item is read with its terminating NUL, and sender and subject are cut out of it at the tabs.
 * Opening an item selects it and posts Enter, so the tests let time pass before they look at the
 * outcome.
 */
#include "client/mailbox.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "client/pause.h"
#include "tests/client/mail_worlds.h"
#include "tests/support/client_windows.h"
#include "tests/support/message_log.h"

namespace velkor {
namespace {

using sim::Delivery;
using standin::WindowShape;
using standin::World;
using test::ClientHarness;
using test::DefaultWorld;
using test::FindMdiChild;
using test::LoggedMessage;
using test::MailFrom;
using test::MailWorld;
using test::MessageLog;
using test::OpenMailWindows;
using test::RunAtEveryLatency;

// A saved-mail window whose tree holds exactly these item texts.
WindowShape SavedMailShowing(std::vector<std::string> items)
{
    // Takes raw item texts, so a test can use items that MailFrom, with its fixed date and fields,
    // cannot make.
    return {"AOL Child", "Incoming/Saved Mail", {{"_AOL_Tree", "", {}, std::move(items)}}, {}};
}

// The lists hold 3, 1, 0 and 2 items for pages 1 to 3 and saved mail. As the sizes all differ, a
// count taken from the wrong list shows up.
World FourLists()
{
    return MailWorld({MailFrom("Ann", "one"), MailFrom("Bob", "two"), MailFrom("Cy", "three")},
                     {MailFrom("Dee", "kept"), MailFrom("Eve", "also kept")})
        .WithMail(standin::MailList::Page2, {MailFrom("Fay", "old")});
}

TEST(FindMailbox, TakesTheFirstChildWithATabControlHoldingATabPage)
{
    // In front of the mailbox: a window whose tab control has no page.
    const World world =
        FourLists().WithWindow({"AOL Child", "Tabs Only", {{"_AOL_TabControl", "", {}, {}}}, {}});
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            // The window with the pageless tab control is already there, so null shows that a tab
            // control alone is not enough.
            EXPECT_EQ(FindMailbox(), nullptr);
            OpenMailWindows(harness);
            EXPECT_EQ(FindMailbox(), FindMdiChild("Velkor's Online Mailbox"));
            EXPECT_EQ(FindSavedMailWindow(), FindMdiChild("Incoming/Saved Mail"));
            return harness.WindowTree();
        },
        world);
}

TEST(MailLists, CountEachListAndZeroWithoutItsWindow)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            // One sum covers the four counts: if a missing list gave LB_ERR, which is -1, the sum
            // would be negative.
            EXPECT_EQ(CountMailPage1() + CountMailPage2() + CountMailPage3() + CountSavedMail(), 0);
            OpenMailWindows(harness);
            EXPECT_EQ(CountMailPage1(), 3);
            EXPECT_EQ(CountMailPage2(), 1);
            EXPECT_EQ(CountMailPage3(), 0);
            EXPECT_EQ(CountSavedMail(), 2);
            return harness.WindowTree();
        },
        FourLists());
}

TEST(MailLists, ItemsAreReadWithTheirTerminatingNul)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            OpenMailWindows(harness);
            // The NUL is appended as a character because a Text built from a literal ends before
            // it. The item has 14 characters, so 15 are expected; past the end even the NUL is
            // absent.
            EXPECT_EQ(ReadMailItem(FindMailList(MailList::Page1), 1),
                      Text(u"5/1/99\tBob\ttwo") + u'\0');
            EXPECT_EQ(ReadMailItem(FindMailList(MailList::Page1), 3), u"");
            return harness.WindowTree();
        },
        FourLists());
}

TEST(MailLists, SenderAndSubjectAreTheSecondAndThirdFields)
{
    const World world = MailWorld({MailFrom("Ann", "Hi there"), MailFrom("Bob", "")})
                            .WithMail(standin::MailList::Saved, {MailFrom("Dee", "sv")});
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            OpenMailWindows(harness);
            EXPECT_EQ(GetMailPage1Sender(0), u"Ann");
            EXPECT_EQ(GetMailPage1Subject(0), u"Hi there");
            // The item ends with the tab behind the sender.
            EXPECT_EQ(GetMailPage1Sender(1), u"Bob");
            EXPECT_EQ(GetMailPage1Subject(1), u"");
            EXPECT_EQ(GetSavedMailSender(0), u"Dee");
            EXPECT_EQ(GetSavedMailSubject(0), u"sv");
            // Two items make 2 the first index past the end.
            for (int outside : {-1, 2, 100}) {
                EXPECT_EQ(GetMailPage1Sender(outside), u"") << outside;
                EXPECT_EQ(GetMailPage1Subject(outside), u"") << outside;
            }
            // The joined text is empty only if both results are; saved mail has one item, so index
            // 1 is already outside.
            EXPECT_EQ(GetSavedMailSender(-1) + GetSavedMailSubject(1), u"");
            return harness.WindowTree();
        },
        world);
}

TEST(MailLists, ItemsWithFewerThanTwoTabsOrWithNuls)
{
    struct Case {
        std::string item;
        Text sender;
        Text subject;
    };
    // The sender lies between the first two tabs, or runs to the end if there is only one. The
    // subject is what follows the second tab, further tabs included; with fewer than two tabs it
    // is the whole item. NULs are dropped, so sub and ject join up. That item is built with sizeof
    // less 1 to keep its inner NUL but not the literal's last one.
    const std::vector<Case> cases = {
        {"no tabs at all", u"", u"no tabs at all"},
        {"5/1/99\tAnn", u"Ann", u"5/1/99\tAnn"},  // no subject field
        {"5/1/99\t\tlost", u"", u"lost"},
        {std::string("5/1/99\tAnn\tsub\0ject", sizeof "5/1/99\tAnn\tsub\0ject" - 1), u"Ann",
         u"subject"},
        {"5/1/99\tAnn\tre:\ta\tb", u"Ann", u"re:\ta\tb"},
    };
    // Kept in the order of the cases, so that list index i belongs to cases[i].
    std::vector<std::string> items;
    for (const Case& c : cases)
        items.push_back(c.item);
    RunAtEveryLatency(
        [&](ClientHarness& harness) {
            // OpenMailWindows is not needed, as the world already contains the saved-mail window.
            for (size_t i = 0; i < cases.size(); ++i) {
                SCOPED_TRACE(i);
                EXPECT_EQ(GetSavedMailSender(static_cast<int>(i)), cases[i].sender);
                EXPECT_EQ(GetSavedMailSubject(static_cast<int>(i)), cases[i].subject);
            }
            return harness.WindowTree();
        },
        DefaultWorld().WithWindow(SavedMailShowing(items)));
}

TEST(OpenMail, SelectsTheItemAndPostsEnterOnWhichTheClientOpensIt)
{
    struct Case {
        void (*open)(int);
        MailList list;
        // The opened mail's window is recognised by its caption, which is the subject of the
        // list's item 0.
        const char* caption;
    };
    const Case cases[] = {
        {OpenMailPage1, MailList::Page1, "one"},
        {OpenMailPage2, MailList::Page2, "old"},
        {OpenSavedMail, MailList::Saved, "kept"},
    };
    for (const Case& c : cases)
        RunAtEveryLatency(
            [&](ClientHarness& harness) {
                OpenMailWindows(harness);
                c.open(0);
                // The count comes first to bound the index. The selection is sent, so it is in
                // place before Enter arrives; the keys are posted, so the call returns without
                // waiting for the client to open the mail.
                const std::vector<LoggedMessage> opened = {
                    {"_AOL_Tree", LB_GETCOUNT, 0, 0, "", Delivery::Sent},
                    {"_AOL_Tree", LB_SETCURSEL, 0, 0, "", Delivery::Sent},
                    {"_AOL_Tree", WM_KEYDOWN, VK_RETURN, 0, "", Delivery::Posted},
                    {"_AOL_Tree", WM_KEYUP, VK_RETURN, 0, "", Delivery::Posted},
                };
                // Compared before the LB_GETCURSEL below, which is itself a message to the tree.
                EXPECT_EQ(MessageLog(harness.Windows()), opened);
                EXPECT_TRUE(WaitUntil([&] { return FindMdiChild(c.caption) != nullptr; }));
                // Without a selection the answer would be LB_ERR, not 0.
                EXPECT_EQ(SendMessageA(FindMailList(c.list), LB_GETCURSEL, 0, 0), 0);
                return harness.WindowTree();
            },
            FourLists());
}

TEST(OpenMail, AnIndexOutsideTheListDoesNothing)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            OpenMailWindows(harness);
            const std::vector<std::string> before = harness.WindowTree();
            for (int outside : {3, -1, 99})
                OpenMailPage1(outside);
            OpenMailPage3(0);  // an empty page
            OpenSavedMail(-2);
            Pause(3);  // longer than the client takes to answer
            // Counting is how an index is found to be outside; a selection or a key in the log
            // would mean that the check came too late.
            for (const LoggedMessage& message : MessageLog(harness.Windows()))
                EXPECT_EQ(message.message, static_cast<UINT>(LB_GETCOUNT)) << message;
            EXPECT_EQ(harness.WindowTree(), before);
            return harness.WindowTree();
        },
        FourLists());
}

TEST(ListMailSubjects, AppendsEverySubjectInListOrder)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            MemoryListBox beforeOpening;
            ListSavedMailSubjects(beforeOpening);
            EXPECT_TRUE(beforeOpening.Items().empty());
            OpenMailWindows(harness);
            MemoryListBox list({u"already there"});
            ListMailPage1Subjects(list);
            EXPECT_EQ(list.Items(),
                      (std::vector<Text>{u"already there", u"one", u"two", u"three"}));
            MemoryListBox saved;
            ListSavedMailSubjects(saved);
            // Called between two filled lists, this also shows that an empty page does not clear
            // what was appended before.
            ListMailPage3Subjects(saved);  // empty: appends nothing
            ListMailPage2Subjects(saved);
            EXPECT_EQ(saved.Items(), (std::vector<Text>{u"kept", u"also kept", u"old"}));
            return harness.WindowTree();
        },
        FourLists());

    // Here the saved-mail window is open but its list is empty, unlike the first call above, which
    // had no window at all.
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            OpenMailWindows(harness);
            MemoryListBox list;
            ListSavedMailSubjects(list);
            EXPECT_TRUE(list.Items().empty());
            return harness.WindowTree();
        },
        MailWorld({MailFrom("Ann", "one")}));
}

}  // namespace
}  // namespace velkor
