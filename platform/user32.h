// The window-system functions the automation uses, with the names and argument order of their
// Win32 namesakes. Texts cross as bytes of the ANSI code page (Windows-1252), as the A-functions
// do; base/encoding.h converts.
//
// A backend defines these functions, chosen for the whole build by VELKOR_PLATFORM (sim/ by
// default). Every call first gives the other processes (the chat client) their turn, so a loop of
// lookups sees the client move even when it does not pump events.
//
// Where this layer differs from the real platform: FindWindowExA with a parent of 0 finds nothing
// (the automation relies on a missing window making every lookup below it give 0).
#pragma once

#include "platform/win_types.h"

namespace velkor {

// The top-level window of that class (any letter case) and that whole caption; a null className or
// windowName matches any. 0 when none.
HWND FindWindowA(LPCSTR className, LPCSTR windowName);

// The first direct child of parent after childAfter (0: from the first) that matches as above.
HWND FindWindowExA(HWND parent, HWND childAfter, LPCSTR className, LPCSTR windowName);

// Handled by the window before the call returns; gives the window's answer (0 for no window).
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Queued for the window's owner, handled on its turn; nonzero when queued.
BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

int GetWindowTextLengthA(HWND window);

// Copies at most maxCount - 1 bytes of the caption and a NUL; gives the bytes copied.
int GetWindowTextA(HWND window, LPSTR buffer, int maxCount);

// Nonzero when the window and all its ancestors are visible.
BOOL IsWindowVisible(HWND window);

// Gives the previous visibility (nonzero when it was visible).
BOOL ShowWindow(HWND window, int command);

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

}  // namespace velkor
