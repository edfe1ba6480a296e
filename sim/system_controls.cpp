/*
 * Implements the built-in controls as message handlers that keep their state in the control object
 * between calls. Each Handle acts on the messages it knows and passes the others to
 * DefWindowProcA. Effects on other windows go out through the window system: activation and clicks
 * are sent, while a command chosen in a popup menu is posted.
 */
#include "sim/system_controls.h"

#include "platform/win_constants.h"
#include "sim/window_system.h"

namespace velkor::sim {
namespace {

bool IsKey(UINT message) { return message == WM_KEYDOWN || message == WM_KEYUP; }

}  // namespace

bool Press::Begins(UINT message, WPARAM wParam)
{
    // Mouse and space share one flag in Press, so a press begun with one can be ended by the
    // other.
    return message == WM_LBUTTONDOWN || (message == WM_KEYDOWN && wParam == VK_SPACE);
}

bool Press::Ends(UINT message, WPARAM wParam)
{
    return message == WM_LBUTTONUP || (message == WM_KEYUP && wParam == VK_SPACE);
}

LRESULT MdiClientControl::Handle(WindowSystem& windows, HWND window, UINT message, WPARAM wParam,
                                 LPARAM lParam)
{
    const auto child = reinterpret_cast<HWND>(wParam);
    if (message != WM_MDIACTIVATE || windows.GetParent(child) != window)
        return windows.DefWindowProcA(window, message, wParam, lParam);
    // Read before the reordering, which puts child in front. If child was in front already, it
    // alone is notified, with itself as the previous window.
    const HWND previous = windows.Children(window).front();
    windows.BringToFront(child);
    const auto activated = reinterpret_cast<LPARAM>(child);
    if (previous != child)
        windows.Send(previous, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(previous), activated);
    windows.Send(child, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(previous), activated);
    return 0;
}

LRESULT ButtonControl::Handle(WindowSystem& windows, HWND window, UINT message, WPARAM wParam,
                              LPARAM lParam)
{
    if (Press::Begins(message, wParam)) {
        press_.Begin();
        return 0;
    }
    if (Press::Ends(message, wParam)) {
        // A release with no press begun here, such as a button that went down over another window,
        // does not click.
        if (!press_.End())
            return 0;
        const LONG_PTR style = windows.GetWindowLongPtrA(window, GWL_STYLE);
        // The low four bits are a type number, not separate flags, so they are compared whole. The
        // mark changes before WM_COMMAND is sent, so a parent that asks with BM_GETCHECK while
        // handling it gets the new state.
        if ((style & 0xF) == BS_AUTOCHECKBOX)
            checked_ = !checked_;
        const auto id = static_cast<WORD>(windows.GetWindowLongPtrA(window, GWLP_ID));
        const HWND parent = (style & WS_CHILD) ? windows.GetParent(window) : nullptr;
        windows.Send(parent, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(window));
        return 0;
    }
    if (IsKey(message))  // other keys do nothing
        return windows.DefWindowProcA(window, message, wParam, lParam);
    switch (message) {
    case BM_GETCHECK:
        return checked_ ? BST_CHECKED : BST_UNCHECKED;
    case BM_SETCHECK:
        // Any value but BST_UNCHECKED counts as checked, and BM_GETCHECK then reports BST_CHECKED.
        checked_ = wParam != BST_UNCHECKED;
        return 0;
    default:
        return windows.DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT EditControl::Handle(WindowSystem& windows, HWND window, UINT message, WPARAM wParam,
                            LPARAM lParam)
{
    switch (message) {
    case WM_NCCREATE: {  // the creation text is the content; the caption stays empty
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        content_ = create && create->lpszName ? create->lpszName : "";
        caret_ = 0;
        return 1;
    }
    case WM_SETTEXT:
        content_ = lParam ? reinterpret_cast<const char*>(lParam) : "";
        caret_ = 0;
        return 1;
    case WM_GETTEXT:
        return static_cast<LRESULT>(
            CopyToBuffer(content_, reinterpret_cast<char*>(lParam), wParam));
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(content_.size());
    case WM_CHAR:
        // Typing goes in at the caret: after WM_SETTEXT "ab", the keys x and y give "xyab" with
        // the caret at 2, and a backspace then gives "xab". Backspace at the start and other
        // control characters change nothing. The caret thus stays within content_, as insert and
        // erase require.
        if (wParam == '\b' && caret_ > 0)
            content_.erase(--caret_, 1);
        else if (wParam >= ' ' && wParam <= 0xFF)
            content_.insert(caret_++, 1, static_cast<char>(wParam));
        return 0;
    default:
        return windows.DefWindowProcA(window, message, wParam, lParam);
    }
}

void PopupMenuControl::Open(HMENU menu, HWND owner)
{
    // Replaces any earlier path; -1 means that no item is highlighted.
    path_ = {{menu, -1}};
    owner_ = owner;
}

LRESULT PopupMenuControl::Handle(WindowSystem& windows, HWND window, UINT message, WPARAM wParam,
                                 LPARAM lParam)
{
    if (message == WM_KEYDOWN) {
        Move(windows, window, wParam);
        return 0;
    }
    return windows.DefWindowProcA(window, message, wParam, lParam);
}

void PopupMenuControl::Move(WindowSystem& windows, HWND window, WPARAM key)
{
    if (path_.empty())
        return;
    MenuTable& menus = windows.Menus();
    // These refer into path_, so they must not be used after a push_back or pop_back.
    auto& [menu, highlighted] = path_.back();
    const int count = menus.ItemCount(menu);
    if (key == VK_ESCAPE) {
        windows.DestroyWindow(window);
    } else if (count <= 0) {
        // Also keeps the remainders below from dividing by zero; a menu without items answers only
        // VK_ESCAPE.
        return;
    } else if (key == VK_DOWN) {
        highlighted = (highlighted + 1) % count;
    } else if (key == VK_UP) {
        // Without a highlight the sum would miss the last entry: for 3 items, (-1 + 2) % 3 is 1,
        // not 2. From 0 it wraps to 2.
        highlighted = highlighted < 0 ? count - 1 : (highlighted + count - 1) % count;
    } else if (key == VK_LEFT && path_.size() > 1) {
        path_.pop_back();
    } else if ((key == VK_RIGHT || key == VK_RETURN) && highlighted >= 0) {
        // VK_RETURN opens a submenu just as VK_RIGHT does, while VK_RIGHT on a command does
        // nothing.
        if (const HMENU sub = menus.SubMenu(menu, highlighted)) {
            path_.push_back({sub, 0});
        } else if (key == VK_RETURN) {
            // The identifier and owner are read before the window is destroyed, and the command is
            // posted after the menu is closed.
            const UINT id = menus.ItemId(menu, highlighted);
            const HWND owner = owner_;
            windows.DestroyWindow(window);
            windows.Post(owner, WM_COMMAND, id, 0);
        }
    }
}

}  // namespace velkor::sim
