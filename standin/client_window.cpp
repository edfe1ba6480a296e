#include "standin/client_window.h"

#include "platform/user32.h"
#include "platform/win_constants.h"
#include "standin/standin.h"

namespace velkor::standin {

LRESULT ClientWindow::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return Default(window, message, wParam, lParam);
}

void ClientWindow::Redraw() const
{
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

LRESULT WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {  // the state made for the window comes with its creation
        const auto* creation = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        if (creation && creation->lpCreateParams) {
            SetWindowLongPtrA(window, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
            static_cast<ClientWindow*>(creation->lpCreateParams)->SetWindow(window);
        }
    }
    auto* state = reinterpret_cast<ClientWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!state)
        return DefWindowProcA(window, message, wParam, lParam);
    StandIn& app = state->App();
    app.BeginMessage();
    const LRESULT result = state->Handle(window, message, wParam, lParam);
    if (message == WM_DESTROY) {
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        app.Retire(window);
    }
    app.EndMessage();
    return result;
}

}  // namespace velkor::standin
