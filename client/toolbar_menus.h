// The popup menus of the client's toolbar icons: a click on the icon opens the menu, keys move in
// it and VK_RETURN runs the entry it is on. The click and the keys are posted: the client handles
// them after the operation has returned, so the operations do not know what was chosen.
//
// While the menu opens, the mouse pointer is parked in the screen's bottom-right corner, away from
// the menu, and it is put back afterwards. The wait for the menu lets none of the program's own
// events run; without a wait limit it waits for ever, at the limit no key is pressed.
#pragma once

#include <initializer_list>

#include "platform/win_types.h"

namespace velkor {

struct OpenedPopupMenu {
    HWND menu = nullptr;  // 0 when no menu opened within the wait limit
    POINT pointer{};      // where the mouse pointer was before
};

// Clicks the toolbar's icon-th icon (from 1) and waits until its menu shows. The pointer stays
// where it was parked.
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
