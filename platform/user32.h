// The window-system functions, with the names and argument order of their Win32 namesakes. Texts
// cross as bytes of the ANSI code page (Windows-1252), as the A-functions do; base/encoding.h
// converts. Two groups: the calls the automation makes on another program's windows, then the calls
// a program makes to own windows of its own (the stand-in chat client is such a program).
//
// A backend defines these functions, chosen for the whole build by VELKOR_PLATFORM (sim/ by
// default; see sim/backend.h for how its simulated processes take their turns and how time passes).
//
// Where this layer differs from the real platform: FindWindowExA with a parent of 0 finds nothing
// (the automation relies on a missing window making every lookup below it give 0).
#pragma once

#include "platform/win_types.h"

namespace velkor {

// The top-level window of that class and that whole caption, both in any letter case; a null
// className or windowName matches any. Top-level windows are walked newest or last activated first.
// 0 when none.
HWND FindWindowA(LPCSTR className, LPCSTR windowName);

// The first direct child of parent after childAfter (0: from the first) that matches as above.
// The children of an "MDIClient" are walked newest or last activated first, other children in the
// order they were made.
HWND FindWindowExA(HWND parent, HWND childAfter, LPCSTR className, LPCSTR windowName);

// Handled by the window before the call returns; gives the window's answer (0 for no window).
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// SendMessageA with a bound: the caller waits at most timeout milliseconds for the window's answer
// (a window whose owner runs a modal loop from its handler answers when the dialog closes). Nonzero
// with the answer in result when it came in time; 0 when the time ran out (the window still
// handles the message). flags: SMTO_NORMAL or SMTO_ABORTIFHUNG (no wait on a hung owner).
LRESULT SendMessageTimeoutA(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT flags,
                            UINT timeout, DWORD_PTR* result);

// Queued for the window's owner, handled on its turn; nonzero when queued.
BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The caption: for a window of another process what the window system keeps (set at creation and
// by the default handling of WM_SETTEXT; a control that keeps its content itself, such as an
// "Edit", has none), for a window of the calling process what the window answers to
// WM_GETTEXTLENGTH and WM_GETTEXT.
int GetWindowTextLengthA(HWND window);

// Copies at most maxCount - 1 bytes of the caption and a NUL; gives the bytes copied.
int GetWindowTextA(HWND window, LPSTR buffer, int maxCount);

// Nonzero when the window and all its ancestors are visible.
BOOL IsWindowVisible(HWND window);

// Gives the previous visibility (nonzero when it was visible).
BOOL ShowWindow(HWND window, int command);

// HWND_TOP or HWND_TOPMOST as insertAfter (without SWP_NOZORDER) brings the window to the front of
// its siblings.
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL ReleaseCapture();

BOOL GetCursorPos(POINT* point);
// The pointer is kept on the screen: coordinates beyond it end at its last pixel.
BOOL SetCursorPos(int x, int y);

int GetSystemMetrics(int index);

HMENU GetMenu(HWND window);
// 0 when the item at position is not a submenu.
HMENU GetSubMenu(HMENU menu, int position);
// -1 for no menu.
int GetMenuItemCount(HMENU menu);
// The command identifier of the item at position; 0xFFFFFFFF for a submenu or no item.
UINT GetMenuItemID(HMENU menu, int position);
// The item's text by command identifier (MF_BYCOMMAND, searching submenus) or by position
// (MF_BYPOSITION); copies at most maxCount - 1 bytes and a NUL; gives the bytes copied, 0 for no
// item.
int GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int maxCount, UINT flags);

// Gives the thread identifier and stores the owning process's identifier in processId.
DWORD GetWindowThreadProcessId(HWND window, DWORD* processId);

// ---- A program's own windows ----
//
// Classes are registered by the calling process and seen by it alone; a class it registers under
// the name of a system class ("Button", "Static", "Edit", "#32770") takes the system class's place
// for it. The system classes, for the windows a program makes of them:
//   "MDIClient"  its children are MDI children (made with WS_EX_MDICHILD, or any child of it);
//                WM_MDIACTIVATE with the child as wParam brings that child to the front and sends
//                it WM_MDIACTIVATE (wParam the child that lost the front, lParam the child).
//   "Button"     a click (WM_LBUTTONDOWN, WM_LBUTTONUP) or a space press (WM_KEYDOWN, WM_KEYUP
//                with VK_SPACE) sends WM_COMMAND (MAKEWPARAM (id, BN_CLICKED), the button) to its
//                parent; BS_AUTOCHECKBOX toggles first, BM_GETCHECK and BM_SETCHECK read and set.
//   "Static"     its caption is its text.
//   "Edit"       keeps its text itself: WM_SETTEXT, WM_GETTEXT, WM_GETTEXTLENGTH, WM_CHAR on it;
//                its caption stays empty.
//   "#32770"     a dialog window; its default handling is DefWindowProcA's.
//
// Message boxes: there is no MessageBoxA. A modal box blocks its caller until it is answered,
// which a simulated process cannot do: it shares the one thread with the program. A program builds
// its message box from its own code instead, as a modeless dialog, and goes on when the answer
// comes as a message; the same source then runs on the real platform:
//     box = CreateWindowExA(0, "#32770", "America Online", WS_POPUP | WS_VISIBLE, ...);
//     CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE | SS_ICON, ..., box, 0, ...);
//     CreateWindowExA(0, "Button", "OK", WS_CHILD | WS_VISIBLE, ..., box, (HMENU)IDOK, ...);
//     CreateWindowExA(0, "Static", text, WS_CHILD | WS_VISIBLE, ..., box, 0, ...);
//     previous = SetWindowLongPtrA(box, GWLP_WNDPROC, (LONG_PTR)BoxProc);
// BoxProc answers WM_COMMAND with LOWORD (wParam) IDOK (and destroys the box), passing everything
// else to CallWindowProcA (previous, ...).
//
// Modal dialogs: a program makes its dialog as any top-level window, then calls RunModalLoop, which
// on the platform handles the calling thread's messages until the dialog is destroyed (a handler
// that does so answers the message it handles only then). Here it returns at once, and the answer
// to a send of the program that the calling process is handling waits until the dialog is gone.
//
// Popup menus: TrackPopupMenu shows the menu in a visible top-level "#32768" window of the calling
// process and returns at once here (on the platform it returns when the menu closes). The window is
// driven by key presses (WM_KEYDOWN): VK_DOWN and VK_UP move (the first press lands on the first or
// the last item), VK_RIGHT opens a submenu at its first item, VK_LEFT goes back, VK_ESCAPE closes,
// VK_RETURN on a command closes the menu and posts WM_COMMAND (the item's identifier, 0) to owner.

// The calling program's module (its instance handle): GetModuleHandleA (nullptr).
HINSTANCE GetModuleHandleA(LPCSTR moduleName);

// Registers the class for the calling process; 0 when it has one of that name (any letter case)
// already or no window procedure is given.
ATOM RegisterClassA(const WNDCLASSA* windowClass);

// Makes a window of a class of the calling process or of the system, owned by the calling process.
// Sends WM_NCCREATE (DefWindowProcA takes the caption from windowName; an answer of 0 fails the
// creation) and WM_CREATE (-1 fails it), both with a CREATESTRUCTA whose lpCreateParams is param.
// With WS_CHILD the window is a child of parent and menu is its control identifier; without, it
// is a top-level window that parent (if any) owns: it goes when its owner is destroyed, and
// GetParent gives the owner. 0 for an unknown class or a parent that does not exist. A new
// top-level window and a new MDI child come first among their siblings; WS_VISIBLE makes the window
// visible.
HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID param);

// Sends WM_DESTROY to the window, then destroys its children, and removes it; its timers end.
BOOL DestroyWindow(HWND window);

// The default handling: WM_NCCREATE takes the caption from the CREATESTRUCTA; WM_SETTEXT,
// WM_GETTEXT and WM_GETTEXTLENGTH act on the caption; WM_CLOSE destroys the window; anything else
// answers 0.
LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The default handling of an MDI frame and of an MDI child: DefWindowProcA's here.
LRESULT DefFrameProcA(HWND window, HWND mdiClient, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefMDIChildProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Runs a window procedure that SetWindowLongPtrA (GWLP_WNDPROC) gave back.
LRESULT CallWindowProcA(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

BOOL IsWindow(HWND window);
// A child's parent; a top-level window's owner.
HWND GetParent(HWND window);
// Moves a child window of the calling process under newParent (a window, not 0), in front of its
// children (first in their walk); gives the old parent (0 when it cannot).
HWND SetParent(HWND child, HWND newParent);
// The class name, copied as GetWindowTextA copies; gives the bytes copied.
int GetClassNameA(HWND window, LPSTR buffer, int maxCount);

// The window's value at index: GWLP_USERDATA (the program's own, 0 at first), GWLP_WNDPROC (its
// window procedure), GWLP_ID (its control identifier), GWL_STYLE. SetWindowLongPtrA gives the
// value it replaces; it changes only windows of the calling process.
LONG_PTR GetWindowLongPtrA(HWND window, int index);
LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value);

// The caption of a window of the calling process is set by sending it WM_SETTEXT; of another
// process's top-level window, directly. 0 when nothing was set.
BOOL SetWindowTextA(HWND window, LPCSTR text);

// Sends WM_TIMER (wParam id, lParam 0) to the window every elapse milliseconds from now, when its
// process takes its turn; setting an existing id again restarts it. timerProc must be null (the
// message goes to the window procedure). Gives id, or 0 for no window.
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, void* timerProc);
BOOL KillTimer(HWND window, UINT_PTR id);

// Painting. A window whose content changed asks for WM_PAINT with InvalidateRect (rect null: the
// whole window; erase: its class's background first); its procedure then draws between BeginPaint
// and EndPaint on the device context BeginPaint gives (see gdi32.h). GetClientRect gives the
// window's inside, from 0, 0.
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
BOOL GetClientRect(HWND window, RECT* rect);

HMENU CreateMenu();
HMENU CreatePopupMenu();
// Appends an item: MF_STRING with item as the command identifier, MF_POPUP with item as the
// submenu (an HMENU cast to UINT_PTR), or MF_SEPARATOR.
BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR item, LPCSTR text);
// Gives a top-level window its menu bar.
BOOL SetMenu(HWND window, HMENU menu);
// The modal loop of dialog (see above).
void RunModalLoop(HWND dialog);

// Shows menu as a popup menu for owner (see above); reserved 0, rect null.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner,
                    const RECT* rect);

}  // namespace velkor
