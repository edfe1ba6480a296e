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
#include "sim/client_layout.h"
#include "tests/support/client_harness.h"
#include "tests/support/message_log.h"

namespace velkor {
namespace {

using sim::AolChild;
using sim::Control;
using sim::Delivery;
using test::ClientHarness;
using test::LoggedMessage;
using test::MessagesTo;

sim::ClientLayout TwoChildren()
{
    return sim::Layout(
        "Velkor", {sim::MainWindow(
                      {sim::WelcomeWindow("Velkor"),
                       AolChild("Buddy List", {Control("_AOL_Checkbox"), Control("RICHCNTL", "one"),
                                               Control("RICHCNTL", "two")})})});
}

HWND Main() { return FindWindowA("AOL Frame25", nullptr); }
HWND Mdi() { return FindWindowExA(Main(), nullptr, "MDIClient", nullptr); }
HWND BuddyList() { return FindWindowExA(Mdi(), nullptr, "AOL Child", "Buddy List"); }

std::string Caption(HWND window)
{
    std::array<char, 64> buffer{};
    GetWindowTextA(window, buffer.data(), static_cast<int>(buffer.size()));
    return buffer.data();
}

TEST(WindowSystem, FindsClassesInAnyCaseAndCaptionsOnlyWhole)
{
    ClientHarness harness(TwoChildren());
    const HWND welcome = FindWindowExA(Mdi(), nullptr, "AOL Child", "Welcome, Velkor!");
    ASSERT_TRUE(welcome);
    struct Case {
        const char* className;
        const char* caption;
        HWND expected;
    };
    const Case cases[] = {
        {"AOL Child", "Welcome, Velkor!", welcome},
        {"aol child", "Welcome, Velkor!", welcome},
        {"AOL CHILD", nullptr, welcome},
        {nullptr, "Welcome, Velkor!", welcome},
        {"AOL Child", "Welcome, Velkor", nullptr},
        {"AOL Child", "welcome, velkor!", nullptr},
        {"AOL Child", "Welcome, Velkor! ", nullptr},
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
    const auto& children = harness.Windows().Children(toolbar);
    HWND icon = nullptr;
    for (int n = 1; n <= 12; ++n) {
        icon = FindWindowExA(toolbar, icon, "_AOL_Icon", nullptr);
        EXPECT_EQ(icon, children[static_cast<size_t>(n - 1)]) << n;
    }
    EXPECT_EQ(FindWindowExA(toolbar, icon, "_AOL_Icon", nullptr), nullptr);  // no 13th

    const HWND first = FindWindowExA(BuddyList(), nullptr, "RICHCNTL", nullptr);
    EXPECT_EQ(Caption(first), "one");
    EXPECT_EQ(Caption(FindWindowExA(BuddyList(), first, "RICHCNTL", nullptr)), "two");
    // A child-after that is no child of the parent finds nothing.
    EXPECT_EQ(FindWindowExA(BuddyList(), icon, "RICHCNTL", nullptr), nullptr);
}

TEST(WindowSystem, ParentZeroAndMissingWindowsFindNothing)
{
    ClientHarness harness(TwoChildren());
    EXPECT_EQ(FindWindowExA(nullptr, nullptr, "AOL Frame25", nullptr), nullptr);
    EXPECT_EQ(FindWindowExA(nullptr, nullptr, "MDIClient", nullptr), nullptr);
    EXPECT_EQ(SendMessageA(nullptr, WM_GETTEXTLENGTH, 0, 0), 0);
    EXPECT_EQ(PostMessageA(nullptr, WM_CLOSE, 0, 0), 0);
    EXPECT_EQ(GetWindowTextLengthA(nullptr), 0);
    EXPECT_TRUE(harness.Windows().Record().empty());  // messages to no window are not recorded

    ClientHarness notRunning{sim::ClientLayout{}};
    EXPECT_EQ(FindWindowA("AOL Frame25", nullptr), nullptr);
}

TEST(WindowSystem, HandlesSentMessagesAtOnceAndPostedOnesOnTheClientsTurn)
{
    ClientHarness harness(TwoChildren());
    const HWND box = FindWindowExA(BuddyList(), nullptr, "_AOL_Checkbox", nullptr);
    PostMessageA(box, WM_LBUTTONDOWN, 0, 0);
    PostMessageA(box, WM_LBUTTONUP, 0, 0);  // the client took the button-down at this call's start
    EXPECT_FALSE(harness.Client().IsChecked(box));
    EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), 1);  // the button-up came first in this call
    SendMessageA(box, BM_SETCHECK, 0, 0);
    EXPECT_FALSE(harness.Client().IsChecked(box));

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
    windows.RegisterClassA("ProgramForm", sim::WindowSystem::kProgramProcess,
                           [&windows](HWND w, UINT m, WPARAM wp, LPARAM lp) {
                               return windows.DefWindowProcA(w, m, wp, lp);
                           });
    const HWND form = windows.CreateWindowExA(0, "ProgramForm", "", WS_VISIBLE, 0, 0, 0, 0, nullptr,
                                              nullptr, sim::WindowSystem::kProgramProcess);
    PostMessageA(form, WM_CLOSE, 0, 0);
    const HWND box = FindWindowExA(BuddyList(), nullptr, "_AOL_Checkbox", nullptr);
    ASSERT_TRUE(windows.IsWindow(form));  // the client's turns leave the program's queue alone
    PostMessageA(box, WM_LBUTTONDOWN, 0, 0);
    PostMessageA(box, WM_LBUTTONUP, 0, 0);  // still queued: the next turn handles it
    ASSERT_FALSE(harness.Client().IsChecked(box));
    bool checked = false;
    bool formClosed = false;
    harness.Events().Post([&] {
        checked = harness.Client().IsChecked(box);
        formClosed = !windows.IsWindow(form);
    });
    DoEvents();
    EXPECT_TRUE(checked);
    EXPECT_TRUE(formClosed);
}

TEST(WindowSystem, LatencyDelaysPostedMessagesByThatManyTurns)
{
    for (int latency : {0, 1, 4}) {
        ClientHarness harness(TwoChildren());
        harness.Client().SetLatency(latency);
        const HWND box = FindWindowExA(BuddyList(), nullptr, "_AOL_Checkbox", nullptr);
        PostMessageA(box, WM_LBUTTONDOWN, 0, 0);
        PostMessageA(box, WM_LBUTTONUP, 0, 0);
        int calls = 0;
        while (SendMessageA(box, BM_GETCHECK, 0, 0) == 0)
            ASSERT_LT(++calls, 20);
        EXPECT_EQ(calls, latency) << "latency " << latency;
    }
}

TEST(WindowSystem, TextsCannotBePostedButAreSentAndRecorded)
{
    ClientHarness harness(TwoChildren());
    const HWND box = FindWindowExA(BuddyList(), nullptr, "RICHCNTL", nullptr);
    const std::string text = "\x85 hi \xA8";
    EXPECT_EQ(PostMessageA(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str())), 0);
    SendMessageA(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    std::array<char, 4> small{};
    EXPECT_EQ(SendMessageA(box, WM_GETTEXT, small.size(), reinterpret_cast<LPARAM>(small.data())),
              3);
    EXPECT_STREQ(small.data(), "\x85 h");
    EXPECT_EQ(SendMessageA(box, WM_GETTEXTLENGTH, 0, 0), 6);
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
    sim::ProcessMemory& memory = harness.Windows().Memory(harness.Client().Process());
    const sim::Address block = memory.Allocate(8);
    const std::uint8_t bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    ASSERT_TRUE(memory.Write(block, bytes));

    DWORD process = 0;
    EXPECT_NE(GetWindowThreadProcessId(BuddyList(), &process), 0u);
    EXPECT_EQ(process, harness.Client().Process());
    EXPECT_EQ(OpenProcess(STANDARD_RIGHTS_REQUIRED, 0, process), nullptr);  // no read right
    const HANDLE handle = OpenProcess(STANDARD_RIGHTS_REQUIRED | PROCESS_VM_READ, 0, process);
    ASSERT_NE(handle, nullptr);

    struct Case {
        sim::Address address;
        size_t size;
        bool reads;
    };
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
        out.fill(0xEE);
        SIZE_T read = 99;
        const auto* address = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(c.address));
        EXPECT_EQ(ReadProcessMemory(handle, address, out.data(), c.size, &read), c.reads ? 1 : 0)
            << std::hex << c.address;
        EXPECT_EQ(read, c.reads ? c.size : 0);
        EXPECT_EQ(out[0], c.reads ? bytes[c.address - block] : 0xEE);
    }
    EXPECT_EQ(CloseHandle(handle), 1);
    std::uint8_t byte = 0;
    EXPECT_EQ(ReadProcessMemory(handle, reinterpret_cast<const void*>(std::uintptr_t{block}), &byte,
                                1, nullptr),
              0);
    EXPECT_EQ(CloseHandle(handle), 0);
}

TEST(WindowSystem, AWaitWithALimitReturnsWhenTheClientNeverAnswers)
{
    ClientHarness harness(TwoChildren());
    const ScopedWaitLimit limit(2.0);
    const double start = harness.TestClock().Now();
    EXPECT_FALSE(WaitUntil([] { return FindWindowA("#32768", nullptr) != nullptr; }));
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
    EXPECT_EQ(ShowWindow(BuddyList(), SW_HIDE), 1);
    EXPECT_EQ(IsWindowVisible(box), 0);
    EXPECT_EQ(ShowWindow(BuddyList(), SW_HIDE), 0);
    EXPECT_EQ(ShowWindow(BuddyList(), SW_SHOW), 0);
    EXPECT_EQ(IsWindowVisible(box), 1);

    EXPECT_EQ(SetWindowPos(BuddyList(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE), 1);
    EXPECT_TRUE(harness.Windows().IsTopmost(BuddyList()));
    SetWindowPos(BuddyList(), HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_FALSE(harness.Windows().IsTopmost(BuddyList()));
}

TEST(WindowSystem, AnswersMenuQueriesFromTheMenuBar)
{
    sim::ClientLayout layout = TwoChildren();
    layout.menuBar = {
        {"&File", 0, {{"&New", 101, {}}, {"&Open...", 102, {}}}},
        {"&Mail", 0, {{"Read &Mail", 201, {}}, {"More", 0, {{"Check Mail", 202, {}}}}}}};
    ClientHarness harness(layout);
    const HMENU bar = GetMenu(Main());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(GetMenuItemCount(bar), 2);
    const HMENU mail = GetSubMenu(bar, 1);
    EXPECT_EQ(GetMenuItemCount(mail), 2);
    EXPECT_EQ(GetMenuItemID(mail, 0), 201u);
    EXPECT_EQ(GetMenuItemID(mail, 1), 0xFFFFFFFFu);  // a submenu
    EXPECT_EQ(GetMenuItemID(mail, 2), 0xFFFFFFFFu);
    EXPECT_EQ(GetSubMenu(mail, 0), nullptr);
    EXPECT_EQ(GetMenuItemCount(nullptr), -1);

    std::array<char, 100> buffer{};
    EXPECT_EQ(GetMenuStringA(bar, 202, buffer.data(), 100, MF_BYCOMMAND),
              10);  // found in a submenu
    EXPECT_STREQ(buffer.data(), "Check Mail");
    EXPECT_EQ(GetMenuStringA(mail, 0, buffer.data(), 5, MF_BYPOSITION), 4);
    EXPECT_STREQ(buffer.data(), "Read");
    EXPECT_EQ(GetMenuStringA(bar, 999, buffer.data(), 100, MF_BYCOMMAND), 0);
}

}  // namespace
}  // namespace velkor
