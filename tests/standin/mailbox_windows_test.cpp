// The stand-in's mailbox and "Incoming/Saved Mail" as the automation meets them, driven through
// the platform's calls from the program's side.
#include <gtest/gtest.h>

#include "base/encoding.h"
#include "client/client_windows.h"
#include "client/window_actions.h"
#include "client/window_text.h"
#include "tests/client/mail_worlds.h"

namespace velkor {
namespace {

using standin::Mail;
using standin::MailList;
using standin::World;
using test::ClientHarness;
using test::FindMdiChild;
using test::MailFrom;
using test::MailWorld;
using test::OpenMailWindows;
using test::RunAtEveryLatency;

// Looked up by title on each call, so no handle is kept between steps or runs; the result is null
// while the window isn't open.
HWND Mailbox() { return FindMdiChild("Velkor's Online Mailbox"); }
HWND SavedMail() { return FindMdiChild("Incoming/Saved Mail"); }

// Pages count from 1, as the tests use them. The mailbox must already be open, because the search
// goes down from its tab control to the page and then to the tree inside it.
HWND PageTree(int page)
{
    const HWND tabs = FindWindowExA(Mailbox(), nullptr, "_AOL_TabControl", nullptr);
    return FindWindowExA(FindNthChild(tabs, "_AOL_TabPage", page), nullptr, "_AOL_Tree", nullptr);
}

HWND SavedTree() { return FindWindowExA(SavedMail(), nullptr, "_AOL_Tree", nullptr); }

// Reads the rows back through list box messages, in display order; an empty list gives an empty
// vector.
std::vector<std::string> Items(HWND tree)
{
    std::vector<std::string> items;
    const auto count = static_cast<int>(SendMessageA(tree, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // LB_GETTEXTLEN leaves out the terminating null that LB_GETTEXT writes, hence the extra
        // byte. The row "5/1/99\tAnn\tone" has 14 characters, so the buffer is 15 bytes and the
        // resize to the returned length cuts it back to 14.
        std::string text(static_cast<size_t>(SendMessageA(tree, LB_GETTEXTLEN, i, 0)) + 1, '\0');
        text.resize(static_cast<size_t>(
            SendMessageA(tree, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()))));
        items.push_back(text);
    }
    return items;
}

// Two mails on page 1, one saved, one on page 2 and one on page 3. The tests rely on these counts
// and on the order of Ann before Bob.
World ThreePages()
{
    return MailWorld({MailFrom("Ann", "one"), MailFrom("Bob", "two")}, {MailFrom("Dee", "kept")})
        .WithMail(MailList::Page2, {MailFrom("Fay", "old")})
        .WithMail(MailList::Page3, {{"4/30/99", "Velkor", "sent", "what I wrote"}});
}

TEST(MailboxWindows, EachTreeListsItsMailAndEnterOpensTheSelectedOne)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            OpenMailWindows(harness);
            EXPECT_EQ(Items(PageTree(1)),
                      (std::vector<std::string>{"5/1/99\tAnn\tone", "5/1/99\tBob\ttwo"}));
            EXPECT_EQ(Items(PageTree(2)), std::vector<std::string>{"5/1/99\tFay\told"});
            EXPECT_EQ(Items(SavedTree()), std::vector<std::string>{"5/1/99\tDee\tkept"});
            // Sent, not posted, so the key has been handled before the next line looks for a
            // window.
            SendMessageA(PageTree(3), WM_KEYDOWN, VK_RETURN, 0);  // nothing selected
            EXPECT_EQ(FindMdiChild("sent"), nullptr);
            SendMessageA(PageTree(3), LB_SETCURSEL, 0, 0);
            // Posted keys are only queued, so the mail may open later; the test has to wait for
            // its window before reading the text.
            PostMessageA(PageTree(3), WM_KEYDOWN, VK_RETURN, 0);
            PostMessageA(PageTree(3), WM_KEYUP, VK_RETURN, 0);
            EXPECT_TRUE(WaitUntil([] { return FindMdiChild("sent") != nullptr; }));
            EXPECT_EQ(
                harness.TextOf(FindWindowExA(FindMdiChild("sent"), nullptr, "RICHCNTL", nullptr)),
                "what I wrote");
            return harness.WindowTree();
        },
        ThreePages());
}

TEST(MailboxWindows, OnlyTheDeleteIconsDeleteAndOnlyTheSelectedItem)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            OpenMailWindows(harness);
            ClickWindow(FindNthChild(SavedMail(), "_AOL_Icon", 4));  // nothing selected
            SendMessageA(SavedTree(), LB_SETCURSEL, 0, 0);
            // Index 1 is Bob, the second row. Both lists now have a selection, so a wrong icon
            // that deleted would show up in the check below.
            SendMessageA(PageTree(1), LB_SETCURSEL, 1, 0);
            for (int icon : {1, 2, 3, 5})
                ClickWindow(FindNthChild(SavedMail(), "_AOL_Icon", icon));
            for (int icon : {1, 2, 3, 4, 5, 6, 8})
                ClickWindow(FindNthChild(Mailbox(), "_AOL_Icon", icon));
            EXPECT_TRUE(harness.World().MailDeleted().empty());
            ClickWindow(FindNthChild(SavedMail(), "_AOL_Icon", 4));
            ClickWindow(FindNthChild(Mailbox(), "_AOL_Icon", 7));
            // The comparison depends on order: Dee comes first because the saved mail icon is
            // clicked before the mailbox one.
            EXPECT_EQ(harness.World().MailDeleted(),
                      (std::vector<Mail>{MailFrom("Dee", "kept"), MailFrom("Bob", "two")}));
            EXPECT_EQ(Items(PageTree(1)), std::vector<std::string>{"5/1/99\tAnn\tone"});
            EXPECT_TRUE(Items(SavedTree()).empty());
            return harness.WindowTree();
        },
        ThreePages());
}

TEST(MailboxWindows, AClientThatIgnoresClicksOrNeverAnswersRemovesNothing)
{
    // Each pass switches on one kind of misbehaviour through a pointer to member and repeats the
    // whole run with it.
    for (World& (World::*misbehave)() : {&World::IgnoringDeleteClicks, &World::NeverAnswering})
        RunAtEveryLatency(
            [&](ClientHarness& harness) {
                // The windows are opened while the client still behaves; the misbehaviour starts
                // only afterwards.
                OpenMailWindows(harness);
                harness.FromOutside([&](World& world) { (world.*misbehave)(); });
                SendMessageA(SavedTree(), LB_SETCURSEL, 0, 0);
                ClickWindow(FindNthChild(SavedMail(), "_AOL_Icon", 4));
                SendMessageA(PageTree(1), LB_SETCURSEL, 0, 0);
                ClickWindow(FindNthChild(Mailbox(), "_AOL_Icon", 7));
                EXPECT_TRUE(harness.World().MailDeleted().empty());
                // One saved mail plus two on page 1 makes 3; a single row removed from either list
                // would leave 2.
                EXPECT_EQ(Items(SavedTree()).size() + Items(PageTree(1)).size(), 3U);
                return harness.WindowTree();
            },
            ThreePages());
}

}  // namespace
}  // namespace velkor
