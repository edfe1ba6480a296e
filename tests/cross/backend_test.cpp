// The win32 backend on the real window system, within one process: the guards, DoEvents and the
// clock. This file makes its windows with the real user32 directly, so it does not see
// platform/win_constants.h.
#include "win32/backend.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/user32.h"
#include "platform/wait.h"
#include "win32/edge.h"

namespace velkor {
namespace {

using win32::Ours;

constexpr UINT kPing = WM_APP + 1;

// A top-level window of this process that counts the kPing messages it is given.
class PingWindow {
public:
    PingWindow()
    {
        ::WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = Procedure;
        windowClass.hInstance = ::GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "Velkor Ping";
        ::RegisterClassA(&windowClass);
        window_ = ::CreateWindowExA(0, "Velkor Ping", "Ping", WS_POPUP, 0, 0, 10, 10, nullptr,
                                    nullptr, windowClass.hInstance, nullptr);
        win32::SetWindowLong(window_, GWLP_USERDATA, reinterpret_cast<::LONG_PTR>(this));
    }
    ~PingWindow() { ::DestroyWindow(window_); }
    PingWindow(const PingWindow&) = delete;
    PingWindow& operator=(const PingWindow&) = delete;

    HWND Handle() const { return Ours(window_); }
    int Pings() const { return pings_; }

private:
    static ::LRESULT CALLBACK Procedure(::HWND window, ::UINT message, ::WPARAM wParam,
                                        ::LPARAM lParam)
    {
        if (message == kPing) {
            reinterpret_cast<PingWindow*>(win32::WindowLong(window, GWLP_USERDATA))->pings_++;
            return 7;
        }
        return ::DefWindowProcA(window, message, wParam, lParam);
    }

    ::HWND window_ = nullptr;
    int pings_ = 0;
};

TEST(Win32Backend, LookupsUnderNoWindowFindNothingAndMessagesToNoWindowGoNowhere)
{
    win32::Backend backend;
    PingWindow ping;
    ASSERT_NE(ping.Handle(), nullptr);
    EXPECT_EQ(FindWindowA("Velkor Ping", "PING"), ping.Handle());  // whole caption, any case
    EXPECT_EQ(FindWindowA("Velkor Ping", "Pin"), nullptr);
    EXPECT_EQ(FindWindowExA(nullptr, nullptr, "Velkor Ping", nullptr), nullptr);

    EXPECT_EQ(SendMessageA(nullptr, kPing, 0, 0), 0);
    EXPECT_EQ(PostMessageA(nullptr, kPing, 0, 0), FALSE);
    MSG message{};
    EXPECT_FALSE(::PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE));  // nothing in our own queue

    EXPECT_EQ(SendMessageA(ping.Handle(), kPing, 0, 0), 7);
    EXPECT_EQ(ping.Pings(), 1);
}

TEST(Win32Backend, DoEventsDispatchesPostedMessagesAndLeavesTheQuitForTheLoop)
{
    win32::Backend backend;
    PingWindow ping;
    EXPECT_TRUE(PostMessageA(ping.Handle(), kPing, 0, 0));
    EXPECT_TRUE(PostMessageA(ping.Handle(), kPing, 0, 0));
    EXPECT_EQ(ping.Pings(), 0);  // posted: handled when the messages are dispatched
    DoEvents();
    EXPECT_EQ(ping.Pings(), 2);

    win32::QuitMessageLoop(3);
    DoEvents();  // the quit stays: the loop below ends on it
    PostMessageA(ping.Handle(), kPing, 0, 0);
    EXPECT_EQ(win32::RunMessageLoop(), 3);
    EXPECT_EQ(ping.Pings(), 3);  // a posted message still comes before the quit
}

TEST(Win32Backend, WaitsSeeAPostedAnswerAndTheirLimitHolds)
{
    win32::Backend backend;
    PingWindow ping;
    PostMessageA(ping.Handle(), kPing, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return ping.Pings() == 1; }));

    const ScopedWaitLimit limit(0.05);
    Clock& clock = CurrentClock();
    const double start = clock.SecondsSinceMidnight();
    EXPECT_FALSE(WaitUntil([] { return false; }));
    const double waited = ElapsedSeconds(start, clock.SecondsSinceMidnight());
    EXPECT_GE(waited, 0.05);
    EXPECT_LT(waited, 1.0);
}

TEST(Win32Backend, TheClockReadsLocalTimeSinceMidnight)
{
    win32::MessageClock clock;
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    const double seconds = clock.SecondsSinceMidnight();
    EXPECT_GE(seconds, 0);
    EXPECT_LT(seconds, kSecondsPerDay);
    EXPECT_NEAR(seconds, now.wHour * 3600.0 + now.wMinute * 60.0 + now.wSecond, 2.0);
}

}  // namespace
}  // namespace velkor
