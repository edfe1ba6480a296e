// The popup menus of the client's toolbar icons: a click on the icon opens a top-level "#32768",
// which is driven by key presses (WM_KEYDOWN, then WM_KEYUP, both posted, lParam 0) and runs the
// entry it is on at VK_RETURN. The click and the keys are posted: the client handles them after
// the operation has returned, so the operations do not know what was chosen.
//
// While the menu opens, the mouse pointer is parked in the screen's bottom-right corner, away from
// the menu, and it is put back afterwards. The wait for the menu lets none of the program's own
// events run; it ends at the wait limit, and then no key is pressed.
#pragma once

#include <initializer_list>

#include "platform/win_types.h"

namespace velkor {

struct OpenedPopupMenu {
    HWND menu = nullptr;  // 0 when no menu opened within the wait limit
    POINT pointer{};      // where the mouse pointer was before
};

// Clicks the toolbar's icon-th "_AOL_Icon" (from 1) with the pointer moved to the screen's size in
// twips, and waits until a visible top-level "#32768" exists. The pointer stays where it was moved.
OpenedPopupMenu OpenPopupMenu(int icon);

// OpenPopupMenu, then each key pressed in the menu in turn, then the pointer back where it was;
// false (no key pressed) when no menu opened.
bool ChooseToolbarMenuEntry(int icon, std::initializer_list<WPARAM> keys);

// Entries of the third icon's menu.
void ToolbarMenuFifthEntry();   // VK_DOWN 5 times, VK_RETURN
void ToolbarMenuFourthEntry();  // VK_DOWN 4 times, VK_RETURN
void ToolbarMenuSecondEntry();  // VK_DOWN 2 times, VK_RETURN
void ToolbarMenuLastSubmenu();  // VK_UP, VK_RIGHT, VK_RETURN: the last entry's first one

}  // namespace velkor
