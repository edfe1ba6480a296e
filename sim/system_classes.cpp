// The window system's own classes: what a window of "MDIClient", "Button", "Static", "Edit",
// "#32770" or "#32768" does unless its process registered a class of that name itself. A window of
// a class with a control (see system_controls.h) gets its own at its creation.
#include <functional>
#include <memory>

#include "platform/win_constants.h"
#include "sim/window_system.h"

namespace velkor::sim {
namespace {

template <typename Control>
std::shared_ptr<SystemControl> Make()
{
    return std::make_shared<Control>();
}

}  // namespace

void WindowSystem::RegisterSystemClasses()
{
    const std::pair<const char*, std::shared_ptr<SystemControl> (*)()> classes[] = {
        {"MDIClient", Make<MdiClientControl>},
        {"Button", Make<ButtonControl>},
        {"Static", nullptr},
        {"Edit", Make<EditControl>},
        {"#32770", nullptr},
        {"#32768", Make<PopupMenuControl>},
    };
    for (const auto& [name, make] : classes)
        RegisterClassA(
            name, kSystemProcess,
            [this, make = make](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
                Window* w = tree_.Find(window);
                if (!w || !make)
                    return DefWindowProcA(window, message, wParam, lParam);
                if (!w->control)
                    w->control = make();
                // the window may be destroyed while its control handles the message
                const std::shared_ptr<SystemControl> control = w->control;
                return control->Handle(*this, window, message, wParam, lParam);
            });
}

HWND WindowSystem::TrackPopupMenu(HMENU menu, HWND owner)
{
    if (!menus_.Exists(menu) || !IsWindow(owner))
        return nullptr;
    const WindowClass* cls = ClassFor(kSystemProcess, "#32768");
    const HWND popup = Create(*cls, 0, "#32768", "", WS_POPUP | WS_VISIBLE, {}, nullptr, nullptr,
                              processes_.Current(), nullptr);
    if (Window* w = tree_.Find(popup))
        if (auto* control = dynamic_cast<PopupMenuControl*>(w->control.get()))
            control->Open(menu, owner);
    return popup;
}

}  // namespace velkor::sim
