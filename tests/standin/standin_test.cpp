// The stand-in client as the automation meets it: its windows, what they answer, and the world
// they act on, driven through the platform's calls from the program's side.
#include "standin/standin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "base/encoding.h"
#include "client/window_actions.h"
#include "client/window_text.h"
#include "platform/kernel32.h"
#include "platform/user32.h"
#include "platform/wait.h"
#include "platform/win_constants.h"
#include "tests/support/client_harness.h"

namespace velkor {
namespace {

using standin::World;
using test::ClientHarness;
using test::DefaultWorld;
using Names = std::vector<std::string>;

// Works the client from outside, by finding windows by class and caption, sending or posting
// messages to them, and then checking both the windows and the harness's world. The lookup helpers
// build on each other from the main frame inwards and search afresh on each call, so they follow
// windows as they open and close. Tests with posted input wait for its effect before they go on,
// and several run their body through RunAtEveryLatency, so a step must not rely on a posted
// message having been handled already. Changes that do not come from the user go in through
// FromOutside.
HWND Main() { return FindWindowA("AOL Frame25", nullptr); }
HWND Mdi() { return FindWindowExA(Main(), nullptr, "MDIClient", nullptr); }
// Searches only the direct children of the MDI client, so message boxes, modal windows and popup
// menus are not found here and are looked up with FindWindowA.
HWND Child(const char* caption) { return FindWindowExA(Mdi(), nullptr, "AOL Child", caption); }
// The toolbar is two windows deep, and the icons and the keyword box hang from the inner one,
// which is what this returns.
HWND Toolbar()
{
    return FindWindowExA(FindWindowExA(Main(), nullptr, "AOL Toolbar", nullptr), nullptr,
                         "_AOL_Toolbar", nullptr);
}
// The text and key messages go to the edit control inside the combo box, not to the combo box
// itself.
HWND KeywordBox()
{
    return FindWindowExA(FindWindowExA(Toolbar(), nullptr, "_AOL_Combobox", nullptr), nullptr,
                         "Edit", nullptr);
}

// The n-th child of that class (from 1).
HWND NthChild(HWND parent, const char* className, int n)
{
    // Null makes the first search start at the front; after that each search goes on from the
    // child found before.
    HWND child = nullptr;
    for (int i = 0; i < n; ++i)
        child = FindWindowExA(parent, child, className, nullptr);
    return child;
}

std::vector<std::string> MdiCaptions()
{
    std::vector<std::string> captions;
    // Follows the order in which the windows are found, which has the newest first, so captions
    // come out in the reverse of the order of opening.
    for (HWND child = FindWindowExA(Mdi(), nullptr, "AOL Child", nullptr); child;
         child = FindWindowExA(Mdi(), child, "AOL Child", nullptr))
        captions.push_back(TextToAnsi(GetWindowCaption(child)));
    return captions;
}

void TypeKeyword(const std::string& keyword)
{
    SendMessageA(KeywordBox(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(keyword.c_str()));
    // The blank lands after the keyword and has to be trimmed by the world: typing "news" is still
    // recorded as "news".
    SendMessageA(KeywordBox(), WM_CHAR, ' ', 0);
    SendMessageA(KeywordBox(), WM_CHAR, '\r', 0);
}

// The name in a people-list record, read across processes as the automation reads it.
std::string RecordName(HANDLE process, LRESULT entry)
{
    // The name is two steps away: the 4 bytes at offset 24 of the record are an address in the
    // client, and the text begins 6 bytes past it. The value is 4 bytes wide whatever the pointer
    // size here, so it is widened before use.
    std::uint32_t block = 0;
    ReadProcessMemory(process, reinterpret_cast<LPCVOID>(static_cast<std::uintptr_t>(entry) + 24),
                      &block, 4, nullptr);
    // One byte longer than the 16 read, and zeroed, so a name that fills all 16 is still
    // terminated. "Seventeen chars!!" therefore comes back without its last character.
    std::array<char, 17> name{};
    ReadProcessMemory(process, reinterpret_cast<LPCVOID>(std::uintptr_t{block} + 6), name.data(),
                      16, nullptr);
    return name.data();
}

TEST(StandIn, OpensItsMainWindowToolbarAndTheWorldsWindows)
{
    ClientHarness harness(World().SignedOnAs("Velkor").InRoom("Lobby 3", {"Guest1"}));
    EXPECT_EQ(GetWindowCaption(Main()), u"America Online");
    // Finding a twelfth icon but no thirteenth fixes the number at exactly twelve, which matters
    // because the tests pick icons by position.
    EXPECT_TRUE(NthChild(Toolbar(), "_AOL_Icon", 12));
    EXPECT_FALSE(NthChild(Toolbar(), "_AOL_Icon", 13));
    EXPECT_TRUE(KeywordBox());
    EXPECT_EQ(MdiCaptions(), (Names{"Lobby 3", "Welcome, Velkor!"}));  // the newest first
    const HWND room = Child("Lobby 3");
    for (const char* className : {"RICHCNTL", "_AOL_Listbox", "_AOL_Icon", "_AOL_Static"})
        EXPECT_TRUE(FindWindowExA(room, nullptr, className, nullptr)) << className;
    // The room has two controls of this class: the transcript comes first and the input box
    // second.
    EXPECT_TRUE(NthChild(room, "RICHCNTL", 2));
    // The world lists the same windows oldest first, the reverse of the order in which the MDI
    // search finds them.
    EXPECT_EQ(harness.World().OpenWindows(), (Names{"Welcome, Velkor!", "Lobby 3"}));
}

TEST(StandIn, PeopleListItemDataAreRecordsInTheClientsMemory)
{
    // The names lie on both sides of the record's limit: one well short of it, one of exactly 16
    // characters and one of 17.
    ClientHarness harness(World().SignedOnAs("Velkor").InRoom(
        "Lobby", {"Guest1", "SixteenCharsLong", "Seventeen chars!!"}));
    const HWND people = FindWindowExA(Child("Lobby"), nullptr, "_AOL_Listbox", nullptr);
    // Three guests and the user, who is listed last.
    ASSERT_EQ(SendMessageA(people, LB_GETCOUNT, 0, 0), 4);
    EXPECT_EQ(GetListItemTextByMessage(people), u"");  // the item texts are not the names
    DWORD processId = 0;
    GetWindowThreadProcessId(people, &processId);
    EXPECT_EQ(processId, harness.ClientProcess());
    const HANDLE process = OpenProcess(STANDARD_RIGHTS_REQUIRED | PROCESS_VM_READ, 0, processId);
    EXPECT_TRUE(process);
    Names names;
    for (WPARAM i = 0; i < 4; ++i)
        names.push_back(RecordName(process, SendMessageA(people, LB_GETITEMDATA, i, 0)));
    EXPECT_EQ(names, (Names{"Guest1", "SixteenCharsLong", "Seventeen chars!", "Velkor"}));
    // With four rows the indexes run from 0 to 3, so 4 is the first one refused.
    EXPECT_EQ(SendMessageA(people, LB_GETITEMDATA, 4, 0), LB_ERR);
    CloseHandle(process);
}

TEST(StandIn, TheInputBoxSaysItsLineOnEnterAndKeepsItsContentApartFromItsCaption)
{
    ClientHarness harness;
    const HWND room = Child("Town Square");
    const HWND transcript = FindWindowExA(room, nullptr, "RICHCNTL", nullptr);
    // Searching on from the transcript gives the second control of the class, the input box.
    const HWND input = FindWindowExA(room, transcript, "RICHCNTL", nullptr);
    SetWindowTextByMessage(input, u"<b>hi</b> \u00B7");
    // Text set by message is the control's content, so the caption, read another way, has to stay
    // empty.
    EXPECT_EQ(GetWindowCaption(input), u"");
    EXPECT_EQ(GetWindowTextByMessage(input), u"<b>hi</b> \u00B7");
    SendMessageA(input, WM_CHAR, '\r', 0);
    SendMessageA(input, WM_CHAR, '\r', 0);  // an empty box says nothing
    harness.FromOutside([](World& world) { world.MemberSays("Guest1", "hello"); });
    // The middle dot is one UTF-16 unit in the window but the single byte B7 in the world, so this
    // also checks the conversion. One entry for two presses of Enter shows that the empty line was
    // dropped.
    EXPECT_EQ(harness.World().LinesSaidBy("Velkor"), Names{"<b>hi</b> \xB7"});
    EXPECT_EQ(GetWindowTextByMessage(input), u"");
    // Room lines have a tab between name and text and a CR LF between lines, with none after the
    // last.
    EXPECT_EQ(GetWindowTextByMessage(transcript), u"Velkor:\t<b>hi</b> \u00B7\r\nGuest1:\thello");

    for (WPARAM c : {WPARAM{'o'}, WPARAM{'k'}, WPARAM{'\b'}})
        SendMessageA(input, WM_CHAR, c, 0);
    // The box went through "o" and "ok" before the backspace took the last character off again.
    EXPECT_EQ(GetWindowTextByMessage(input), u"o");
}

TEST(StandIn, ADoubleClickOnAPersonOpensTheMemberWindowWhoseCheckBoxToggles)
{
    test::RunAtEveryLatency(
        [](ClientHarness& harness) {
            const HWND people = FindWindowExA(Child("Lobby"), nullptr, "_AOL_Listbox", nullptr);
            // Row 1 is Guest2, since rows count from 0. The selection also serves the second
            // double-click further down, which does not set it again.
            SendMessageA(people, LB_SETCURSEL, 1, 0);
            PostMessageA(people, WM_LBUTTONDBLCLK, 0, 0);
            EXPECT_TRUE(WaitUntil([] { return Child("Guest2") != nullptr; }));
            const HWND member = Child("Guest2");
            for (const char* className : {"_AOL_Checkbox", "_AOL_Static", "_AOL_Glyph"})
                EXPECT_TRUE(FindWindowExA(member, nullptr, className, nullptr)) << className;
            EXPECT_TRUE(NthChild(member, "_AOL_Icon", 2));
            const HWND box = FindWindowExA(member, nullptr, "_AOL_Checkbox", nullptr);
            EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
            // A click is the button going down and coming up. Both are posted, so the state is
            // waited for and not read at once.
            PostMessageA(box, WM_LBUTTONDOWN, 0, 0);
            PostMessageA(box, WM_LBUTTONUP, 0, 0);
            EXPECT_TRUE(
                WaitUntil([box] { return SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }));
            EXPECT_TRUE(harness.World().IsIgnored("Guest2"));  // the box is "Ignore Member"
            PostClose(member);
            // The old window must be gone before the next double-click; otherwise the wait for the
            // reopened one would be met by the window that is closing.
            EXPECT_TRUE(WaitUntil([] { return Child("Guest2") == nullptr; }));
            // Opened again, the member window shows the member ignored.
            PostMessageA(people, WM_LBUTTONDBLCLK, 0, 0);
            EXPECT_TRUE(WaitUntil([] { return Child("Guest2") != nullptr; }));
            EXPECT_EQ(
                SendMessageA(FindWindowExA(Child("Guest2"), nullptr, "_AOL_Checkbox", nullptr),
                             BM_GETCHECK, 0, 0),
                BST_CHECKED);
            return harness.WindowTree();
        },
        World().SignedOnAs("Velkor").InRoom("Lobby", {"Guest1", "Guest2"}));
}

TEST(StandIn, RoomLinksEnterTheRoomAndAFullRoomAnswersWithTheMessageBox)
{
    test::RunAtEveryLatency(
        [](ClientHarness& harness) {
            // This link and the one below differ in the number before "-2-", and both have to be
            // taken as links to a room.
            TypeKeyword("aol://2719:61-2-Lobby");
            EXPECT_TRUE(WaitUntil([] { return Child("Lobby") != nullptr; }));
            EXPECT_EQ(Child("Town Square"), nullptr);  // the room's window shows the new room
            EXPECT_EQ(harness.World().CurrentRoom()->name, "Lobby");

            // Typed in lower case, this must still match "Packed", where A and B take up both of
            // its two places.
            TypeKeyword("aol://2719:2-2-packed");
            EXPECT_TRUE(
                WaitUntil([] { return FindWindowA("#32770", "America Online") != nullptr; }));
            const HWND box = FindWindowA("#32770", "America Online");
            const HWND text = NthChild(box, "Static", 2);
            EXPECT_EQ(GetWindowTextByMessage(text), u"The room you requested is full.");
            PressSpace(FindWindowExA(box, nullptr, "Button", "OK"));
            // Looked up without a wait, so PressSpace has to have dismissed the box by the time it
            // returns.
            EXPECT_EQ(FindWindowA("#32770", nullptr), nullptr);
            EXPECT_EQ(harness.World().CurrentRoom()->name, "Lobby");

            TypeKeyword("news");
            // This keyword has no window to look for, so the world's record is what shows that it
            // arrived.
            EXPECT_TRUE(
                WaitUntil([&] { return harness.World().KeywordsVisited() == Names{"news"}; }));
            return harness.WindowTree();
        },
        DefaultWorld().WithRoom("Packed", {"A", "B"}, 2));
}

TEST(StandIn, TheImLinkOpensSendInstantMessageWhichSendsOrRefuses)
{
    test::RunAtEveryLatency(
        [](ClientHarness& harness) {
            // The member who is offline comes second, so the message box and the window left open
            // by the refusal are still there to be examined after the loop.
            for (const char* to : {"Guest1", "Away"}) {
                TypeKeyword(std::string("aol://9293:") + to);
                EXPECT_TRUE(WaitUntil([] { return Child("Send Instant Message") != nullptr; }))
                    << to;
                const HWND window = Child("Send Instant Message");
                SetWindowTextByMessage(FindWindowExA(window, nullptr, "RICHCNTL", nullptr),
                                       u"hi there");
                // The ninth icon sends the message; the lists checked below show its effect.
                ClickWindow(NthChild(window, "_AOL_Icon", 9));
            }
            // Only the message to Guest1 is listed: a refused message is not recorded as sent.
            EXPECT_EQ(harness.World().InstantMessagesSent(),
                      (std::vector<standin::InstantMessage>{{"Guest1", "hi there"}}));
            const HWND box = FindWindowA("#32770", "America Online");
            EXPECT_TRUE(box);
            EXPECT_EQ(GetWindowTextByMessage(NthChild(box, "Static", 2)),
                      u"Away is not currently signed on or is not accepting Instant Messages.");
            EXPECT_TRUE(Child("Send Instant Message"));  // the refused one stays open
            return harness.WindowTree();
        },
        DefaultWorld().WithMember("Away", standin::MemberIs::Offline));
}

TEST(StandIn, AnIncomingInstantMessageOpensItsConversation)
{
    ClientHarness harness;
    harness.FromOutside([](World& world) { world.DeliverInstantMessage("Guest1", "hello"); });
    const HWND window = Child(">Instant Message From: Guest1");
    EXPECT_TRUE(window);
    // Conversation text differs from the room's: there is a blank after the tab, and each line,
    // the last included, ends in a lone CR.
    EXPECT_EQ(GetWindowTextByMessage(FindWindowExA(window, nullptr, "RICHCNTL", nullptr)),
              u"Guest1:\t hello\r");
    // The first control of this class holds the conversation and the second takes the reply.
    const HWND reply = NthChild(window, "RICHCNTL", 2);
    SetWindowTextByMessage(reply, u"hi!");
    ClickWindow(NthChild(window, "_AOL_Icon", 9));
    // The reply is added to the same window under the user's name, in the same form as the
    // incoming line.
    EXPECT_EQ(GetWindowTextByMessage(FindWindowExA(window, nullptr, "RICHCNTL", nullptr)),
              u"Guest1:\t hello\rVelkor:\t hi!\r");
    EXPECT_EQ(harness.World().InstantMessagesSent(),
              (std::vector<standin::InstantMessage>{{"Guest1", "hi!"}}));
}

TEST(StandIn, MailToARefusedRecipientOpensErrorAndClosingTheUnsentMailAsks)
{
    test::RunAtEveryLatency(
        [](ClientHarness& harness) {
            // Icon 2 opens the mail window directly, with no popup menu in between.
            PostMessageA(NthChild(Toolbar(), "_AOL_Icon", 2), WM_LBUTTONDOWN, 0, 0);
            PostMessageA(NthChild(Toolbar(), "_AOL_Icon", 2), WM_LBUTTONUP, 0, 0);
            EXPECT_TRUE(WaitUntil([] { return Child("Write Mail") != nullptr; }));
            const HWND mail = Child("Write Mail");
            EXPECT_TRUE(FindWindowExA(mail, nullptr, "_AOL_Static", "Send Now"));
            EXPECT_TRUE(FindWindowExA(mail, nullptr, "_AOL_Fontcombo", nullptr));
            // One recipient is invalid and one is good, so the test also shows what becomes of the
            // good one.
            SetWindowTextByMessage(NthChild(mail, "_AOL_Edit", 1), u"*, Guest1");
            SetWindowTextByMessage(NthChild(mail, "_AOL_Edit", 3), u"You alive?");
            ClickWindow(NthChild(mail, "_AOL_Icon", 14));
            const HWND error = Child("Error");
            EXPECT_TRUE(error);
            EXPECT_EQ(GetWindowTextByMessage(FindWindowExA(error, nullptr, "_AOL_View", nullptr)),
                      u"The following recipients could not be sent this mail:\r\n\r\n* - Not a "
                      u"valid screen name");
            // Guest1 could have received the mail, but a single refused recipient holds back the
            // whole of it.
            EXPECT_TRUE(harness.World().MailSent().empty());

            PostClose(mail);
            // Waits for the button itself, not just the box, so that the key press below has a
            // target. The ampersand is part of the button's text and must be in the search string.
            EXPECT_TRUE(WaitUntil([] {
                return FindWindowExA(FindWindowA("#32770", "America Online"), nullptr, "Button",
                                     "&No") != nullptr;
            }));
            // The question only holds the close back, so the mail window has to stay until it is
            // answered.
            EXPECT_TRUE(Child("Write Mail"));
            PressSpace(
                FindWindowExA(FindWindowA("#32770", "America Online"), nullptr, "Button", "&No"));
            EXPECT_EQ(Child("Write Mail"), nullptr);
            return harness.WindowTree();
        },
        DefaultWorld());
}

TEST(StandIn, TheMailboxListsThePagesAndItsSeventhIconDeletes)
{
    const std::vector<standin::Mail> page1 = {{"1/1", "A", "one", ""}, {"1/2", "B", "two", ""}};
    ClientHarness harness(DefaultWorld().WithMail(standin::MailList::Page1, page1));
    SendMessageA(Main(), WM_COMMAND, 301, 0);  // Mail > Read Mail
    EXPECT_TRUE(WaitUntil([] { return Child("Velkor's Online Mailbox") != nullptr; }));
    const HWND mailbox = Child("Velkor's Online Mailbox");
    const HWND tabs = FindWindowExA(mailbox, nullptr, "_AOL_TabControl", nullptr);
    // The tree is a child of the tab page, two levels below the mailbox. FindWindowExA looks at
    // direct children only, so each level needs its own search.
    const HWND tree =
        FindWindowExA(NthChild(tabs, "_AOL_TabPage", 1), nullptr, "_AOL_Tree", nullptr);
    EXPECT_TRUE(NthChild(tabs, "_AOL_TabPage", 3));
    // A row shows the date, sender and subject of a mail with tabs between them.
    EXPECT_EQ(GetListItemTextByMessage(tree), u"1/1\tA\tone");
    SendMessageA(tree, LB_SETCURSEL, 0, 0);
    ClickWindow(NthChild(mailbox, "_AOL_Icon", 7));
    // One of the two mails is left, and the check below shows that the one removed was the
    // selected first row.
    EXPECT_EQ(SendMessageA(tree, LB_GETCOUNT, 0, 0), 1);
    EXPECT_EQ(harness.World().MailDeleted(), std::vector<standin::Mail>{page1[0]});
    EXPECT_EQ(harness.World().CommandsRun(), std::vector<unsigned>{301});
}

TEST(StandIn, AToolbarIconOpensItsPopupMenuWhoseEntryOpensItsWindow)
{
    test::RunAtEveryLatency(
        [](ClientHarness& harness) {
            PostMessageA(NthChild(Toolbar(), "_AOL_Icon", 6), WM_LBUTTONDOWN, 0, 0);
            PostMessageA(NthChild(Toolbar(), "_AOL_Icon", 6), WM_LBUTTONUP, 0, 0);
            // Waits for a visible menu and not for any window of the class, since a world may hold
            // a hidden one. While there is none the handle is null, which counts as not visible,
            // so the wait goes on.
            EXPECT_TRUE(
                WaitUntil([] { return IsWindowVisible(FindWindowA("#32768", nullptr)) != 0; }));
            const HWND popup = FindWindowA("#32768", nullptr);
            // The first press of Down lands on the first entry, so three presses reach the third,
            // index 2 in ToolbarMenu(6), and Return opens it.
            for (WPARAM key : {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}) {
                PostMessageA(popup, WM_KEYDOWN, key, 0);
                PostMessageA(popup, WM_KEYUP, key, 0);
            }
            EXPECT_TRUE(WaitUntil([] { return Child("Preferences") != nullptr; }));
            for (const char* caption : {"General", "Mail", "Font", "Marketing"})
                EXPECT_TRUE(FindWindowExA(Child("Preferences"), nullptr, "_AOL_Static", caption))
                    << caption;
            ClickWindow(NthChild(Child("Preferences"), "_AOL_Icon", 3));
            ClickWindow(NthChild(Child("Preferences"), "_AOL_Icon", 3));  // one at a time
            const HWND modal = FindWindowA("_AOL_Modal", "Mail Preferences");
            EXPECT_TRUE(modal);
            // The icon was clicked twice, so one entry shows that the second click opened no
            // second window.
            EXPECT_EQ(std::ranges::count(harness.World().OpenWindows(), "Mail Preferences"), 1);
            EXPECT_TRUE(NthChild(modal, "_AOL_Checkbox", 6));
            // Any state but zero checks the box, and -1 is such a state.
            SendMessageA(NthChild(modal, "_AOL_Checkbox", 2), BM_SETCHECK, static_cast<WPARAM>(-1),
                         0);
            EXPECT_TRUE(harness.World().MailPreference(2));
            return harness.WindowTree();
        },
        DefaultWorld());
}

}  // namespace
}  // namespace velkor
