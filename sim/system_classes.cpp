// The window system's own classes: what a window of "MDIClient", "Button", "Static", "Edit",
// "#32770" or "#32768" does unless its process registered a class of that name itself.
#include <algorithm>

#include "platform/win_constants.h"
#include "sim/window_system.h"

namespace velkor::sim {

void WindowSystem::RegisterSystemClasses()
{
    using Member = LRESULT (WindowSystem::*)(HWND, UINT, WPARAM, LPARAM);
    const std::pair<const char*, Member> classes[] = {
        {"MDIClient", &WindowSystem::MdiClientProc}, {"Button", &WindowSystem::ButtonProc},
        {"Static", &WindowSystem::DefWindowProcA},   {"Edit", &WindowSystem::EditProc},
        {"#32770", &WindowSystem::DefWindowProcA},   {"#32768", &WindowSystem::PopupMenuProc},
    };
    for (const auto& entry : classes)
        RegisterClassA(entry.first, kSystemProcess,
                       [this, proc = entry.second](HWND w, UINT m, WPARAM wp, LPARAM lp) {
                           return (this->*proc)(w, m, wp, lp);
                       });
}

LRESULT WindowSystem::MdiClientProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto child = reinterpret_cast<HWND>(wParam);
    if (message != WM_MDIACTIVATE || GetParent(child) != window)
        return DefWindowProcA(window, message, wParam, lParam);
    const HWND previous = Children(window).front();
    BringToFront(child);
    const auto activated = reinterpret_cast<LPARAM>(child);
    if (previous != child)
        Send(previous, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(previous), activated);
    Send(child, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(previous), activated);
    return 0;
}

LRESULT WindowSystem::ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* w = Find(window);
    const bool spaceKey = (message == WM_KEYDOWN || message == WM_KEYUP) && wParam == VK_SPACE;
    if (!w || (!spaceKey && (message == WM_KEYDOWN || message == WM_KEYUP)))
        return DefWindowProcA(window, message, wParam, lParam);
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_KEYDOWN:
        w->armed = true;
        return 0;
    case WM_LBUTTONUP:
    case WM_KEYUP: {
        if (!w->armed)
            return 0;
        w->armed = false;
        if ((w->style & 0xF) == BS_AUTOCHECKBOX)
            w->checked = !w->checked;
        const auto id = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(w->menu));
        Send(w->parent, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(window));
        return 0;
    }
    case BM_GETCHECK:
        return w->checked ? BST_CHECKED : BST_UNCHECKED;
    case BM_SETCHECK:
        w->checked = wParam != BST_UNCHECKED;
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT WindowSystem::EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* w = Find(window);
    if (!w)
        return 0;
    switch (message) {
    case WM_NCCREATE: {  // the creation text is the content; the caption stays empty
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        w->content = create && create->lpszName ? create->lpszName : "";
        w->caret = 0;
        return 1;
    }
    case WM_SETTEXT:
        w->content = lParam ? reinterpret_cast<const char*>(lParam) : "";
        w->caret = 0;
        return 1;
    case WM_GETTEXT:
        return static_cast<LRESULT>(
            CopyToBuffer(w->content, reinterpret_cast<char*>(lParam), wParam));
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(w->content.size());
    case WM_CHAR:
        if (wParam == '\b' && w->caret > 0)
            w->content.erase(--w->caret, 1);
        else if (wParam >= ' ' && wParam <= 0xFF)
            w->content.insert(w->caret++, 1, static_cast<char>(wParam));
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

HWND WindowSystem::TrackPopupMenu(HMENU menu, HWND owner)
{
    if (!menus_.Exists(menu) || !IsWindow(owner))
        return nullptr;
    const WindowClass* cls = ClassFor(kSystemProcess, "#32768");
    const HWND popup = Create(*cls, 0, "#32768", "", WS_POPUP | WS_VISIBLE, {}, nullptr, nullptr,
                              current_, nullptr);
    if (Window* w = Find(popup)) {
        w->menuPath = {{menu, -1}};
        w->menuOwner = owner;
    }
    return popup;
}

LRESULT WindowSystem::PopupMenuProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KEYDOWN) {
        MovePopup(window, wParam);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void WindowSystem::MovePopup(HWND window, WPARAM key)
{
    Window* w = Find(window);
    if (!w || w->menuPath.empty())
        return;
    auto& [menu, highlighted] = w->menuPath.back();
    const int count = menus_.ItemCount(menu);
    if (key == VK_ESCAPE) {
        DestroyWindow(window);
    } else if (count <= 0) {
        return;
    } else if (key == VK_DOWN) {
        highlighted = (highlighted + 1) % count;
    } else if (key == VK_UP) {
        highlighted = highlighted < 0 ? count - 1 : (highlighted + count - 1) % count;
    } else if (key == VK_LEFT && w->menuPath.size() > 1) {
        w->menuPath.pop_back();
    } else if ((key == VK_RIGHT || key == VK_RETURN) && highlighted >= 0) {
        if (const HMENU sub = menus_.SubMenu(menu, highlighted)) {
            w->menuPath.push_back({sub, 0});
        } else if (key == VK_RETURN) {
            const UINT id = menus_.ItemId(menu, highlighted);
            const HWND owner = w->menuOwner;
            DestroyWindow(window);
            Post(owner, WM_COMMAND, id, 0);
        }
    }
}

}  // namespace velkor::sim
