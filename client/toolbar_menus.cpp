#include "client/toolbar_menus.h"

#include "base/twips.h"
#include "platform/user32.h"
#include "platform/wait.h"
#include "platform/win_constants.h"

namespace velkor {
namespace {

constexpr int kMailIcon = 3;

HWND FindToolbarIcon(int icon)
{
    const HWND toolbar = FindWindowExA(
        FindWindowExA(FindWindowA("AOL Frame25", nullptr), nullptr, "AOL Toolbar", nullptr),
        nullptr, "_AOL_Toolbar", nullptr);
    HWND found = nullptr;
    for (int i = 0; i < icon; ++i)
        found = FindWindowExA(toolbar, found, "_AOL_Icon", nullptr);
    return found;
}

void PressKey(HWND menu, WPARAM key)
{
    PostMessageA(menu, WM_KEYDOWN, key, 0);
    PostMessageA(menu, WM_KEYUP, key, 0);
}

}  // namespace

OpenedPopupMenu OpenPopupMenu(int icon)
{
    const HWND iconWindow = FindToolbarIcon(icon);
    OpenedPopupMenu opened;
    GetCursorPos(&opened.pointer);
    // Twips outnumber pixels, so the pointer ends in the bottom-right corner.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) * kTwipsPerPixel,
                 GetSystemMetrics(SM_CYSCREEN) * kTwipsPerPixel);
    PostMessageA(iconWindow, WM_LBUTTONDOWN, 0, 0);
    PostMessageA(iconWindow, WM_LBUTTONUP, 0, 0);
    WaitUntilWithoutEvents([&opened] {
        const HWND menu = FindWindowA("#32768", nullptr);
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
            PressKey(opened.menu, key);
    SetCursorPos(opened.pointer.x, opened.pointer.y);
    return opened.menu != nullptr;
}

void ToolbarMenuFifthEntry()
{
    ChooseToolbarMenuEntry(kMailIcon, {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});
}

void ToolbarMenuFourthEntry()
{
    ChooseToolbarMenuEntry(kMailIcon, {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});
}

void ToolbarMenuSecondEntry() { ChooseToolbarMenuEntry(kMailIcon, {VK_DOWN, VK_DOWN, VK_RETURN}); }

void ToolbarMenuLastSubmenu() { ChooseToolbarMenuEntry(kMailIcon, {VK_UP, VK_RIGHT, VK_RETURN}); }

}  // namespace velkor
