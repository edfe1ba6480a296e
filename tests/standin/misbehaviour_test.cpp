// A client that misbehaves on purpose: whatever it does, nothing crashes and every wait for it ends
// at the wait limit.
#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "base/do_events.h"
#include "client/window_actions.h"
#include "platform/kernel32.h"
#include "platform/user32.h"
#include "platform/wait.h"
#include "platform/win_constants.h"
#include "tests/support/client_harness.h"
#include "tests/support/client_windows.h"

namespace velkor {
namespace {

using standin::World;
using test::ClientHarness;
using test::DefaultWorld;
using test::FindMdiChild;
using test::kTestWaitLimitSeconds;

// Builds each ClientHarness from a world description, in most cases with a misbehaviour switched
// on, and drives the client by window messages as the program would. Where a wait is under test,
// TimedWait measures it on the harness's own clock and the test bounds the result; elsewhere the
// return values of the process and window calls are checked. The helpers keep no handles and look
// each window up again, so a harness has to exist before they are called.
HWND People()
{
    return FindWindowExA(FindMdiChild("Town Square"), nullptr, "_AOL_Listbox", nullptr);
}

void OpenFirstMember()
{
    // The double-click carries zero for its coordinates, so the row is picked by selecting it
    // first. Row 0 is Guest1 in DefaultWorld, which is why the tests then wait for a window of
    // that name.
    SendMessageA(People(), LB_SETCURSEL, 0, 0);
    // Posted, not sent, so this returns before the client has acted on it; callers must wait for
    // the member window.
    PostMessageA(People(), WM_LBUTTONDBLCLK, 0, 0);
}

// Waits for condition; gives whether it held and how long the wait took on the clock.
std::pair<bool, double> TimedWait(ClientHarness& harness, const std::function<bool()>& condition)
{
    // Both readings come from the harness's clock, the one the tests advance, so the difference
    // can be compared with kTestWaitLimitSeconds.
    const double start = harness.TestClock().Now();
    const bool held = WaitUntil(condition);
    return {held, harness.TestClock().Now() - start};
}

TEST(Misbehaviour, AClientThatNeverAnswersEndsTheWaitAtItsLimit)
{
    ClientHarness harness(DefaultWorld().NeverAnswering());
    OpenFirstMember();
    const auto [opened, seconds] =
        TimedWait(harness, [] { return FindMdiChild("Guest1") != nullptr; });
    EXPECT_FALSE(opened);
    // The two bounds together show that the wait neither gave up early nor ran on: it has to end
    // within one second after the limit.
    EXPECT_GE(seconds, kTestWaitLimitSeconds);
    EXPECT_LT(seconds, kTestWaitLimitSeconds + 1);
}

TEST(Misbehaviour, AWindowThatOpensLateIsWaitedFor)
{
    ClientHarness harness(DefaultWorld().OpeningWindowsLate(5));
    OpenFirstMember();
    const auto [opened, seconds] =
        TimedWait(harness, [] { return FindMdiChild("Guest1") != nullptr; });
    EXPECT_TRUE(opened);
    // With a delay of 5 the wait must span the whole delay yet notice the window within a second,
    // so 5.1 would pass and 6 would not.
    EXPECT_GE(seconds, 5);
    EXPECT_LT(seconds, 6);
}

TEST(Misbehaviour, AMessageBoxThatStaysEndsTheWaitForItToGo)
{
    // One person in a room that holds one makes it full, so the link below is answered with the
    // message box.
    ClientHarness harness(DefaultWorld().WithRoom("Packed", {"A"}, 1).WithBoxesThatStay());
    // Read from the inside out: main frame, outer toolbar, inner toolbar, combo box, and last the
    // edit control that takes the keyword.
    const HWND keywordBox =
        FindWindowExA(FindWindowExA(FindWindowExA(FindWindowExA(FindWindowA("AOL Frame25", nullptr),
                                                                nullptr, "AOL Toolbar", nullptr),
                                                  nullptr, "_AOL_Toolbar", nullptr),
                                    nullptr, "_AOL_Combobox", nullptr),
                      nullptr, "Edit", nullptr);
    SendMessageA(keywordBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("aol://2719:2-2-Packed"));
    SendMessageA(keywordBox, WM_CHAR, '\r', 0);
    // The box has to be up before the timed wait starts; otherwise its absence would satisfy that
    // wait at once.
    ASSERT_TRUE(WaitUntil([] { return FindWindowA("#32770", "America Online") != nullptr; }));
    const auto [gone, seconds] = TimedWait(harness, [] {
        // OK is pressed again at every check of the condition, so the box has to withstand
        // repeated presses, not just one.
        PressSpace(FindWindowExA(FindWindowA("#32770", "America Online"), nullptr, "Button", "OK"));
        return FindWindowA("#32770", "America Online") == nullptr;
    });
    EXPECT_FALSE(gone);
    EXPECT_GE(seconds, kTestWaitLimitSeconds);
}

TEST(Misbehaviour, ADeleteClickThatRemovesNothingEndsTheWaitForFewerItems)
{
    ClientHarness harness(DefaultWorld()
                              .WithMail(standin::MailList::Saved, {{"1/1", "A", "one", ""}})
                              .IgnoringDeleteClicks());
    SendMessageA(FindWindowA("AOL Frame25", nullptr), WM_COMMAND, 303,
                 0);  // Mail > Incoming/Saved Mail
    ASSERT_TRUE(WaitUntil([] { return FindMdiChild("Incoming/Saved Mail") != nullptr; }));
    const HWND window = FindMdiChild("Incoming/Saved Mail");
    const HWND tree = FindWindowExA(window, nullptr, "_AOL_Tree", nullptr);
    HWND icon = nullptr;
    // Each turn searches on from the icon found before, and null starts at the first child, so
    // four turns end at the fourth icon.
    for (int i = 0; i < 4; ++i)
        icon = FindWindowExA(window, icon, "_AOL_Icon", nullptr);
    // Selects the only mail, so that the click has something to act on and an unchanged count
    // means the click was ignored.
    SendMessageA(tree, LB_SETCURSEL, 0, 0);
    const auto [removed, seconds] = TimedWait(harness, [&] {
        ClickWindow(icon);
        return SendMessageA(tree, LB_GETCOUNT, 0, 0) == 0;
    });
    EXPECT_FALSE(removed);
    EXPECT_GE(seconds, kTestWaitLimitSeconds);
    // The list could keep its row while the mail was deleted behind it, so the world's own record
    // is checked too.
    EXPECT_TRUE(harness.World().MailDeleted().empty());
}

TEST(Misbehaviour, PeopleRecordsPointingAnywhereReadNothing)
{
    ClientHarness harness(DefaultWorld().WithRecordsPointingAnywhere());
    DWORD processId = 0;
    GetWindowThreadProcessId(People(), &processId);
    const HANDLE process = OpenProcess(STANDARD_RIGHTS_REQUIRED | PROCESS_VM_READ, 0, processId);
    const LRESULT count = SendMessageA(People(), LB_GETCOUNT, 0, 0);
    // Stops here unless there are records to read, since an empty list would let the loop pass
    // without a single check.
    ASSERT_EQ(count, 3);
    for (WPARAM i = 0; i < static_cast<WPARAM>(count); ++i) {
        const auto entry =
            static_cast<std::uintptr_t>(SendMessageA(People(), LB_GETITEMDATA, i, 0));
        std::array<std::uint8_t, 4> block{};
        // Starts at a value no 4-byte read can give, so the 0 expected below proves that the
        // failed call wrote the count.
        SIZE_T read = 99;
        // In an ordinary record these 4 bytes at offset 24 hold the address that leads to the
        // name, the first step RecordName takes in standin_test.cpp.
        EXPECT_EQ(ReadProcessMemory(process, reinterpret_cast<LPCVOID>(entry + 24), block.data(), 4,
                                    &read),
                  0);
        EXPECT_EQ(read, 0u);
        EXPECT_EQ(block, (std::array<std::uint8_t, 4>{}));
    }
    CloseHandle(process);
}

TEST(Misbehaviour, AClientThatRefusesToBeOpenedGivesNoProcessHandle)
{
    ClientHarness harness(DefaultWorld().RefusingToBeOpened());
    DWORD processId = 0;
    GetWindowThreadProcessId(People(), &processId);
    EXPECT_EQ(processId, harness.ClientProcess());
    for (DWORD access : {STANDARD_RIGHTS_REQUIRED | PROCESS_VM_READ, PROCESS_VM_WRITE})
        EXPECT_EQ(OpenProcess(access, 0, processId), nullptr) << access;
    // The refused calls must leave nothing counted as open either.
    EXPECT_EQ(harness.Windows().OpenProcessHandles(), 0u);
    EXPECT_EQ(SendMessageA(People(), LB_GETCOUNT, 0, 0), 3);  // its windows answer as ever
}

TEST(Misbehaviour, WindowsDestroyedWhileAWaitRunsEndItAtItsLimit)
{
    ClientHarness harness(DefaultWorld().ClosingWindowsAfter(1));
    OpenFirstMember();
    ASSERT_TRUE(WaitUntil([] { return FindMdiChild("Guest1") != nullptr; }));
    const HWND member = FindMdiChild("Guest1");
    // The handle is kept by value and polled after its window is gone, so the condition has to
    // stay false, not fail, on a dead handle.
    const HWND box = FindWindowExA(member, nullptr, "_AOL_Checkbox", nullptr);
    // Nothing checks the box; a second into the wait its window is destroyed under it.
    const auto [checked, seconds] =
        TimedWait(harness, [box] { return SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED; });
    EXPECT_FALSE(checked);
    EXPECT_GE(seconds, kTestWaitLimitSeconds);
    EXPECT_EQ(FindMdiChild("Guest1"), nullptr);
    EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0),
              0);  // a message to a window that is gone answers 0
}

std::vector<std::string> ChildClassesOf(ClientHarness& harness, HWND window)
{
    // Class names are gathered because handles from one harness cannot be compared with those of
    // another.
    std::vector<std::string> classes;
    for (HWND child : harness.Windows().Children(window))
        classes.push_back(harness.Windows().ClassName(child));
    return classes;
}

TEST(Misbehaviour, AWindowBuiltControlByControlGetsOneEveryStepInTheOrderMade)
{
    // Declared outside the block so that it outlives the first harness, which ends before the
    // second is made.
    std::vector<std::string> whole;
    {
        ClientHarness harness(DefaultWorld());
        OpenFirstMember();
        ASSERT_TRUE(WaitUntil([] { return FindMdiChild("Guest1") != nullptr; }));
        whole = ChildClassesOf(harness, FindMdiChild("Guest1"));
    }
    ClientHarness harness(DefaultWorld().BuildingWindowsControlByControl());
    OpenFirstMember();
    ASSERT_TRUE(WaitUntil([] { return FindMdiChild("Guest1") != nullptr; }));
    const HWND member = FindMdiChild("Guest1");
    std::vector<size_t> counts{harness.Windows().Children(member).size()};
    // The second test keeps a stalled build from looping for ever. With three controls and a count
    // stuck at 0, the loop ends once four samples are held.
    while (counts.back() < whole.size() && counts.size() <= whole.size()) {
        // The constant is in milliseconds and the clock in seconds; dividing by 1000.0 keeps the
        // fraction that an integer division would lose.
        harness.TestClock().Advance(standin::StandIn::kControlStepMilliseconds / 1000.0);
        // Moving the clock only makes the next step due; the client adds the control while events
        // are handled.
        DoEvents();
        counts.push_back(harness.Windows().Children(member).size());
    }
    // One longer than the number of controls because the first sample is taken while the window is
    // still empty: three controls give 0, 1, 2, 3.
    std::vector<size_t> oneByOne(whole.size() + 1);
    std::iota(oneByOne.begin(), oneByOne.end(), 0);
    EXPECT_EQ(counts, oneByOne);
    EXPECT_EQ(ChildClassesOf(harness, member), whole);
    EXPECT_FALSE(harness.ClientBuilding());
    EXPECT_EQ(FindWindowA("StandIn Unplaced", nullptr), nullptr);
}

}  // namespace
}  // namespace velkor
