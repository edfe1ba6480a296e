// The stand-in's windows as a Win32 program keeps them: every class it registers has the one
// window procedure (StandIn's), which finds the window's state (a ClientWindow) through
// GWLP_USERDATA and lets it handle the message. A window without state gets the default handling.
//
// A state outlives its window's WM_DESTROY until the outermost message handling ends, so that a
// procedure that destroys its own window (a button that closes its box) returns safely.
#pragma once

#include "platform/win_types.h"

namespace velkor::standin {

class StandIn;

// How a window passes on what it does not handle.
enum class DefaultHandling { Plain, MdiChild, Subclassed };

class ClientWindow {
public:
    explicit ClientWindow(StandIn& standIn, DefaultHandling defaults = DefaultHandling::Plain)
        : standIn_(standIn), defaults_(defaults)
    {
    }
    virtual ~ClientWindow() = default;
    ClientWindow(const ClientWindow&) = delete;
    ClientWindow& operator=(const ClientWindow&) = delete;

    StandIn& GetStandIn() const { return standIn_; }
    virtual LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The window whose state this is, from its creation (or its subclassing) on.
    HWND Window() const { return window_; }
    void SetWindow(HWND window) { window_ = window; }
    // A subclassed window passes on to the procedure it had before.
    void SetPrevious(WNDPROC previous) { previous_ = previous; }
    // Asks for the window to be drawn afresh: what it shows changed.
    void Redraw() const;

protected:
    LRESULT Default(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    StandIn& standIn_;
    DefaultHandling defaults_;
    HWND window_ = nullptr;
    WNDPROC previous_ = nullptr;
};

}  // namespace velkor::standin
