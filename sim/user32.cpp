// platform/user32.h on the simulated window system. Every function first gives the client its
// turn; without a Backend there are no windows and every function gives 0.
#include "platform/user32.h"

#include "platform/win_constants.h"
#include "sim/backend.h"

namespace velkor {
namespace {

using sim::Turn;

int CopyOut(const std::string& text, LPSTR buffer, int maxCount)
{
    return maxCount > 0
               ? static_cast<int>(sim::CopyToBuffer(text, buffer, static_cast<size_t>(maxCount)))
               : 0;
}

}  // namespace

HWND FindWindowA(LPCSTR className, LPCSTR windowName)
{
    auto* windows = Turn();
    return windows ? windows->FindTopLevel(className, windowName) : nullptr;
}

HWND FindWindowExA(HWND parent, HWND childAfter, LPCSTR className, LPCSTR windowName)
{
    auto* windows = Turn();
    return windows ? windows->FindChild(parent, childAfter, className, windowName) : nullptr;
}

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* windows = Turn();
    return windows ? windows->ProgramSend(window, message, wParam, lParam) : 0;
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* windows = Turn();
    return windows ? windows->ProgramPost(window, message, wParam, lParam) : 0;
}

int GetWindowTextLengthA(HWND window)
{
    auto* windows = Turn();
    return windows ? static_cast<int>(windows->WindowText(window).size()) : 0;
}

int GetWindowTextA(HWND window, LPSTR buffer, int maxCount)
{
    auto* windows = Turn();
    return CopyOut(windows ? windows->WindowText(window) : std::string(), buffer, maxCount);
}

BOOL IsWindowVisible(HWND window)
{
    auto* windows = Turn();
    return windows && windows->IsVisible(window) ? 1 : 0;
}

BOOL ShowWindow(HWND window, int command)
{
    auto* windows = Turn();
    return windows ? windows->ShowWindow(window, command) : 0;
}

BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    auto* windows = Turn();
    return windows ? windows->SetWindowPos(window, insertAfter, x, y, cx, cy, flags) : 0;
}

BOOL ReleaseCapture() { return Turn() ? 1 : 0; }

BOOL GetCursorPos(POINT* point)
{
    auto* windows = Turn();
    if (!windows || !point)
        return 0;
    *point = windows->Cursor();
    return 1;
}

BOOL SetCursorPos(int x, int y)
{
    auto* windows = Turn();
    if (!windows)
        return 0;
    windows->SetCursor(x, y);
    return 1;
}

int GetSystemMetrics(int index)
{
    auto* windows = Turn();
    if (!windows)
        return 0;
    switch (index) {
    case SM_CXSCREEN:
        return windows->Screen().width;
    case SM_CYSCREEN:
        return windows->Screen().height;
    default:
        return 0;
    }
}

HMENU GetMenu(HWND window)
{
    auto* windows = Turn();
    return windows ? windows->GetMenu(window) : nullptr;
}

HMENU GetSubMenu(HMENU menu, int position)
{
    auto* windows = Turn();
    return windows ? windows->Menus().SubMenu(menu, position) : nullptr;
}

int GetMenuItemCount(HMENU menu)
{
    auto* windows = Turn();
    return windows ? windows->Menus().ItemCount(menu) : -1;
}

UINT GetMenuItemID(HMENU menu, int position)
{
    auto* windows = Turn();
    return windows ? windows->Menus().ItemId(menu, position) : sim::kNoMenuItem;
}

int GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int maxCount, UINT flags)
{
    auto* windows = Turn();
    const auto text = windows ? windows->Menus().ItemText(menu, item, flags) : std::nullopt;
    return text ? CopyOut(*text, buffer, maxCount) : 0;
}

DWORD GetWindowThreadProcessId(HWND window, DWORD* processId)
{
    auto* windows = Turn();
    const DWORD process = windows ? windows->ProcessOf(window) : 0;
    if (processId)
        *processId = process;
    return process ? process + 1 : 0;  // each simulated process has one thread
}

}  // namespace velkor
