// platform/user32.h over the real user32: each call converts its handles and passes on, with the
// two guards the automation relies on.
#include "platform/user32.h"

#include "win32/edge.h"

namespace velkor {

using win32::Ours;
using win32::Real;

HWND FindWindowA(LPCSTR className, LPCSTR windowName)
{
    return Ours(::FindWindowA(className, windowName));
}

HWND FindWindowExA(HWND parent, HWND childAfter, LPCSTR className, LPCSTR windowName)
{
    // A parent of 0 would walk the top-level windows: a missing window finds nothing below it.
    if (!parent)
        return nullptr;
    return Ours(::FindWindowExA(Real(parent), Real(childAfter), className, windowName));
}

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!window)
        return 0;
    return ::SendMessageA(Real(window), message, wParam, lParam);
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A handle of 0 would post to the calling thread's own queue: a missing window gets nothing.
    if (!window)
        return FALSE;
    return ::PostMessageA(Real(window), message, wParam, lParam);
}

int GetWindowTextLengthA(HWND window) { return ::GetWindowTextLengthA(Real(window)); }

int GetWindowTextA(HWND window, LPSTR buffer, int maxCount)
{
    return ::GetWindowTextA(Real(window), buffer, maxCount);
}

BOOL IsWindowVisible(HWND window) { return ::IsWindowVisible(Real(window)); }

BOOL ShowWindow(HWND window, int command) { return ::ShowWindow(Real(window), command); }

BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    return ::SetWindowPos(Real(window), Real(insertAfter), x, y, cx, cy, flags);
}

BOOL ReleaseCapture() { return ::ReleaseCapture(); }

BOOL GetCursorPos(POINT* point)
{
    ::POINT real{};
    const BOOL done = ::GetCursorPos(&real);
    if (done && point)
        *point = {static_cast<LONG>(real.x), static_cast<LONG>(real.y)};
    return done;
}

BOOL SetCursorPos(int x, int y) { return ::SetCursorPos(x, y); }

int GetSystemMetrics(int index) { return ::GetSystemMetrics(index); }

HMENU GetMenu(HWND window) { return Ours(::GetMenu(Real(window))); }

HMENU GetSubMenu(HMENU menu, int position) { return Ours(::GetSubMenu(Real(menu), position)); }

int GetMenuItemCount(HMENU menu) { return ::GetMenuItemCount(Real(menu)); }

UINT GetMenuItemID(HMENU menu, int position) { return ::GetMenuItemID(Real(menu), position); }

int GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int maxCount, UINT flags)
{
    return ::GetMenuStringA(Real(menu), item, buffer, maxCount, flags);
}

DWORD GetWindowThreadProcessId(HWND window, DWORD* processId)
{
    ::DWORD process = 0;
    const ::DWORD thread = ::GetWindowThreadProcessId(Real(window), &process);
    if (processId)
        *processId = process;
    return thread;
}

}  // namespace velkor
