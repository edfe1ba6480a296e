// The calls of platform/user32.h that a program makes for windows of its own, over the real
// user32. The platform's window procedures are plain functions of the platform's types; every class
// registered here has one real procedure, Relay, which finds the platform procedure of the window
// (set by SetWindowLongPtrA) or of its class, and calls it. A real procedure (that of a system
// class, which SetWindowLongPtrA gives back when a program subclasses such a window) travels as a
// platform WNDPROC of the same value and is only ever called through the real CallWindowProcA.
#include <map>
#include <set>
#include <string_view>

#include "platform/user32.h"
#include "win32/edge.h"

namespace velkor {
namespace {

using win32::Ours;
using win32::Real;

static_assert(sizeof(CREATESTRUCTA) == sizeof(::CREATESTRUCTA));
static_assert(offsetof(CREATESTRUCTA, lpszClass) == offsetof(::CREATESTRUCTA, lpszClass));
static_assert(offsetof(CREATESTRUCTA, dwExStyle) == offsetof(::CREATESTRUCTA, dwExStyle));
static_assert(sizeof(RECT) == sizeof(::RECT));
static_assert(sizeof(PAINTSTRUCT) == sizeof(::PAINTSTRUCT));
static_assert(offsetof(PAINTSTRUCT, rcPaint) == offsetof(::PAINTSTRUCT, rcPaint));

// The platform procedures of the classes registered here (by atom) and of the windows given one.
std::map<::ATOM, WNDPROC>& ClassProcedures()
{
    static std::map<::ATOM, WNDPROC> procedures;
    return procedures;
}

std::map<::HWND, WNDPROC>& WindowProcedures()
{
    static std::map<::HWND, WNDPROC> procedures;
    return procedures;
}

// The real procedures handed out as platform WNDPROCs.
std::set<WNDPROC>& RealProcedures()
{
    static std::set<WNDPROC> procedures;
    return procedures;
}

WNDPROC ProcedureOf(::HWND window)
{
    if (const auto own = WindowProcedures().find(window); own != WindowProcedures().end())
        return own->second;
    const auto atom = static_cast<::ATOM>(::GetClassWord(window, GCW_ATOM));
    const auto ofClass = ClassProcedures().find(atom);
    return ofClass == ClassProcedures().end() ? nullptr : ofClass->second;
}

::LRESULT CALLBACK Relay(::HWND window, ::UINT message, ::WPARAM wParam, ::LPARAM lParam)
{
    const WNDPROC procedure = ProcedureOf(window);
    if (!procedure)
        return ::DefWindowProcA(window, message, wParam, lParam);
    if ((message == WM_NCCREATE || message == WM_CREATE) &&
        (win32::WindowLong(window, GWL_EXSTYLE) & WS_EX_MDICHILD)) {
        // An MDI child's creation carries an MDICREATESTRUCT whose lParam is the program's own
        // parameter: the procedure gets that parameter as for any other window.
        ::CREATESTRUCTA creation = *reinterpret_cast<const ::CREATESTRUCTA*>(lParam);
        creation.lpCreateParams = reinterpret_cast<void*>(
            static_cast<const ::MDICREATESTRUCTA*>(creation.lpCreateParams)->lParam);
        return procedure(Ours(window), message, wParam, reinterpret_cast<LPARAM>(&creation));
    }
    const LRESULT result = procedure(Ours(window), message, wParam, lParam);
    if (message == WM_NCDESTROY)
        WindowProcedures().erase(window);
    return result;
}

bool IsRealProcedure(WNDPROC procedure) { return RealProcedures().count(procedure) != 0; }

// An "MDIClient" needs a CLIENTCREATESTRUCT; a program that gives none gets one without a window
// menu.
LPVOID CreationParameter(LPCSTR className, LPVOID param)
{
    static CLIENTCREATESTRUCT noWindowMenu{nullptr, 0xFF00};
    const bool byName = className && (reinterpret_cast<std::uintptr_t>(className) >> 16) != 0;
    return !param && byName && ::lstrcmpiA(className, "MDIClient") == 0 ? &noWindowMenu : param;
}

}  // namespace

HINSTANCE GetModuleHandleA(LPCSTR moduleName) { return Ours(::GetModuleHandleA(moduleName)); }

ATOM RegisterClassA(const WNDCLASSA* windowClass)
{
    if (!windowClass || !windowClass->lpfnWndProc)
        return 0;
    ::WNDCLASSA real{};
    real.style = windowClass->style;
    real.lpfnWndProc = Relay;
    real.cbClsExtra = windowClass->cbClsExtra;
    real.cbWndExtra = windowClass->cbWndExtra;
    real.hInstance = Real(windowClass->hInstance);
    real.hIcon = Real(windowClass->hIcon);
    real.hCursor = Real(windowClass->hCursor);
    real.hbrBackground = Real(windowClass->hbrBackground);
    real.lpszMenuName = windowClass->lpszMenuName;
    real.lpszClassName = windowClass->lpszClassName;
    const ::ATOM atom = ::RegisterClassA(&real);
    if (atom)
        ClassProcedures()[atom] = windowClass->lpfnWndProc;
    return atom;
}

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID param)
{
    return Ours(::CreateWindowExA(exStyle, className, windowName, style, x, y, width, height,
                                  Real(parent), Real(menu), Real(instance),
                                  CreationParameter(className, param)));
}

BOOL DestroyWindow(HWND window) { return ::DestroyWindow(Real(window)); }

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefWindowProcA(Real(window), message, wParam, lParam);
}

LRESULT DefFrameProcA(HWND window, HWND mdiClient, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefFrameProcA(Real(window), Real(mdiClient), message, wParam, lParam);
}

LRESULT DefMDIChildProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefMDIChildProcA(Real(window), message, wParam, lParam);
}

LRESULT CallWindowProcA(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (proc && !IsRealProcedure(proc))
        return proc(window, message, wParam, lParam);
    return ::CallWindowProcA(reinterpret_cast<::WNDPROC>(proc), Real(window), message, wParam,
                             lParam);
}

BOOL IsWindow(HWND window) { return ::IsWindow(Real(window)); }

HWND GetParent(HWND window) { return Ours(::GetParent(Real(window))); }

HWND SetParent(HWND child, HWND newParent)
{
    return Ours(::SetParent(Real(child), Real(newParent)));
}

int GetClassNameA(HWND window, LPSTR buffer, int maxCount)
{
    return ::GetClassNameA(Real(window), buffer, maxCount);
}

LONG_PTR GetWindowLongPtrA(HWND window, int index)
{
    const ::LONG_PTR value = win32::WindowLong(Real(window), index);
    if (index != GWLP_WNDPROC || !value)
        return value;
    if (reinterpret_cast<::WNDPROC>(value) == Relay)
        return reinterpret_cast<LONG_PTR>(ProcedureOf(Real(window)));
    RealProcedures().insert(reinterpret_cast<WNDPROC>(value));
    return value;
}

LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value)
{
    if (index != GWLP_WNDPROC)
        return win32::SetWindowLong(Real(window), index, value);
    const LONG_PTR previous = GetWindowLongPtrA(window, index);
    const auto procedure = reinterpret_cast<WNDPROC>(value);
    if (!previous || !procedure)
        return 0;
    if (IsRealProcedure(procedure)) {
        WindowProcedures().erase(Real(window));
        win32::SetWindowLong(Real(window), GWLP_WNDPROC, value);
    } else {
        WindowProcedures()[Real(window)] = procedure;
        win32::SetWindowLong(Real(window), GWLP_WNDPROC, reinterpret_cast<::LONG_PTR>(Relay));
    }
    return previous;
}

BOOL SetWindowTextA(HWND window, LPCSTR text) { return ::SetWindowTextA(Real(window), text); }

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, void* timerProc)
{
    if (timerProc)
        return 0;
    return ::SetTimer(Real(window), id, elapse, nullptr);
}

BOOL KillTimer(HWND window, UINT_PTR id) { return ::KillTimer(Real(window), id); }

BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase)
{
    return ::InvalidateRect(Real(window), reinterpret_cast<const ::RECT*>(rect), erase);
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint)
{
    return Ours(::BeginPaint(Real(window), reinterpret_cast<::PAINTSTRUCT*>(paint)));
}

BOOL EndPaint(HWND window, const PAINTSTRUCT* paint)
{
    return ::EndPaint(Real(window), reinterpret_cast<const ::PAINTSTRUCT*>(paint));
}

BOOL GetClientRect(HWND window, RECT* rect)
{
    return ::GetClientRect(Real(window), reinterpret_cast<::RECT*>(rect));
}

HMENU CreateMenu() { return Ours(::CreateMenu()); }

HMENU CreatePopupMenu() { return Ours(::CreatePopupMenu()); }

BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR item, LPCSTR text)
{
    return ::AppendMenuA(Real(menu), flags, item, text);
}

BOOL SetMenu(HWND window, HMENU menu) { return ::SetMenu(Real(window), Real(menu)); }

void RunModalLoop(HWND dialog)
{
    // A thread timer wakes the loop now and then, so that it sees the dialog gone at once.
    constexpr ::UINT kWakeMilliseconds = 20;
    const ::UINT_PTR wake = ::SetTimer(nullptr, 0, kWakeMilliseconds, nullptr);
    ::MSG message;
    while (::IsWindow(Real(dialog))) {
        const ::BOOL got = ::GetMessageA(&message, nullptr, 0, 0);
        if (got <= 0) {
            if (got == 0)
                ::PostQuitMessage(static_cast<int>(message.wParam));  // for the outer loop
            break;
        }
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
    ::KillTimer(nullptr, wake);
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner,
                    const RECT* rect)
{
    return ::TrackPopupMenu(Real(menu), flags, x, y, reserved, Real(owner),
                            reinterpret_cast<const ::RECT*>(rect));
}

}  // namespace velkor
