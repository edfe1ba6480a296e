// velkor-empty-timer.exe: the floor under velkor.exe's idle CPU. A window of its own, shown, with a
// 5 ms timer whose ticks do nothing, as velkor.exe's Timer1 ticks: what Windows (or Wine) costs a
// program that wakes every 5 ms, with no fade and no controls.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace {

::LRESULT CALLBACK Procedure(::HWND window, ::UINT message, ::WPARAM wParam, ::LPARAM lParam)
{
    if (message == WM_TIMER)
        return 0;
    if (message == WM_CLOSE) {
        ::PostQuitMessage(0);
        return 0;
    }
    return ::DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(::HINSTANCE instance, ::HINSTANCE, ::LPSTR, int)
{
    ::WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = "Velkor Empty Timer";
    ::RegisterClassA(&windowClass);
    const ::HWND window =
        ::CreateWindowExA(WS_EX_TOOLWINDOW, windowClass.lpszClassName, "Empty timer",
                          WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 100, 100, 140, 200, nullptr,
                          nullptr, instance, nullptr);
    ::ShowWindow(window, SW_SHOW);
    ::SetTimer(window, 1, 5, nullptr);
    ::MSG message{};
    while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
    return 0;
}
