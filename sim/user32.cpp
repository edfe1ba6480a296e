// platform/user32.h on the simulated window system, for the process that is running. Each call of
// the program costs its time and gives the client its turn (see backend.h); without a Backend there
// are no windows and every function gives 0.
#include "platform/user32.h"

#include "platform/win_constants.h"
#include "sim/backend.h"

namespace velkor {
namespace {

using sim::Enter;

// A count of zero or less is stopped here, before the cast to size_t would turn -1 into a huge
// capacity.
int CopyOut(const std::string& text, LPSTR buffer, int maxCount)
{
    return maxCount > 0
               ? static_cast<int>(sim::CopyToBuffer(text, buffer, static_cast<size_t>(maxCount)))
               : 0;
}

}  // namespace

HWND FindWindowA(LPCSTR className, LPCSTR windowName)
{
    auto* windows = Enter();
    return windows ? windows->FindTopLevel(className, windowName) : nullptr;
}

HWND FindWindowExA(HWND parent, HWND childAfter, LPCSTR className, LPCSTR windowName)
{
    auto* windows = Enter();
    return windows ? windows->FindChild(parent, childAfter, className, windowName) : nullptr;
}

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Installed is used instead of Enter because the window system charges the call itself once
    // the message is delivered; entering here as well would give the client its turn too early.
    auto* windows = sim::Installed();  // the message is handled before the client's turn
    return windows ? windows->SendMessageA(window, message, wParam, lParam) : 0;
}

LRESULT SendMessageTimeoutA(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT,
                            UINT timeout, DWORD_PTR* result)
{
    auto* windows = sim::Installed();
    LRESULT answer = 0;
    // The platform counts the timeout in milliseconds and the window system in seconds, so 250 is
    // passed on as 0.25.
    const bool answered = !windows || windows->SendMessageTimeoutA(window, message, wParam, lParam,
                                                                   timeout / 1000.0, &answer);
    // The result is written on a timeout too, and is then 0, so the caller never reads an old
    // value.
    if (result)
        *result = static_cast<DWORD_PTR>(answer);
    return answered ? 1 : 0;
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // PostMessageA of the window system makes the program's call itself, so this must not go
    // through Enter.
    auto* windows = sim::Installed();
    return windows ? windows->PostMessageA(window, message, wParam, lParam) : 0;
}

int GetWindowTextLengthA(HWND window)
{
    auto* windows = Enter();
    return windows ? windows->GetWindowTextLengthA(window) : 0;
}

int GetWindowTextA(HWND window, LPSTR buffer, int maxCount)
{
    auto* windows = Enter();
    if (!windows)
        return CopyOut({}, buffer, maxCount);
    // WindowSystem::GetWindowTextA leaves the buffer alone for an unknown window. Copying an empty
    // text first gives the caller a terminated buffer, even if it ignores the returned 0.
    if (!windows->IsWindow(window))
        return CopyOut({}, buffer, maxCount);
    return windows->GetWindowTextA(window, buffer, maxCount);
}

BOOL IsWindowVisible(HWND window)
{
    auto* windows = Enter();
    return windows && windows->IsVisible(window) ? 1 : 0;
}

BOOL ShowWindow(HWND window, int command)
{
    auto* windows = Enter();
    return windows ? windows->ShowWindow(window, command) : 0;
}

BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    auto* windows = Enter();
    return windows ? windows->SetWindowPos(window, insertAfter, x, y, cx, cy, flags) : 0;
}

// No capture is tracked, so the call only costs its time and reports success.
BOOL ReleaseCapture() { return Enter() ? 1 : 0; }

BOOL GetCursorPos(POINT* point)
{
    // Enter comes before the check of the pointer, so a call with a null point still costs its
    // time and gives the client its turn.
    auto* windows = Enter();
    if (!windows || !point)
        return 0;
    *point = windows->Cursor();
    return 1;
}

BOOL SetCursorPos(int x, int y)
{
    auto* windows = Enter();
    if (!windows)
        return 0;
    windows->SetCursor(x, y);
    return 1;
}

int GetSystemMetrics(int index)
{
    auto* windows = Enter();
    if (!windows)
        return 0;
    // Only the screen's size is simulated. Every other index gives 0, the same value as without a
    // window system.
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
    auto* windows = Enter();
    return windows ? windows->GetMenu(window) : nullptr;
}

HMENU GetSubMenu(HMENU menu, int position)
{
    auto* windows = Enter();
    return windows ? windows->Menus().SubMenu(menu, position) : nullptr;
}

int GetMenuItemCount(HMENU menu)
{
    auto* windows = Enter();
    // -1 marks failure here, because 0 is the count of a menu that has no items.
    return windows ? windows->Menus().ItemCount(menu) : -1;
}

UINT GetMenuItemID(HMENU menu, int position)
{
    auto* windows = Enter();
    // Failure needs a value of its own, because 0 is an id in use: AppendMenuA gives it to
    // separators.
    return windows ? windows->Menus().ItemId(menu, position) : sim::kNoMenuItem;
}

int GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int maxCount, UINT flags)
{
    auto* windows = Enter();
    const auto text = windows ? windows->Menus().ItemText(menu, item, flags) : std::nullopt;
    // When there is no such item the buffer stays as it was, unlike in GetWindowTextA, so the
    // caller must look at the returned length first.
    return text ? CopyOut(*text, buffer, maxCount) : 0;
}

DWORD GetWindowThreadProcessId(HWND window, DWORD* processId)
{
    auto* windows = Enter();
    // An unknown window gives process 0, which is also stored through processId and makes the
    // returned thread 0.
    const DWORD process = windows ? windows->ProcessOf(window) : 0;
    if (processId)
        *processId = process;
    // The thread's number is derived from the process, so process 7 has thread 8 and a real thread
    // is distinct from the 0 that means failure.
    return process ? process + 1 : 0;  // each simulated process has one thread
}

HINSTANCE GetModuleHandleA(LPCSTR moduleName)
{
    auto* windows = Enter();
    // Only a null name, meaning the calling program itself, is answered; asking for a module by
    // name gives null.
    return windows && !moduleName ? windows->InstanceOf(windows->CurrentProcess()) : nullptr;
}

ATOM RegisterClassA(const WNDCLASSA* windowClass)
{
    auto* windows = Enter();
    if (!windows || !windowClass || !windowClass->lpfnWndProc || !windowClass->lpszClassName)
        return 0;
    // The counter is static, so it runs on across window systems installed one after another. It
    // moves only on success: the first class gets 0xC000 and the next 0xC001, while a refused name
    // uses up nothing.
    static ATOM nextAtom = 0xC000;  // where the platform numbers registered classes from
    const WNDPROC proc = windowClass->lpfnWndProc;
    // The procedure is passed twice, once to be called and once as the number that GWLP_WNDPROC
    // gives back. Since that number is not 0, the window system does not make up one of its own,
    // and the program can call the value it reads as a plain function pointer.
    const bool registered =
        windows->RegisterClassA(windowClass->lpszClassName, windows->CurrentProcess(), proc,
                                reinterpret_cast<LONG_PTR>(proc));
    return registered ? nextAtom++ : 0;
}

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE, LPVOID param)
{
    auto* windows = Enter();
    // The instance argument is ignored: the class is looked up for, and the window belongs to,
    // whichever process is running at the moment of the call.
    return windows
               ? windows->CreateWindowExA(exStyle, className, windowName, style, x, y, width,
                                          height, parent, menu, windows->CurrentProcess(), param)
               : nullptr;
}

BOOL DestroyWindow(HWND window)
{
    auto* windows = Enter();
    return windows && windows->DestroyWindow(window) ? 1 : 0;
}

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Default handling runs in the middle of a window procedure, so it does not Enter: it costs no
    // time and does not let the client run while a message is half handled.
    auto* windows = sim::Installed();
    return windows ? windows->DefWindowProcA(window, message, wParam, lParam) : 0;
}

LRESULT DefFrameProcA(HWND window, HWND, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The MDI client handle is dropped, so a frame gets the same default handling as an ordinary
    // window.
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT DefMDIChildProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CallWindowProcA(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Like DefWindowProcA, this passes on a message that is already being handled, so it takes no
    // time and gives no turn.
    auto* windows = sim::Installed();
    return windows ? windows->CallWindowProcA(proc, window, message, wParam, lParam) : 0;
}

BOOL IsWindow(HWND window)
{
    auto* windows = Enter();
    return windows && windows->IsWindow(window) ? 1 : 0;
}

HWND GetParent(HWND window)
{
    auto* windows = Enter();
    return windows ? windows->GetParent(window) : nullptr;
}

HWND SetParent(HWND child, HWND newParent)
{
    auto* windows = Enter();
    return windows ? windows->SetParent(child, newParent) : nullptr;
}

int GetClassNameA(HWND window, LPSTR buffer, int maxCount)
{
    auto* windows = Enter();
    // An unknown window has an empty class name, which still leaves a terminated buffer and gives
    // 0.
    return CopyOut(windows ? windows->ClassName(window) : std::string(), buffer, maxCount);
}

LONG_PTR GetWindowLongPtrA(HWND window, int index)
{
    auto* windows = Enter();
    return windows ? windows->GetWindowLongPtrA(window, index) : 0;
}

LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value)
{
    auto* windows = Enter();
    return windows ? windows->SetWindowLongPtrA(window, index, value) : 0;
}

BOOL SetWindowTextA(HWND window, LPCSTR text)
{
    auto* windows = Enter();
    return windows && windows->SetWindowTextA(window, text) ? 1 : 0;
}

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, void* timerProc)
{
    auto* windows = Enter();
    // Timers with a callback are not simulated: a non-null timerProc sets no timer and gives 0.
    return windows && !timerProc ? windows->SetTimer(window, id, elapse) : 0;
}

BOOL KillTimer(HWND window, UINT_PTR id)
{
    auto* windows = Enter();
    return windows && windows->KillTimer(window, id) ? 1 : 0;
}

// The simulated window system keeps no pixels: no window is ever painted, BeginPaint gives no
// device context, and drawing on none does nothing (see gdi32.cpp).
BOOL InvalidateRect(HWND window, const RECT*, BOOL)
{
    auto* windows = sim::Installed();
    return windows && windows->IsWindow(window) ? 1 : 0;
}

HDC BeginPaint(HWND, PAINTSTRUCT* paint)
{
    // Clearing the structure makes the caller read an empty paint rectangle and a null device
    // context instead of stack contents.
    if (paint)
        *paint = {};
    return nullptr;
}

BOOL EndPaint(HWND, const PAINTSTRUCT*) { return 1; }

BOOL GetClientRect(HWND window, RECT* rect)
{
    auto* windows = Enter();
    if (!windows || !windows->IsWindow(window) || !rect)
        return 0;
    // No frame, caption or menu bar is taken off, so the client area is as large as the window:
    // one placed at 10, 20 with size 300 by 200 gives {0, 0, 300, 200}.
    const sim::Placement placement = windows->PlacementOf(window);
    *rect = {0, 0, placement.width, placement.height};
    return 1;
}

HMENU CreateMenu()
{
    auto* windows = Enter();
    return windows ? windows->Menus().Create({}) : nullptr;
}

// Menu bars and popups are the same kind of entry in the menu table, so either can be appended as
// a submenu.
HMENU CreatePopupMenu() { return CreateMenu(); }

BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR item, LPCSTR text)
{
    auto* windows = Enter();
    if (!windows)
        return 0;
    const std::string caption = (flags & MF_SEPARATOR) || !text ? "" : text;
    // With MF_POPUP the item argument carries a menu handle instead of a command id. A null one is
    // refused below, since the entry would otherwise be appended as a plain item.
    const HMENU submenu = (flags & MF_POPUP) ? reinterpret_cast<HMENU>(item) : nullptr;
    if ((flags & MF_POPUP) && !submenu)
        return 0;
    const UINT id = (flags & MF_SEPARATOR) ? 0 : static_cast<UINT>(item);
    return windows->Menus().Append(menu, caption, id, submenu) ? 1 : 0;
}

BOOL SetMenu(HWND window, HMENU menu)
{
    auto* windows = Enter();
    return windows && windows->SetMenu(window, menu) ? 1 : 0;
}

// Returns at once instead of looping. The window system notes the dialog and holds back the answer
// to the program's send until it is gone, while the client goes on in its ordinary turns.
void RunModalLoop(HWND dialog)
{
    if (auto* windows = sim::Installed())
        windows->HoldAnswerUntilGone(dialog);
}

BOOL TrackPopupMenu(HMENU menu, UINT, int, int, int, HWND owner, const RECT*)
{
    auto* windows = Enter();
    // The result says only whether the popup's window was made; it is not the id of a chosen item.
    return windows && windows->TrackPopupMenu(menu, owner) ? 1 : 0;
}

}  // namespace velkor
