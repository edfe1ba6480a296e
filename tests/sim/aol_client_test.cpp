// What the simulated client does when its controls are used.
#include "sim/aol_client.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/kernel32.h"
#include "platform/user32.h"
#include "platform/win_constants.h"
#include "sim/reactions.h"
#include "tests/support/client_harness.h"

namespace velkor {
namespace {

using sim::AolChild;
using sim::Control;
using testing::ClientHarness;

// Checks how the simulated client reacts to the messages an automation sends it: text and keys in
// input boxes, list box messages, clicks, menus and message boxes. Each test describes the
// client's windows as a layout, builds a ClientHarness from it, finds the controls through the
// ordinary window calls and then asks the client or a captured variable what happened. Sent
// messages are answered at once, while posted ones wait for a later call, which gives the client
// its turn. Handlers capture local variables by reference, so those are declared before the
// harness.
HWND Mdi() { return FindWindowExA(FindWindowA("AOL Frame25", nullptr), nullptr, "MDIClient", nullptr); }
// Searches anew on each call, so the answer reflects the windows open at that moment; null means
// no such child is open.
HWND Child(const char* caption) { return FindWindowExA(Mdi(), nullptr, "AOL Child", caption); }

// Has to be sent: the message carries a pointer to the caller's string, which is valid just until
// the call returns.
LRESULT SendText(HWND window, const std::string& text)
{
    return SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// Both halves are needed, since a release without a press before it does nothing.
void Click(HWND window)
{
    SendMessageA(window, WM_LBUTTONDOWN, 0, 0);
    SendMessageA(window, WM_LBUTTONUP, 0, 0);
}

TEST(AolClient, DefaultClientIsSignedOnWithOneChatRoom)
{
    ClientHarness harness(sim::SignedOnClient("Velkor", "Lobby 3", {"Guest1"}));
    EXPECT_TRUE(Child("Welcome, Velkor!"));
    const HWND room = Child("Lobby 3");
    ASSERT_TRUE(room);
    EXPECT_EQ(harness.Client().ChatRoom(), room);
    for (const char* className : {"RICHCNTL", "_AOL_Listbox", "_AOL_Icon", "_AOL_Static"})
        EXPECT_TRUE(FindWindowExA(room, nullptr, className, nullptr)) << className;
    // Reads from the inside out: main window, "AOL Toolbar", "_AOL_Toolbar", combo box and, inside
    // that, its edit.
    const HWND keywordBox = FindWindowExA(
        FindWindowExA(FindWindowExA(FindWindowExA(FindWindowA("AOL Frame25", nullptr), nullptr,
                                                  "AOL Toolbar", nullptr),
                                    nullptr, "_AOL_Toolbar", nullptr),
                      nullptr, "_AOL_Combobox", nullptr),
        nullptr, "Edit", nullptr);
    EXPECT_TRUE(keywordBox);
    // Two people: the user, who is in the room as well, and Guest1.
    EXPECT_EQ(SendMessageA(FindWindowExA(room, nullptr, "_AOL_Listbox", nullptr), LB_GETCOUNT, 0, 0), 2);
}

TEST(AolClient, EnterInTheInputBoxSendsTheLineToTheRoom)
{
    ClientHarness harness(sim::SignedOnClient("Velkor"));
    const HWND room = harness.Client().ChatRoom();
    const HWND transcript = FindWindowExA(room, nullptr, "RICHCNTL", nullptr);
    // The room's two text boxes share a class. Passing the transcript as the child to search after
    // yields the second one, the input box.
    const HWND input = FindWindowExA(room, transcript, "RICHCNTL", nullptr);
    harness.Client().AppendChatLine("Guest1", "hello");
    EXPECT_EQ(harness.Client().TranscriptVersion(), 1u);

    // Sets the box without sending the line; Enter does that. The markup must arrive as typed, and
    // the byte B7 must come back from ChatLines() as U+00B7.
    SendText(input, "<b>hi</b> \xB7");
    SendMessageA(input, WM_CHAR, 13, 0);
    SendMessageA(input, WM_CHAR, 13, 0);  // an empty box sends nothing
    EXPECT_EQ(harness.Client().TextOf(input), "");
    EXPECT_EQ(harness.Client().TextOf(transcript), "Guest1:\thello\r\nVelkor:\t<b>hi</b> \xB7");
    EXPECT_EQ(harness.Client().ChatLines(),
              (std::vector<Text>{u"Guest1:\thello", u"Velkor:\t<b>hi</b> \u00B7"}));
    // One version for the appended line and one for the sent line; the Enter in the empty box
    // added none.
    EXPECT_EQ(harness.Client().TranscriptVersion(), 2u);

    SendMessageA(input, WM_CHAR, 'o', 0);
    SendMessageA(input, WM_CHAR, 'k', 0);
    // Character 8 is a backspace, so "ok" shrinks to "o".
    SendMessageA(input, WM_CHAR, 8, 0);
    EXPECT_EQ(harness.Client().TextOf(input), "o");
}

TEST(AolClient, EachRoomsInputBoxSendsToThatRoomsTranscript)
{
    // The mail window has two text boxes and a list, much like a room, to show that those alone do
    // not make a window the chat room.
    const sim::ClientLayout layout = sim::Layout(
        "Velkor", {sim::MainWindow({AolChild("Mail", {Control("RICHCNTL"), Control("RICHCNTL"),
                                                      Control("_AOL_Listbox")}),
                                    sim::ChatRoom("Lobby", {}), sim::ChatRoom("Other", {})})});
    ClientHarness harness(layout);
    EXPECT_EQ(harness.Client().ChatRoom(), Child("Lobby"));  // the mail window holds no icon or static

    const HWND other = Child("Other");
    const HWND input = FindWindowExA(other, FindWindowExA(other, nullptr, "RICHCNTL", nullptr), "RICHCNTL", nullptr);
    SendText(input, "hi");
    SendMessageA(input, WM_CHAR, 13, 0);
    EXPECT_EQ(harness.Client().TextOf(FindWindowExA(other, nullptr, "RICHCNTL", nullptr)), "Velkor:\thi");
    // The line must not leak into the first text box of either other window.
    for (const char* caption : {"Mail", "Lobby"})
        EXPECT_EQ(harness.Client().TextOf(FindWindowExA(Child(caption), nullptr, "RICHCNTL", nullptr)), "")
            << caption;
}

TEST(AolClient, PeopleListRecordsHoldTheNamesInClientMemory)
{
    sim::WindowSpec list = Control("_AOL_Listbox");
    // The second name fills all 16 characters that are read. The third item carries a bare number
    // as its item data in place of a record's address.
    list.items = {sim::Person("Guest1"), sim::Person("SixteenCharsLong"), sim::Item("ghost", 0x7000)};
    const sim::ClientLayout layout = sim::Layout("Velkor", {sim::MainWindow({sim::AolChild("Room", {list})})});
    ClientHarness harness(layout);
    const HWND people = FindWindowExA(Child("Room"), nullptr, "_AOL_Listbox", nullptr);
    DWORD process = 0;
    GetWindowThreadProcessId(people, &process);
    // The read right is what lets ReadProcessMemory use this handle.
    const HANDLE handle = OpenProcess(STANDARD_RIGHTS_REQUIRED | PROCESS_VM_READ, 0, process);

    // Follows two steps in the client's memory: the item data is the address of an entry, the four
    // bytes at entry + 24 are the address of a block, and the name starts 6 bytes into that block.
    // For "ghost" the read at 0x7000 + 24 fails and leaves block at 0, the read at 6 fails too,
    // and the name stays empty.
    auto nameOf = [&](WPARAM index) {
        const auto entry = static_cast<std::uintptr_t>(SendMessageA(people, LB_GETITEMDATA, index, 0));
        std::uint32_t block = 0;
        ReadProcessMemory(handle, reinterpret_cast<const void*>(entry + 24), &block, 4, nullptr);
        // One byte more than is read, so that a name of 16 characters still ends in a zero.
        std::array<char, 17> name{};
        ReadProcessMemory(handle, reinterpret_cast<const void*>(std::uintptr_t{block} + 6), name.data(), 16, nullptr);
        return std::string(name.data());
    };
    EXPECT_EQ(nameOf(0), "Guest1");
    EXPECT_EQ(nameOf(1), "SixteenCharsLong");
    EXPECT_EQ(nameOf(2), "");  // its item data leads nowhere
    EXPECT_EQ(SendMessageA(people, LB_GETITEMDATA, 2, 0), 0x7000);
    EXPECT_EQ(SendMessageA(people, LB_GETITEMDATA, 3, 0), LB_ERR);
    CloseHandle(handle);
}

TEST(AolClient, ListsAnswerTheListBoxMessages)
{
    sim::WindowSpec tree = Control("_AOL_Tree");
    tree.items = {sim::Item("a\tb\tc"), sim::Item("second")};
    int opened = -1;
    // Records which item was selected when Enter reached the list; -1 means it has not arrived.
    tree.onEnter = [&](sim::AolClient& client, HWND list) { opened = client.Selection(list); };
    const sim::ClientLayout layout = sim::Layout("Velkor", {sim::MainWindow({sim::AolChild("Mail", {tree})})});
    ClientHarness harness(layout);
    const HWND list = FindWindowExA(Child("Mail"), nullptr, "_AOL_Tree", nullptr);

    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 2);
    // Two tabs and three letters; the closing zero is not counted.
    EXPECT_EQ(SendMessageA(list, LB_GETTEXTLEN, 0, 0), 5);
    EXPECT_EQ(SendMessageA(list, LB_GETTEXTLEN, 2, 0), LB_ERR);
    std::array<char, 6> buffer;
    // Filled with a visible character, so the zero in the sixth place must have been written by
    // the list.
    buffer.fill('x');
    EXPECT_EQ(SendMessageA(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(buffer.data())), 5);
    EXPECT_EQ(std::string(buffer.data(), 6), std::string("a\tb\tc\0", 6));
    EXPECT_EQ(SendMessageA(list, LB_SETCURSEL, 1, 0), 1);
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 1);
    // An index past the end is refused and also clears the selection, as the next check shows.
    EXPECT_EQ(SendMessageA(list, LB_SETCURSEL, 5, 0), LB_ERR);
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), -1);

    // Selects again, because the refused index left nothing selected.
    SendMessageA(list, LB_SETCURSEL, 1, 0);
    PostMessageA(list, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(opened, -1);  // posted: not yet handled
    // Its result does not matter: the call gives the client a turn, in which it handles the posted
    // key.
    GetWindowTextLengthA(list);
    EXPECT_EQ(opened, 1);
    // The answer is the number of items left.
    EXPECT_EQ(SendMessageA(list, LB_DELETESTRING, 0, 0), 1);
    EXPECT_EQ(harness.Client().ItemTexts(list), std::vector<std::string>{"second"});
    EXPECT_EQ(harness.Client().Selection(list), 0);  // the selected item moved up
}

TEST(AolClient, ButtonsPressOnAClickOrASpacePressAndCheckBoxesToggle)
{
    int presses = 0;
    sim::WindowSpec icon = Control("_AOL_Icon");
    icon.onPress = [&](sim::AolClient&, HWND) { ++presses; };
    sim::WindowSpec box = Control("_AOL_Checkbox");
    box.checked = true;
    const sim::ClientLayout layout = sim::Layout("Velkor", {sim::MainWindow({sim::AolChild("Prefs", {icon, box})})});
    ClientHarness harness(layout);
    const HWND iconWindow = FindWindowExA(Child("Prefs"), nullptr, "_aol_icon", nullptr);
    const HWND boxWindow = FindWindowExA(Child("Prefs"), nullptr, "_AOL_Checkbox", nullptr);

    Click(iconWindow);
    SendMessageA(iconWindow, WM_KEYDOWN, VK_SPACE, 0);
    SendMessageA(iconWindow, WM_KEYUP, VK_SPACE, 0);
    SendMessageA(iconWindow, WM_LBUTTONUP, 0, 0);  // a release without a press does nothing
    // One press from the click and one from the space key.
    EXPECT_EQ(presses, 2);

    EXPECT_EQ(SendMessageA(boxWindow, BM_GETCHECK, 0, 0), 1);
    Click(boxWindow);
    EXPECT_EQ(SendMessageA(boxWindow, BM_GETCHECK, 0, 0), 0);
    // A value other than zero counts as checked, and the box then reports plain 1.
    SendMessageA(boxWindow, BM_SETCHECK, static_cast<WPARAM>(-1), 0);
    EXPECT_EQ(SendMessageA(boxWindow, BM_GETCHECK, 0, 0), 1);
}

TEST(AolClient, MessageBoxButtonsCloseTheBox)
{
    sim::ClientLayout layout = sim::SignedOnClient("Velkor");
    layout.windows.push_back(sim::MessageBox("Velkor is not online.", {"OK", "&No"}));
    ClientHarness harness(layout);
    const HWND box = FindWindowA("#32770", "America Online");
    ASSERT_TRUE(box);
    // The box holds two "Static" children, and the message is in the second.
    const HWND text = FindWindowExA(box, FindWindowExA(box, nullptr, "Static", nullptr), "Static", nullptr);
    EXPECT_EQ(harness.Client().TextOf(text), "Velkor is not online.");
    const HWND no = FindWindowExA(box, nullptr, "Button", "&No");
    SendMessageA(no, WM_KEYDOWN, VK_SPACE, 0);
    SendMessageA(no, WM_KEYUP, VK_SPACE, 0);
    EXPECT_EQ(FindWindowA("#32770", nullptr), nullptr);
}

TEST(AolClient, OpensWindowsOnItsTurnAfterItsLatency)
{
    sim::ClientLayout layout = sim::SignedOnClient("Velkor");
    sim::WindowSpec icon = Control("_AOL_Icon");
    icon.onPress = sim::OpenWindow(sim::AolChild("Write Mail", {Control("_AOL_Edit")}));
    // The path runs from the main window through "AOL Toolbar" and "_AOL_Toolbar" to the first
    // child there.
    layout.windows[0].children[0].children[0].children[0] = icon;  // the first toolbar icon
    ClientHarness harness(layout);
    harness.Client().SetLatency(0.003);
    const HWND toolbar = FindWindowExA(FindWindowExA(FindWindowA("AOL Frame25", nullptr), nullptr, "AOL Toolbar", nullptr),
                                       nullptr, "_AOL_Toolbar", nullptr);
    const HWND mdi = Mdi();
    const HWND first = FindWindowExA(toolbar, nullptr, "_AOL_Icon", nullptr);
    // Read before the click, so the time of the click's own two calls is part of the measured
    // delay.
    const double clickedAt = harness.Clock().Now();
    Click(first);
    int lookups = 1;
    // Each lookup moves the clock on, so the loop reaches the latency without handling events; the
    // limit keeps a window that never opens from hanging the test.
    while (!FindWindowExA(mdi, nullptr, "AOL Child", "Write Mail"))
        ASSERT_LT(++lookups, 1000);
    // The window opens at the first call once the latency has passed since the click.
    const double openedAfter = harness.Clock().Now() - clickedAt;
    EXPECT_GE(openedAfter, 0.003);
    EXPECT_LT(openedAfter, 0.003 + 4 * sim::WindowSystem::kCallSeconds);
}

TEST(AolClient, PopupMenusMoveByKeysAndRunTheChosenCommand)
{
    std::vector<UINT> ran;
    sim::ClientLayout layout = sim::SignedOnClient("Velkor");
    // The id is captured by value, as each handler must keep its own; the list is shared by
    // reference.
    for (UINT id : {1u, 2u, 3u, 31u, 32u})
        layout.commands[id] = [&ran, id](sim::AolClient&, HWND) { ran.push_back(id); };
    // "More" has no command of its own: its id is 0 and it holds a submenu.
    const std::vector<sim::MenuEntry> entries = {
        {"One", 1, {}}, {"Two", 2, {}}, {"More", 0, {{"Sub one", 31, {}}, {"Sub two", 32, {}}}}};
    struct Case {
        std::vector<WPARAM> keys;
        std::vector<UINT> ran;
    };
    // Nothing is highlighted at first, so Down goes to "One" and Up to "More". Right enters the
    // submenu at its first item, and Left returns to "More". In the fifth case the path is More,
    // Sub one, Sub two, More, Two, which runs command 2.
    const Case cases[] = {
        {{VK_DOWN, VK_DOWN, VK_RETURN}, {2}},
        {{VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}, {1}},  // wraps around
        {{VK_UP, VK_RIGHT, VK_RETURN}, {31}},
        {{VK_UP, VK_UP, VK_RETURN}, {2}},
        {{VK_UP, VK_RIGHT, VK_DOWN, VK_LEFT, VK_UP, VK_RETURN}, {2}},
        {{VK_RETURN, VK_ESCAPE}, {}},  // Enter with nothing highlighted chooses nothing
    };
    for (const Case& c : cases) {
        // A new client for each case, so no menu or highlight carries over; the list of commands
        // is shared and must be cleared by hand.
        ClientHarness harness(layout);
        ran.clear();
        harness.Client().ShowPopupMenu(entries);
        const HWND popup = FindWindowA("#32768", nullptr);
        ASSERT_TRUE(popup);
        EXPECT_EQ(IsWindowVisible(popup), 1);
        for (WPARAM key : c.keys) {
            PostMessageA(popup, WM_KEYDOWN, key, 0);
            PostMessageA(popup, WM_KEYUP, key, 0);
        }
        FindWindowA("#32768", nullptr);  // one more turn handles the last key
        EXPECT_EQ(ran, c.ran);
        EXPECT_EQ(FindWindowA("#32768", nullptr), nullptr);
    }
}

TEST(AolClient, MenuCommandsRunFromTheMainWindow)
{
    sim::ClientLayout layout = sim::SignedOnClient("Velkor");
    layout.menuBar = {{"&Mail", 0, {{"Read &Mail", 201, {}}}}};
    int ran = 0;
    layout.commands[201] = [&](sim::AolClient&, HWND) { ++ran; };
    ClientHarness harness(layout);
    SendMessageA(FindWindowA("AOL Frame25", nullptr), WM_COMMAND, 201, 0);
    SendMessageA(FindWindowA("AOL Frame25", nullptr), WM_COMMAND, 999, 0);
    // Command 999 has no handler and is passed over, so the count comes from 201 alone.
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace velkor
