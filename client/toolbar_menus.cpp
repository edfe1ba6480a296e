#include "client/toolbar_menus.h"

#include "base/twips.h"
#include "client/client_windows.h"
#include "client/window_actions.h"
#include "platform/user32.h"
#include "platform/wait.h"
#include "platform/win_constants.h"

namespace velkor {

OpenedPopupMenu OpenPopupMenu(int icon)
{
    const OperationDeadline deadline;
    const HWND iconWindow = Resolve(ToolbarIcon(icon));
    OpenedPopupMenu opened;
    GetCursorPos(&opened.pointer);
    // Twips outnumber pixels, so the pointer ends in the bottom-right corner.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) * kTwipsPerPixel,
                 GetSystemMetrics(SM_CYSCREEN) * kTwipsPerPixel);
    Click(iconWindow, Delivery::Posted);
    WaitUntilWithoutEvents([&opened] {
        const HWND menu = Resolve(kPopupMenu);
        if (!IsWindowVisible(menu))
            return false;
        opened.menu = menu;
        return true;
    });
    return opened;
}

bool ChooseToolbarMenuEntry(int icon, std::initializer_list<WPARAM> keys)
{
    const OpenedPopupMenu opened = OpenPopupMenu(icon);
    if (opened.menu)
        for (WPARAM key : keys)
            PressKey(opened.menu, key, Delivery::Posted);
    SetCursorPos(opened.pointer.x, opened.pointer.y);
    return opened.menu != nullptr;
}

void ToolbarMenuFifthEntry()
{
    ChooseToolbarMenuEntry(kMailMenuIcon, {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});
}

void ToolbarMenuFourthEntry()
{
    ChooseToolbarMenuEntry(kMailMenuIcon, {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});
}

void ToolbarMenuSecondEntry()
{
    ChooseToolbarMenuEntry(kMailMenuIcon, {VK_DOWN, VK_DOWN, VK_RETURN});
}

void ToolbarMenuLastSubmenu()
{
    ChooseToolbarMenuEntry(kMailMenuIcon, {VK_UP, VK_RIGHT, VK_RETURN});
}

}  // namespace velkor
