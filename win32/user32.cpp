// platform/user32.h over the real user32: each call converts its handles and passes on, with the
// two guards the automation relies on.
#include "platform/user32.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "win32/edge.h"

namespace velkor {
namespace {

using win32::Ours;
using win32::Real;

bool OfAnotherProcess(::HWND window)
{
    ::DWORD process = 0;
    return ::GetWindowThreadProcessId(window, &process) && process != ::GetCurrentProcessId();
}

// Whether LB_GETTEXT gives the item's text (not its data, as an owner-drawn list without strings
// does).
bool HasItemTexts(::HWND list)
{
    const ::LONG_PTR style = win32::WindowLong(list, GWL_STYLE);
    return !(style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) || (style & LBS_HASSTRINGS);
}

// LB_GETTEXT for a list of another process. Sent with the A function, Wine hands back the item's
// UTF-16 characters unconverted; asked for them as UTF-16, it converts as Windows does. The text
// becomes ANSI here, cut to the caller's buffer of LB_GETTEXTLEN + 1 bytes.
LRESULT ListItemTextOfAnotherProcess(::HWND list, ::WPARAM item, char* buffer)
{
    const ::LRESULT capacity = ::SendMessageA(list, LB_GETTEXTLEN, item, 0);
    const ::LRESULT length = ::SendMessageW(list, LB_GETTEXTLEN, item, 0);
    if (capacity < 0 || length < 0)
        return LB_ERR;
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const ::LRESULT copied =
        ::SendMessageW(list, LB_GETTEXT, item, reinterpret_cast<::LPARAM>(text.data()));
    if (copied < 0)
        return copied;
    text.resize(static_cast<size_t>(std::min(copied, length)));
    std::string ansi(text.size() * 2, '\0');
    ansi.resize(static_cast<size_t>(
        ::WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), ansi.data(),
                              static_cast<int>(ansi.size()), nullptr, nullptr)));
    ansi.resize(std::min(ansi.size(), static_cast<size_t>(capacity)));
    std::memcpy(buffer, ansi.data(), ansi.size());
    buffer[ansi.size()] = '\0';
    return static_cast<LRESULT>(ansi.size());
}

}  // namespace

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
    if (message == LB_GETTEXT && lParam && OfAnotherProcess(Real(window)) &&
        HasItemTexts(Real(window)))
        return ListItemTextOfAnotherProcess(Real(window), wParam, reinterpret_cast<char*>(lParam));
    return ::SendMessageA(Real(window), message, wParam, lParam);
}

LRESULT SendMessageTimeoutA(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT flags,
                            UINT timeout, DWORD_PTR* result)
{
    ::DWORD_PTR answer = 0;
    const ::LRESULT answered = window ? ::SendMessageTimeoutA(Real(window), message, wParam, lParam,
                                                              flags, timeout, &answer)
                                      : 1;
    if (result)
        *result = answer;
    return answered;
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
