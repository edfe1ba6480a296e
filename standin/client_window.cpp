/*
 * Supplies the fallback behaviour of a window's state: Handle passes messages straight to Default,
 * which picks the system procedure by the handling chosen at construction.
 */
#include "standin/client_window.h"

#include "platform/user32.h"
#include "platform/win_constants.h"

namespace velkor::standin {

LRESULT ClientWindow::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return Default(window, message, wParam, lParam);
}

void ClientWindow::Redraw() const
{
    // Before SetWindow there is nothing to redraw, and Win32 takes a null handle here as all
    // windows.
    if (window_)
        InvalidateRect(window_, nullptr, 1);
}

LRESULT ClientWindow::Default(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (defaults_) {
    case DefaultHandling::MdiChild:
        return DefMDIChildProcA(window, message, wParam, lParam);
    case DefaultHandling::Subclassed:
        return CallWindowProcA(previous_, window, message, wParam, lParam);
    case DefaultHandling::Plain:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace velkor::standin
