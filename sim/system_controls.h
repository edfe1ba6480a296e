// The window system's own controls, one class per kind, each keeping its state and answering the
// messages its class answers (see platform/user32.h), through the window system's public calls:
//   MdiClientControl  "MDIClient": WM_MDIACTIVATE brings a child to the front
//   ButtonControl     "Button": a press (see Press) sends BN_CLICKED; BS_AUTOCHECKBOX toggles
//   EditControl       "Edit": keeps its content and a caret; its caption stays empty
//   PopupMenuControl  "#32768": the open menus of a popup menu, moved through by key presses
// "Static" and "#32770" have none: their default handling is DefWindowProcA's.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/win_types.h"

namespace velkor::sim {

class WindowSystem;

class SystemControl {
public:
    virtual ~SystemControl() = default;
    virtual LRESULT Handle(WindowSystem& windows, HWND window, UINT message, WPARAM wParam,
                           LPARAM lParam) = 0;
};

// A press of a control: it counts when it ends (button up, or space key up) on the control it
// began on (button down, or space key down).
class Press {
public:
    static bool Begins(UINT message, WPARAM wParam);
    static bool Ends(UINT message, WPARAM wParam);

    void Begin() { begun_ = true; }
    // Whether a press had begun; none has afterwards.
    bool End() { return std::exchange(begun_, false); }

private:
    bool begun_ = false;
};

class MdiClientControl final : public SystemControl {
public:
    LRESULT Handle(WindowSystem& windows, HWND window, UINT message, WPARAM wParam,
                   LPARAM lParam) override;
};

class ButtonControl final : public SystemControl {
public:
    LRESULT Handle(WindowSystem& windows, HWND window, UINT message, WPARAM wParam,
                   LPARAM lParam) override;

private:
    Press press_;
    bool checked_ = false;
};

class EditControl final : public SystemControl {
public:
    LRESULT Handle(WindowSystem& windows, HWND window, UINT message, WPARAM wParam,
                   LPARAM lParam) override;

private:
    std::string content_;
    size_t caret_ = 0;  // where typed characters go; a new text puts it at the start
};

class PopupMenuControl final : public SystemControl {
public:
    // Shows menu, none of its items highlighted, for owner.
    void Open(HMENU menu, HWND owner);
    LRESULT Handle(WindowSystem& windows, HWND window, UINT message, WPARAM wParam,
                   LPARAM lParam) override;

private:
    void Move(WindowSystem& windows, HWND window, WPARAM key);

    std::vector<std::pair<HMENU, int>> path_;  // the open menus and their highlighted items
    HWND owner_ = nullptr;
};

}  // namespace velkor::sim
