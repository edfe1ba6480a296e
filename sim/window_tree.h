// The windows of the desktop as the window system keeps them: each window's record, and its place
// among its siblings. Top-level windows and the children of an "MDIClient" come newest or last
// activated first; other children keep their creation order.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win_types.h"
#include "sim/system_controls.h"

namespace velkor::sim {

// A class name (or caption) in lower case, and whether two name the same: letter case does not
// count.
std::string LowerCaseName(std::string_view name);
bool SameClassName(std::string_view a, std::string_view b);

using WindowProc = std::function<LRESULT(HWND window, UINT message, WPARAM wParam, LPARAM lParam)>;

// Where a window is and how large, in pixels.
struct Placement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Placement&) const = default;
};

// What the window system keeps of a window.
struct Window {
    std::string className;
    std::string caption;
    HWND parent = nullptr;
    HWND owner = nullptr;  // a top-level window made with a parent but without WS_CHILD
    std::vector<HWND> children;
    DWORD style = 0;
    DWORD process = 0;
    HMENU menu = nullptr;  // a top-level window's menu bar; a child's control identifier
    bool topmost = false;
    Placement placement;
    std::shared_ptr<const WindowProc> proc;
    LONG_PTR procValue = 0;
    LONG_PTR userData = 0;
    std::shared_ptr<SystemControl> control;  // a window of a system class with a state
};

class WindowTree {
public:
    // Takes the window in under a new handle, among the children of its parent (which must be in
    // the tree) or the top-level windows.
    HWND Add(Window window);
    // Moves a child under newParent (both in the tree), in front of its children.
    void Reparent(HWND child, HWND newParent);
    // Takes the window out (its children are gone already).
    void Remove(HWND window);
    const Window* Find(HWND window) const;
    Window* Find(HWND window);
    bool Contains(HWND window) const { return windows_.count(window) != 0; }
    // The children of the window, the top-level windows for 0, in walk order.
    const std::vector<HWND>& Children(HWND window) const;
    HWND FindTopLevel(LPCSTR className, LPCSTR caption) const;
    // Finds nothing under parent 0 (see platform/user32.h).
    HWND FindChild(HWND parent, HWND childAfter, LPCSTR className, LPCSTR caption) const;
    void BringToFront(HWND window);

private:
    // Puts the window among its siblings where a window just made comes, or takes it out.
    void TakeIn(HWND handle, const Window& window);
    void LetGo(HWND handle, const Window& window);
    std::vector<HWND>& Siblings(const Window& window);
    bool IsMdiChild(const Window& window) const;

    std::map<HWND, Window> windows_;
    std::vector<HWND> topLevel_;
    std::uintptr_t next_ = 0x00010010;
};

}  // namespace velkor::sim
