// The contract of the simulated window system, as the automation sees it through platform/.
#include "sim/window_system.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/do_events.h"
#include "platform/kernel32.h"
#include "platform/user32.h"
#include "platform/wait.h"
#include "platform/win_constants.h"
#include "tests/support/client_harness.h"
#include "tests/support/message_log.h"

namespace velkor {
namespace {

using sim::Delivery;
using test::ClientHarness;
using test::LoggedMessage;
using test::MessagesTo;

// Pins down how the simulated window system behaves behind the Win32 calls: lookup order, sent and
// posted messages, time, memory, menus, and whole programs run as simulated processes. The early
// tests put a standing world behind a ClientHarness and watch the client's controls and the
// message record. The later ones start with no client and run a small program whose window
// procedures write what they see into a Program struct. Time is the harness's clock, which moves
// on with calls and event passes, so delays are checked exactly or within narrow bounds.
standin::WindowShape BuddyListShape()
{
    return {
        "AOL Child",
        "Buddy List",
        {{"_AOL_Checkbox", "", {}, {}}, {"RICHCNTL", "one", {}, {}}, {"RICHCNTL", "two", {}, {}}},
        {}};
}

// The Welcome window, then the "Buddy List" with a check box and two text boxes.
standin::World TwoChildren()
{
    // The "Buddy List" is added last and is therefore the newest child, the one a lookup by class
    // alone finds first.
    return standin::World().SignedOnAs("Velkor").WithWindow(BuddyListShape());
}

HWND Main() { return FindWindowA("AOL Frame25", nullptr); }
HWND Mdi() { return FindWindowExA(Main(), nullptr, "MDIClient", nullptr); }
HWND BuddyList() { return FindWindowExA(Mdi(), nullptr, "AOL Child", "Buddy List"); }

// Reads the window's caption, not what a control holds; at most 63 characters fit beside the
// closing zero.
std::string Caption(HWND window)
{
    std::array<char, 64> buffer{};
    GetWindowTextA(window, buffer.data(), static_cast<int>(buffer.size()));
    return buffer.data();
}

TEST(WindowSystem, FindsClassesAndWholeCaptionsInAnyCase)
{
    ClientHarness harness(TwoChildren());
    const HWND welcome = FindWindowExA(Mdi(), nullptr, "AOL Child", "Welcome, Velkor!");
    ASSERT_TRUE(welcome);
    struct Case {
        const char* className;
        const char* caption;
        HWND expected;
    };
    // A null class or caption matches anything. A caption must match in full: one missing "!" or
    // one extra space at the end finds nothing, while case does not matter.
    const Case cases[] = {
        {"AOL Child", "Welcome, Velkor!", welcome}, {"aol child", "Welcome, Velkor!", welcome},
        {"AOL CHILD", nullptr, BuddyList()},  // the newest first
        {nullptr, "Welcome, Velkor!", welcome},     {"AOL Child", "Welcome, Velkor", nullptr},
        {"AOL Child", "welcome, VELKOR!", welcome}, {"AOL Child", "Welcome, Velkor! ", nullptr},
        {"AOL Child2", nullptr, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindWindowExA(Mdi(), nullptr, c.className, c.caption), c.expected)
            << (c.className ? c.className : "(any)") << " / " << (c.caption ? c.caption : "(any)");
    EXPECT_EQ(FindWindowA("aol frame25", nullptr), Main());
    EXPECT_EQ(FindWindowExA(Main(), nullptr, "MDICLIENT", nullptr), Mdi());
}

TEST(WindowSystem, WalksToTheNthChildInCreationOrder)
{
    ClientHarness harness(TwoChildren());
    const HWND toolbar = FindWindowExA(FindWindowExA(Main(), nullptr, "AOL Toolbar", nullptr),
                                       nullptr, "_AOL_Toolbar", nullptr);
    // Taken from the simulation directly, as the order the lookups below must follow.
    const auto& children = harness.Windows().Children(toolbar);
    HWND icon = nullptr;
    for (int n = 1; n <= 12; ++n) {
        // Each icon found is the child to search after in the next round, so round n reaches the
        // nth icon.
        icon = FindWindowExA(toolbar, icon, "_AOL_Icon", nullptr);
        EXPECT_EQ(icon, children[static_cast<size_t>(n - 1)]) << n;
    }
    EXPECT_EQ(FindWindowExA(toolbar, icon, "_AOL_Icon", nullptr), nullptr);  // no 13th

    const HWND first = FindWindowExA(BuddyList(), nullptr, "RICHCNTL", nullptr);
    EXPECT_EQ(harness.TextOf(first), "one");
    EXPECT_EQ(harness.TextOf(FindWindowExA(BuddyList(), first, "RICHCNTL", nullptr)), "two");
    // A child-after that is no child of the parent finds nothing.
    EXPECT_EQ(FindWindowExA(BuddyList(), icon, "RICHCNTL", nullptr), nullptr);
}

TEST(WindowSystem, ParentZeroAndMissingWindowsFindNothing)
{
    ClientHarness harness(TwoChildren());
    // With both parent and child-after null this finds nothing, although FindWindowA finds the
    // same window by its class.
    EXPECT_EQ(FindWindowExA(nullptr, nullptr, "AOL Frame25", nullptr), nullptr);
    EXPECT_EQ(FindWindowExA(nullptr, nullptr, "MDIClient", nullptr), nullptr);
    EXPECT_EQ(SendMessageA(nullptr, WM_GETTEXTLENGTH, 0, 0), 0);
    EXPECT_EQ(PostMessageA(nullptr, WM_CLOSE, 0, 0), 0);
    EXPECT_EQ(GetWindowTextLengthA(nullptr), 0);
    EXPECT_TRUE(harness.Windows().Record().empty());  // messages to no window are not recorded

    // A harness with no world has no client in it. While it lives, the window calls go to it and
    // not to the harness above.
    ClientHarness notRunning{std::nullopt};
    EXPECT_EQ(FindWindowA("AOL Frame25", nullptr), nullptr);
}

TEST(WindowSystem, HandlesSentMessagesBeforeThePostedOnesQueuedEarlier)
{
    ClientHarness harness(TwoChildren());
    const HWND box = FindWindowExA(BuddyList(), nullptr, "_AOL_Checkbox", nullptr);
    PostMessageA(box, WM_LBUTTONDOWN, 0, 0);
    PostMessageA(box, WM_LBUTTONUP, 0, 0);  // the client took the button-down at this call's start
    // Asks the harness and not the window, so that the question itself gives the client no turn.
    EXPECT_FALSE(harness.IsChecked(box));
    EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), 0);  // answered before the queued button-up
    EXPECT_TRUE(harness.IsChecked(box));                 // which came right after
    SendMessageA(box, BM_SETCHECK, 0, 0);
    EXPECT_FALSE(harness.IsChecked(box));

    // The record keeps the order in which messages were issued, not handled: BM_GETCHECK stands
    // after the button-up although it was answered first.
    const std::vector<LoggedMessage> expected = {
        {"_AOL_Checkbox", WM_LBUTTONDOWN, 0, 0, "", Delivery::Posted},
        {"_AOL_Checkbox", WM_LBUTTONUP, 0, 0, "", Delivery::Posted},
        {"_AOL_Checkbox", BM_GETCHECK, 0, 0, "", Delivery::Sent},
        {"_AOL_Checkbox", BM_SETCHECK, 0, 0, "", Delivery::Sent},
    };
    EXPECT_EQ(MessagesTo(harness.Windows(), box), expected);
}

TEST(WindowSystem, DoEventsGivesTheClientItsTurnThenRunsTheProgramsMessagesAndEvents)
{
    ClientHarness harness(TwoChildren());
    sim::WindowSystem& windows = harness.Windows();
    // The class belongs to the test program's own process, and its procedure leaves everything to
    // the default one, which destroys the window on WM_CLOSE.
    windows.RegisterClassA("ProgramForm", sim::WindowSystem::kProgramProcess,
                           [&windows](HWND w, UINT m, WPARAM wp, LPARAM lp) {
                               return windows.DefWindowProcA(w, m, wp, lp);
                           });
    const HWND form = windows.CreateWindowExA(0, "ProgramForm", "", WS_VISIBLE, 0, 0, 0, 0, nullptr,
                                              nullptr, sim::WindowSystem::kProgramProcess);
    // Goes into the program's own queue, which waits until the program handles events in
    // DoEvents().
    PostMessageA(form, WM_CLOSE, 0, 0);
    const HWND box = FindWindowExA(BuddyList(), nullptr, "_AOL_Checkbox", nullptr);
    ASSERT_TRUE(windows.IsWindow(form));  // the client's turns leave the program's queue alone
    PostMessageA(box, WM_LBUTTONDOWN, 0, 0);
    PostMessageA(box, WM_LBUTTONUP, 0, 0);  // still queued: the next turn handles it
    ASSERT_FALSE(harness.IsChecked(box));
    bool checked = false;
    bool formClosed = false;
    // Takes its readings from inside the event. If events ran before the client's turn or before
    // the program's messages, at least one of the two would still be false.
    harness.Events().Post([&] {
        checked = harness.IsChecked(box);
        formClosed = !windows.IsWindow(form);
    });
    DoEvents();
    EXPECT_TRUE(checked);
    EXPECT_TRUE(formClosed);
}

TEST(WindowSystem, LatencyDelaysPostedMessagesByThatTimeOnTheClock)
{
    // No latency, one far below a typical wait, and a long one: the same bounds must hold for all
    // three.
    for (double latency : {0.0, 0.0001, 0.05}) {
        ClientHarness harness(TwoChildren());
        harness.Windows().SetLatency(harness.ClientProcess(), latency);
        const HWND box = FindWindowExA(BuddyList(), nullptr, "_AOL_Checkbox", nullptr);
        const double postedAt = harness.TestClock().Now();
        PostMessageA(box, WM_LBUTTONDOWN, 0, 0);
        PostMessageA(box, WM_LBUTTONUP, 0, 0);
        // Every call lets time pass, so even a loop of lookups without events sees the click.
        int calls = 0;
        // Sending the question takes time on the clock and lets the client handle what is due, so
        // the loop moves forward by itself.
        while (SendMessageA(box, BM_GETCHECK, 0, 0) == 0)
            ASSERT_LT(++calls, 10000);
        const double seenAfter = harness.TestClock().Now() - postedAt;
        // The click may not show before the latency plus one call. For 0.05 s the window runs from
        // 0.05 s plus one call to 0.05 s plus four calls; the tiny extra covers rounding.
        EXPECT_GE(seenAfter, latency + sim::WindowSystem::kCallSeconds) << "latency " << latency;
        EXPECT_LE(seenAfter, latency + 4 * sim::WindowSystem::kCallSeconds + 1e-9)
            << "latency " << latency;
    }
}

TEST(WindowSystem, EveryCallAndEventPassCostsTime)
{
    ClientHarness harness(TwoChildren());
    const double start = harness.TestClock().Now();
    FindWindowA("AOL Frame25", nullptr);
    // One lookup costs exactly one call's time.
    EXPECT_NEAR(harness.TestClock().Now() - start, sim::WindowSystem::kCallSeconds, 1e-9);
    DoEvents();
    EXPECT_NEAR(harness.TestClock().Now() - start,
                sim::WindowSystem::kCallSeconds + sim::WindowSystem::kEventPassSeconds, 1e-9);
    // Replaces the standard cost of a pass and does not add to it: the total below holds one
    // standard pass from before and 5e-6 for the new one.
    harness.SetEventPassCost(5e-6);
    DoEvents();
    EXPECT_NEAR(harness.TestClock().Now() - start,
                sim::WindowSystem::kCallSeconds + sim::WindowSystem::kEventPassSeconds + 5e-6,
                1e-9);
}

TEST(WindowSystem, TextsCannotBePostedButAreSentAndRecorded)
{
    ClientHarness harness(TwoChildren());
    const HWND box = FindWindowExA(BuddyList(), nullptr, "RICHCNTL", nullptr);
    const std::string text = "\x85 hi \xA8";
    // The message carries a pointer to the sender's memory, so posting it is refused; the refused
    // attempt does not show in the record below.
    EXPECT_EQ(PostMessageA(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str())), 0);
    SendMessageA(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    // Room for three characters and the closing zero, so the text is cut after the "h".
    std::array<char, 4> small{};
    EXPECT_EQ(SendMessageA(box, WM_GETTEXT, small.size(), reinterpret_cast<LPARAM>(small.data())),
              3);
    EXPECT_STREQ(small.data(), "\x85 h");
    // The control still holds all six characters; the short buffer cut just the copy.
    EXPECT_EQ(SendMessageA(box, WM_GETTEXTLENGTH, 0, 0), 6);
    // Texts being set are recorded by content. For WM_GETTEXT the size is kept, while the buffer's
    // address is shown as 0.
    const std::vector<LoggedMessage> expected = {
        {"RICHCNTL", WM_SETTEXT, 0, 0, text, Delivery::Sent},
        {"RICHCNTL", WM_GETTEXT, 4, 0, "", Delivery::Sent},
        {"RICHCNTL", WM_GETTEXTLENGTH, 0, 0, "", Delivery::Sent},
    };
    EXPECT_EQ(MessagesTo(harness.Windows(), box), expected);
}

TEST(WindowSystem, ReadsClientMemoryOnlyInsideItsBlocks)
{
    ClientHarness harness(TwoChildren());
    sim::ProcessMemory& memory = harness.Windows().Memory(harness.ClientProcess());
    const sim::Address block = memory.Allocate(8);
    const std::uint8_t bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    ASSERT_TRUE(memory.Write(block, bytes));

    DWORD process = 0;
    EXPECT_NE(GetWindowThreadProcessId(BuddyList(), &process), 0u);
    EXPECT_EQ(process, harness.ClientProcess());
    EXPECT_EQ(OpenProcess(STANDARD_RIGHTS_REQUIRED, 0, process), nullptr);  // no read right
    const HANDLE handle = OpenProcess(STANDARD_RIGHTS_REQUIRED | PROCESS_VM_READ, 0, process);
    ASSERT_NE(handle, nullptr);

    struct Case {
        sim::Address address;
        size_t size;
        bool reads;
    };
    // A read succeeds when the whole range lies in the block: 4 bytes from block + 4 end exactly
    // at its edge, 4 bytes from block + 5 pass it by one. There are no partial reads.
    const Case cases[] = {
        {block, 8, true},
        {block + 4, 4, true},
        {block + 5, 4, false},
        {block - 1, 2, false},
        {0, 4, false},
        {0xFFFFFFFC, 8, false},
        {block + 1, SIZE_MAX, false},  // a size whose end wraps round reads nothing
    };
    for (const Case& c : cases) {
        std::array<std::uint8_t, 8> out;
        // The filler and the 99 below expose what a failed read does: the buffer stays untouched,
        // but the count is set to 0.
        out.fill(0xEE);
        SIZE_T read = 99;
        const auto* address = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(c.address));
        EXPECT_EQ(ReadProcessMemory(handle, address, out.data(), c.size, &read), c.reads ? 1 : 0)
            << std::hex << c.address;
        EXPECT_EQ(read, c.reads ? c.size : 0);
        // For block + 4 the first byte read must be bytes[4], which is 5.
        EXPECT_EQ(out[0], c.reads ? bytes[c.address - block] : 0xEE);
    }
    EXPECT_EQ(CloseHandle(handle), 1);
    std::uint8_t byte = 0;
    // The block is still there, but a closed handle no longer reads it.
    EXPECT_EQ(ReadProcessMemory(handle, reinterpret_cast<const void*>(std::uintptr_t{block}), &byte,
                                1, nullptr),
              0);
    // Closing the same handle a second time fails.
    EXPECT_EQ(CloseHandle(handle), 0);
}

TEST(WindowSystem, AWaitWithALimitReturnsWhenTheClientNeverAnswers)
{
    ClientHarness harness(TwoChildren());
    // Bounds the waits made while this object lives; without it, the wait for a menu that never
    // opens would not end.
    const ScopedWaitLimit limit(2.0);
    const double start = harness.TestClock().Now();
    EXPECT_FALSE(WaitUntil([] { return FindWindowA("#32768", nullptr) != nullptr; }));
    // The wait runs on the simulated clock; the tolerance leaves room for the last round of the
    // wait to overshoot the limit a little.
    EXPECT_NEAR(harness.TestClock().Now() - start, 2.0, 0.002);
}

TEST(WindowSystem, KeepsTheCursorOnTheScreen)
{
    ClientHarness harness(TwoChildren());
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
    POINT point;
    SetCursorPos(100, 200);
    GetCursorPos(&point);
    EXPECT_EQ(point.x, 100);
    EXPECT_EQ(point.y, 200);
    // A point far outside is pulled to the last pixel, which is one less than the screen's size:
    // 1023 and 767.
    SetCursorPos(1024 * 15, 768 * 15);
    GetCursorPos(&point);
    EXPECT_EQ(point.x, 1023);
    EXPECT_EQ(point.y, 767);
}

TEST(WindowSystem, ShowsAndHidesWindowsWithTheirChildren)
{
    ClientHarness harness(TwoChildren());
    const HWND box = FindWindowExA(BuddyList(), nullptr, "RICHCNTL", nullptr);
    EXPECT_EQ(IsWindowVisible(box), 1);
    // ShowWindow answers whether the window was visible before the call, not whether it worked: 1
    // for the first hide, 0 for the second and 0 for the show after it.
    EXPECT_EQ(ShowWindow(BuddyList(), SW_HIDE), 1);
    // The text box was not hidden itself; it counts as invisible because its parent is.
    EXPECT_EQ(IsWindowVisible(box), 0);
    EXPECT_EQ(ShowWindow(BuddyList(), SW_HIDE), 0);
    EXPECT_EQ(ShowWindow(BuddyList(), SW_SHOW), 0);
    EXPECT_EQ(IsWindowVisible(box), 1);

    // The two flags keep position and size, so the zeros passed for them have no effect.
    EXPECT_EQ(SetWindowPos(BuddyList(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE), 1);
    EXPECT_TRUE(harness.Windows().IsTopmost(BuddyList()));
    SetWindowPos(BuddyList(), HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_FALSE(harness.Windows().IsTopmost(BuddyList()));
}

TEST(WindowSystem, AnswersMenuQueriesFromTheMenuBar)
{
    // Each entry is a caption and id followed by its submenu entries; "More" has id 0 because it
    // opens a submenu.
    ClientHarness harness(TwoChildren().WithMenuBar(
        {{"&File", {{{"&New", 101}, {}}, {{"&Open...", 102}, {}}}},
         {"&Mail", {{{"Read &Mail", 201}, {}}, {{"More", 0}, {{{"Check Mail", 202}, {}}}}}}}));
    const HMENU bar = GetMenu(Main());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(GetMenuItemCount(bar), 2);
    const HMENU mail = GetSubMenu(bar, 1);
    EXPECT_EQ(GetMenuItemCount(mail), 2);
    EXPECT_EQ(GetMenuItemID(mail, 0), 201u);
    EXPECT_EQ(GetMenuItemID(mail, 1), 0xFFFFFFFFu);  // a submenu
    // A position past the end gets the same answer as a submenu, so the id alone cannot tell the
    // two apart.
    EXPECT_EQ(GetMenuItemID(mail, 2), 0xFFFFFFFFu);
    // An item that is a command has no submenu to return.
    EXPECT_EQ(GetSubMenu(mail, 0), nullptr);
    EXPECT_EQ(GetMenuItemCount(nullptr), -1);

    std::array<char, 100> buffer{};
    EXPECT_EQ(GetMenuStringA(bar, 202, buffer.data(), 100, MF_BYCOMMAND),
              10);  // found in a submenu
    EXPECT_STREQ(buffer.data(), "Check Mail");
    // The size counts the closing zero: 5 bytes hold the four characters "Read".
    EXPECT_EQ(GetMenuStringA(mail, 0, buffer.data(), 5, MF_BYPOSITION), 4);
    EXPECT_STREQ(buffer.data(), "Read");
    // An id found nowhere in the bar or its submenus gives length 0.
    EXPECT_EQ(GetMenuStringA(bar, 999, buffer.data(), 100, MF_BYCOMMAND), 0);
}

}  // namespace
}  // namespace velkor

namespace velkor {
namespace {

TEST(WindowSystem, KeepsCaptionsApartFromWhatControlsHold)
{
    standin::WindowShape buddyList = BuddyListShape();
    buddyList.children.push_back({"_AOL_Static", "label", {}, {}});
    ClientHarness harness(standin::World().SignedOnAs("Velkor").WithWindow(buddyList));
    const HWND box = FindWindowExA(BuddyList(), nullptr, "RICHCNTL", nullptr);
    EXPECT_EQ(Caption(box), "");  // another process's text box: no caption
    EXPECT_EQ(GetWindowTextLengthA(box), 0);
    std::array<char, 8> buffer{};
    // WM_GETTEXT asks the control itself and so gets the contents that the caption calls above did
    // not show.
    EXPECT_EQ(SendMessageA(box, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data())),
              3);
    EXPECT_STREQ(buffer.data(), "one");

    const HWND label = FindWindowExA(BuddyList(), nullptr, "_AOL_Static", nullptr);
    EXPECT_EQ(Caption(label), "label");  // a static's text is its caption
    SendMessageA(label, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("new"));
    EXPECT_EQ(Caption(label), "new");
    // Setting a static's text changed its caption, so the lookup finds it under the new one, in
    // any case.
    EXPECT_EQ(FindWindowExA(BuddyList(), nullptr, "_aol_static", "NEW"), label);
}

TEST(WindowSystem, TypesIntoAnEditAtItsCaretWhichANewTextPutsAtTheStart)
{
    ClientHarness harness(standin::World().SignedOnAs("Velkor"));
    HWND edit = FindWindowA("AOL Frame25", nullptr);
    // Steps down one level per class, from the main window to the edit in the toolbar's combo box.
    for (const char* className : {"AOL Toolbar", "_AOL_Toolbar", "_AOL_Combobox", "Edit"})
        edit = FindWindowExA(edit, nullptr, className, nullptr);
    ASSERT_NE(edit, nullptr);
    SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("word"));
    // The caret starts before "word" and moves with the typing: "aword", "a word", "aword" after
    // the backspace, then "abword".
    for (const WPARAM typed : {'a', ' ', '\b', 'b'})
        SendMessageA(edit, WM_CHAR, typed, 0);
    std::array<char, 16> buffer{};
    SendMessageA(edit, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
    EXPECT_STREQ(buffer.data(), "abword");
    // A new text puts the caret back at the start, which leaves the backspace below nothing to
    // delete.
    SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("x"));
    SendMessageA(edit, WM_CHAR, '\b', 0);  // nothing before the caret
    SendMessageA(edit, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
    EXPECT_STREQ(buffer.data(), "x");
}

// A small Win32 program of its own, run as a simulated process: its state hangs on its windows.
struct Program {
    HWND frame = nullptr;
    HWND mdi = nullptr;
    // The ids received by WM_COMMAND, in order of arrival.
    std::vector<UINT> commands;
    // What the procedures noted, in order: child windows activated, the close question asked, the
    // message box answered.
    std::vector<std::string> events;
    // Counts the frame's timer messages except those of kCloseModalTimer.
    int timerTicks = 0;
    // Cleared by the first WM_CLOSE, so the second one closes the frame.
    bool refuseClose = true;
    // The dialog opened last. It is not reset when the dialog goes, so whether one is open has to
    // be asked by looking for the window.
    HWND modal = nullptr;
};

// A click on the frame opens a modal dialog and runs its loop; with wParam kClosesItself the
// dialog closes on a timer of the frame 100 ms later, else it stays until closed from outside.
constexpr WPARAM kClosesItself = 1;
// Must differ from the ids of other timers set on the frame, since FrameProc tells them apart by
// id.
constexpr UINT_PTR kCloseModalTimer = 9;
// What FrameProc returns once the dialog is gone; a sender that receives it knows its answer came
// from after the modal loop.
constexpr LRESULT kModalAnswer = 7;

// Null until a pointer has been stored on the window, so a caller must be sure that was done.
Program* StateOf(HWND window)
{
    return reinterpret_cast<Program*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

LRESULT FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Stores the Program passed to CreateWindowExA before anything below needs it. The message
    // then goes on to the default procedure, whose answer allows the window to be created.
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    Program* program = StateOf(window);
    switch (message) {
    case WM_COMMAND:
        program->commands.push_back(static_cast<UINT>(wParam));
        return 0;
    case WM_TIMER:
        if (wParam == kCloseModalTimer) {
            // A timer repeats until it is killed; left running, it would try to destroy the dialog
            // again 100 ms later.
            KillTimer(window, kCloseModalTimer);
            DestroyWindow(program->modal);
            return 0;
        }
        ++program->timerTicks;
        return 0;
    case WM_LBUTTONUP:
        program->modal = CreateWindowExA(0, "#32770", "Modal", WS_POPUP | WS_VISIBLE, 0, 0, 200,
                                         100, window, nullptr, nullptr, nullptr);
        if (wParam == kClosesItself)
            SetTimer(window, kCloseModalTimer, 100, nullptr);
        // Returns once the dialog is destroyed. Until then this message is unanswered, and whoever
        // sent it waits, while the loop keeps handling other messages such as the timer's.
        RunModalLoop(program->modal);
        return kModalAnswer;
    case WM_CLOSE:  // asks first: the first close only opens a question
        if (program->refuseClose) {
            program->refuseClose = false;
            program->events.push_back("asked");
            return 0;
        }
        // On the second close the default procedure below destroys the frame.
        break;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT ChildProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Both the child losing the activation and the one gaining it can get this message. lParam
    // names the one gaining it, so just that child makes a note.
    if (message == WM_MDIACTIVATE && reinterpret_cast<HWND>(lParam) == window) {
        std::array<char, 32> caption{};
        GetWindowTextA(window, caption.data(), static_cast<int>(caption.size()));
        // The child's parent is the MDI client and the parent of that is the frame, which carries
        // the Program.
        StateOf(GetParent(GetParent(window)))
            ->events.push_back(std::string("activated ") + caption.data());
    }
    return DefMDIChildProcA(window, message, wParam, lParam);
}

// The procedure the message box had before BoxProc replaced it. A single variable is enough, as
// one test replaces one box's procedure; it must be set before BoxProc passes a message on.
WNDPROC previousBoxProc = nullptr;

LRESULT BoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // For a control's notification the high word of wParam is the code and the low word the
    // control's id, so the OK button arrives as BN_CLICKED with IDOK.
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        Program* program = StateOf(window);
        program->events.push_back(LOWORD(wParam) == IDOK ? "OK" : "other");
        DestroyWindow(window);
        return 0;
    }
    // The rest goes to the earlier procedure, so the box otherwise behaves as its class does.
    return CallWindowProcA(previousBoxProc, window, message, wParam, lParam);
}

// Must run inside a simulated process, as the tests do through StartProcess, so that classes and
// windows belong to that process. The windows keep a pointer to the Program, which must outlive
// them.
void StartProgram(Program& program)
{
    for (auto [name, proc] : {std::pair{"Frame", &FrameProc}, std::pair{"Child", &ChildProc}}) {
        WNDCLASSA windowClass;
        windowClass.lpfnWndProc = proc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = name;
        // A failed assertion leaves this function at once, before a window is created from a class
        // that is missing.
        ASSERT_NE(RegisterClassA(&windowClass), 0);
    }
    // The last argument reaches FrameProc in WM_NCCREATE and becomes the frame's state.
    program.frame =
        CreateWindowExA(0, "Frame", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480,
                        nullptr, nullptr, GetModuleHandleA(nullptr), &program);
    program.mdi = CreateWindowExA(0, "MDIClient", "", WS_CHILD | WS_VISIBLE, 0, 0, 640, 480,
                                  program.frame, nullptr, GetModuleHandleA(nullptr), nullptr);
    // Created in this order, so that "Third" is the newest and comes first in lookups.
    for (const char* caption : {"First", "Second", "Third"})
        CreateWindowExA(WS_EX_MDICHILD, "Child", caption, WS_CHILD | WS_VISIBLE, 0, 0, 100, 100,
                        program.mdi, nullptr, GetModuleHandleA(nullptr), nullptr);
}

std::vector<std::string> ChildCaptions(HWND mdi)
{
    std::vector<std::string> captions;
    // With neither class nor caption given, each child matches; searching after the previous one
    // walks them from front to back.
    for (HWND child = FindWindowExA(mdi, nullptr, nullptr, nullptr); child;
         child = FindWindowExA(mdi, child, nullptr, nullptr))
        captions.push_back(Caption(child));
    return captions;
}

TEST(WindowSystem, HostsAWin32ProgramAsAProcessOfItsOwn)
{
    ClientHarness harness(std::nullopt);
    sim::WindowSystem& windows = harness.Windows();
    Program program;
    // The new process has run StartProgram by the time this returns, so the frame can be checked
    // right away.
    const DWORD process = windows.StartProcess([&] { StartProgram(program); });
    ASSERT_TRUE(program.frame);
    EXPECT_EQ(windows.ProcessOf(program.frame), process);
    EXPECT_EQ(FindWindowA("frame", "FRAME"), program.frame);
    EXPECT_EQ(RegisterClassA(nullptr), 0);
    WNDCLASSA again;
    again.lpfnWndProc = &FrameProc;
    again.lpszClassName = "Frame";
    // The process already has a class "Frame", so a second registration is refused there.
    windows.RunAsProcess(process, [&] { EXPECT_EQ(RegisterClassA(&again), 0); });
    EXPECT_NE(RegisterClassA(&again), 0);  // classes are each process's own

    // MDI children newest first; WM_MDIACTIVATE brings one to the front.
    EXPECT_EQ(ChildCaptions(program.mdi), (std::vector<std::string>{"Third", "Second", "First"}));
    const HWND first = FindWindowExA(program.mdi, nullptr, "Child", "First");
    // Sent to the MDI client, with the child to activate in wParam; the client then tells the
    // child, and ChildProc notes it.
    SendMessageA(program.mdi, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(first), 0);
    EXPECT_EQ(ChildCaptions(program.mdi), (std::vector<std::string>{"First", "Third", "Second"}));
    // One entry: creating the three children noted no activation.
    EXPECT_EQ(program.events, (std::vector<std::string>{"activated First"}));

    // A newer top-level window comes first; SetWindowPos brings one back to the front.
    HWND other = nullptr;
    windows.RunAsProcess(process, [&] {
        // This window needs the Program too, because FrameProc looks it up for whatever message
        // arrives.
        other = CreateWindowExA(0, "Frame", "Other", WS_VISIBLE, 0, 0, 1, 1, nullptr, nullptr,
                                nullptr, &program);
    });
    EXPECT_EQ(FindWindowA("Frame", nullptr), other);
    // Raises the older frame without moving or resizing it, so the lookup by class finds it first
    // again.
    SetWindowPos(program.frame, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(FindWindowA("Frame", nullptr), program.frame);

    // WM_CLOSE goes to the procedure, which asks first and closes the second time.
    PostMessageA(program.frame, WM_CLOSE, 0, 0);
    // The close was posted, so the program handles it on a later turn; the note "asked" shows that
    // it did.
    EXPECT_TRUE(
        WaitUntil([&] { return !program.events.empty() && program.events.back() == "asked"; }));
    EXPECT_TRUE(IsWindow(program.frame));
    PostMessageA(program.frame, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(program.frame); }));
    EXPECT_FALSE(IsWindow(first));  // its children went with it
}

TEST(WindowSystem, RunsAProgramsTimersMenusAndMessageBoxes)
{
    ClientHarness harness(std::nullopt);
    sim::WindowSystem& windows = harness.Windows();
    Program program;
    HWND box = nullptr;
    const DWORD process = windows.StartProcess([&] {
        StartProgram(program);
        // Uses an id other than kCloseModalTimer, so each tick is counted.
        SetTimer(program.frame, 7, 100, nullptr);
        // A message box as the program builds it: icon, button, then the text.
        box = CreateWindowExA(0, "#32770", "America Online", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100,
                              program.frame, nullptr, nullptr, nullptr);
        CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE | SS_ICON, 0, 0, 32, 32, box,
                        nullptr, nullptr, nullptr);
        // For a child window the menu argument carries the control's id. BoxProc compares it with
        // IDOK.
        CreateWindowExA(0, "Button", "OK", WS_CHILD | WS_VISIBLE, 0, 0, 60, 20, box,
                        reinterpret_cast<HMENU>(static_cast<std::intptr_t>(IDOK)), nullptr,
                        nullptr);
        CreateWindowExA(0, "Static", "Nobody is here.", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, box,
                        nullptr, nullptr, nullptr);
        // Has to be in place before BoxProc takes over, which finds the Program through it.
        SetWindowLongPtrA(box, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&program));
        // Setting a new procedure returns the old one, which BoxProc needs for the messages it
        // does not handle.
        previousBoxProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&BoxProc)));
    });
    windows.SetLatency(process, 0.01);

    // The timer ticks on the clock, every 100 ms.
    const double start = harness.TestClock().Now();
    // Ten ticks of 100 ms fit into 1.05 s; the extra 50 ms keep the end of the loop clear of both
    // the tenth and the eleventh.
    while (harness.TestClock().Now() - start < 1.05)
        DoEvents();
    EXPECT_EQ(program.timerTicks, 10);

    // The box: found by class and caption; the text is the second "Static"; space presses OK.
    ASSERT_EQ(FindWindowA("#32770", "America Online"), box);
    const HWND text =
        FindWindowExA(box, FindWindowExA(box, nullptr, "Static", nullptr), "Static", nullptr);
    EXPECT_EQ(Caption(text), "Nobody is here.");
    const HWND ok = FindWindowExA(box, nullptr, "Button", "ok");
    PostMessageA(ok, WM_KEYDOWN, VK_SPACE, 0);
    PostMessageA(ok, WM_KEYUP, VK_SPACE, 0);
    EXPECT_TRUE(IsWindow(box));  // not before the latency has passed
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
    EXPECT_EQ(program.events, (std::vector<std::string>{"OK"}));

    // A popup menu opens in a visible "#32768" of the program and is driven by posted keys.
    windows.RunAsProcess(process, [&] {
        // The submenu is built first, since the outer menu needs its handle.
        const HMENU more = CreatePopupMenu();
        AppendMenuA(more, MF_STRING, 31, "Deep");
        const HMENU menu = CreatePopupMenu();
        AppendMenuA(menu, MF_STRING, 11, "One");
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(more), "More");
        // Returns with the menu still open, so the test can look for its window and post keys to
        // it.
        TrackPopupMenu(menu, TPM_LEFTALIGN, 0, 0, 0, program.frame, nullptr);
    });
    const HWND popup = FindWindowA("#32768", nullptr);
    ASSERT_TRUE(popup);
    EXPECT_EQ(IsWindowVisible(popup), 1);
    // Up from no highlight goes to the last item, "More"; Right enters its submenu at "Deep";
    // Enter chooses that, which sends command 31 to the frame.
    for (WPARAM key : {VK_UP, VK_RIGHT, VK_RETURN}) {
        PostMessageA(popup, WM_KEYDOWN, key, 0);
        PostMessageA(popup, WM_KEYUP, key, 0);
    }
    EXPECT_TRUE(WaitUntil([&] { return !program.commands.empty(); }));
    EXPECT_EQ(program.commands, (std::vector<UINT>{31}));
    EXPECT_FALSE(IsWindow(popup));
}

TEST(WindowSystem, AnswersASendThatRunsAModalLoopWhenItsDialogIsGone)
{
    ClientHarness harness(std::nullopt);
    sim::WindowSystem& windows = harness.Windows();
    Program program;
    windows.StartProcess([&] { StartProgram(program); });
    Clock& clock = harness.TestClock();
    // Looks for the window, because Program::modal keeps its value after the dialog has closed.
    const auto modalOpen = [] { return FindWindowA("#32770", "Modal") != nullptr; };

    // A bounded send ends at its bound on the clock, the dialog still open.
    double start = clock.SecondsSinceMidnight();
    // Starts at 1 so that the 0 expected after the timeout must have been written by the call.
    DWORD_PTR answer = 1;
    // wParam is 0, so no timer closes the dialog and the frame cannot answer within the 250 ms.
    EXPECT_EQ(
        SendMessageTimeoutA(program.frame, WM_LBUTTONUP, 0, 0, SMTO_ABORTIFHUNG, 250, &answer), 0);
    EXPECT_NEAR(clock.SecondsSinceMidnight() - start, 0.25, 0.01);
    EXPECT_EQ(answer, 0u);
    EXPECT_TRUE(modalOpen());
    // Closing the dialog from outside ends the loop that the abandoned send left running in the
    // program.
    PostMessageA(program.modal, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return !modalOpen(); }));

    // A dialog that closes on its own: both kinds of send get the answer then.
    start = clock.SecondsSinceMidnight();
    // The dialog closes after 100 ms, well within the limit of 1000, so this send succeeds and
    // delivers the procedure's answer.
    EXPECT_EQ(SendMessageTimeoutA(program.frame, WM_LBUTTONUP, kClosesItself, 0, SMTO_NORMAL, 1000,
                                  &answer),
              1);
    EXPECT_EQ(answer, static_cast<DWORD_PTR>(kModalAnswer));
    EXPECT_EQ(SendMessageA(program.frame, WM_LBUTTONUP, kClosesItself, 0), kModalAnswer);
    // Two dialogs one after the other, 100 ms each, make 0.2 s.
    EXPECT_NEAR(clock.SecondsSinceMidnight() - start, 0.2, 0.01);
    EXPECT_FALSE(modalOpen());

    // Each is recorded as the message it is, sent.
    int sent = 0;
    // Adds 1 for each record that is a sent button-up: the one that timed out and the two that
    // were answered.
    for (const sim::MessageRecord& record : windows.Record())
        sent += record.message == WM_LBUTTONUP && record.delivery == Delivery::Sent;
    EXPECT_EQ(sent, 3);
}

TEST(WindowSystem, CanHoldAHiddenMenuWindowBeforeAnyMenuOpens)
{
    ClientHarness harness(std::nullopt);
    // A menu window can exist without being visible, so finding "#32768" does not yet mean that a
    // menu is open; visibility has to be checked as well.
    const HWND hidden = harness.Windows().HoldHiddenMenuWindow();
    EXPECT_EQ(FindWindowA("#32768", nullptr), hidden);
    EXPECT_EQ(IsWindowVisible(hidden), 0);
    Program program;
    harness.Windows().StartProcess([&] {
        StartProgram(program);
        const HMENU menu = CreatePopupMenu();
        AppendMenuA(menu, MF_STRING, 1, "One");
        TrackPopupMenu(menu, TPM_LEFTALIGN, 0, 0, 0, program.frame, nullptr);
    });
    // Both menu windows exist now, and the lookup must return the visible one.
    const HWND popup = FindWindowA("#32768", nullptr);
    EXPECT_NE(popup, hidden);  // the open menu comes first
    EXPECT_EQ(IsWindowVisible(popup), 1);
}

TEST(WindowSystem, AProgramWritesItsRecordsIntoItsOwnMemory)
{
    ClientHarness harness(std::nullopt);
    const std::uint32_t record[2] = {0x11223344, 0x20000010};
    void* fixed = nullptr;
    void* anywhere = nullptr;
    BOOL wrote = 0;
    const DWORD process = harness.Windows().StartProcess([&] {
        // Asks for a fixed address and must get exactly that one, as the check after the process
        // has started confirms.
        fixed = VirtualAlloc(reinterpret_cast<void*>(std::uintptr_t{0x20000000}), 64,
                             MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
        // With no address given, the system picks a free place.
        anywhere = VirtualAlloc(nullptr, 16, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
        EXPECT_EQ(VirtualAlloc(fixed, 8, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE),
                  nullptr);  // taken
        SIZE_T written = 0;
        // Writes 8 bytes at 0x20000008, inside the 64 that were allocated; the reads below use the
        // same offset.
        wrote = WriteProcessMemory(GetCurrentProcess(), static_cast<char*>(fixed) + 8, record,
                                   sizeof record, &written);
        EXPECT_EQ(written, sizeof record);
        EXPECT_EQ(GetCurrentProcessId(), harness.Windows().CurrentProcess());
    });
    EXPECT_EQ(fixed, reinterpret_cast<void*>(std::uintptr_t{0x20000000}));
    EXPECT_NE(anywhere, nullptr);
    EXPECT_EQ(wrote, 1);

    // Opened with the read right alone, which is why the write through this handle is refused
    // further down.
    const HANDLE reader = OpenProcess(PROCESS_VM_READ, 0, process);
    std::uint32_t read[2] = {};
    EXPECT_EQ(ReadProcessMemory(reader, static_cast<char*>(fixed) + 8, read, sizeof read, nullptr),
              1);
    EXPECT_EQ(read[0], record[0]);
    EXPECT_EQ(read[1], record[1]);
    EXPECT_EQ(WriteProcessMemory(reader, fixed, record, sizeof record, nullptr),
              0);  // no write right
    // Freed by the process that owns the block. MEM_RELEASE gives back the whole allocation and
    // requires a size of 0.
    harness.Windows().RunAsProcess(process,
                                   [&] { EXPECT_EQ(VirtualFree(fixed, 0, MEM_RELEASE), 1); });
    // The handle is still open; the read fails because the block is gone.
    EXPECT_EQ(ReadProcessMemory(reader, fixed, read, 4, nullptr), 0);  // freed: leads nowhere
    CloseHandle(reader);
}

}  // namespace
}  // namespace velkor
