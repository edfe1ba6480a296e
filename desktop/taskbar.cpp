/*
 * Asks an X11 window manager to leave a window off the taskbar. KeepOutOfTaskbar reads the
 * window's state list over Qt's own X connection, appends the skip-taskbar atom if it is absent
 * and writes the list back. It must run before the window is shown, and it does nothing on other
 * platforms or for a visible window.
 */
#include "desktop/taskbar.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QWidget>

namespace velkor {
namespace {

xcb_connection_t* X11Connection()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The interface is null when Qt runs on another platform, such as Wayland.
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    // The 0 lets the server create an unknown atom, so NONE results only when no reply comes.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    // xcb allocates replies with malloc, so they are released with free.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The atoms of the window's _NET_WM_STATE.
std::vector<xcb_atom_t> WindowStates(xcb_connection_t* connection, xcb_window_t window,
                                     xcb_atom_t stateAtom)
{
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, stateAtom, XCB_ATOM_ATOM, 0, 1024);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    // A property that was never set comes back with format 0 and gives an empty list, just as a
    // failed request does.
    if (!reply || reply->format != 32 || reply->type != XCB_ATOM_ATOM)
        return {};
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 12 bytes make 3 atoms.
    return {atoms, atoms + xcb_get_property_value_length(reply.get()) / sizeof(xcb_atom_t)};
}

}  // namespace

// Until the window is mapped, _NET_WM_STATE is the window's own to set (then the window manager's);
// Qt adds its states to what it finds there.
void KeepOutOfTaskbar(QWidget& window)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection || window.isVisible())
        return;
    // winId creates the native window if there is none yet, so the property can be set before
    // showing.
    const auto native = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t stateAtom = Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skip = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    std::vector<xcb_atom_t> states = WindowStates(connection, native, stateAtom);
    if (std::find(states.begin(), states.end(), skip) != states.end())
        return;
    states.push_back(skip);
    // Replacing writes the full list, so the states read above are kept.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, native, stateAtom, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
    // xcb buffers requests; flushing sends this one out now.
    xcb_flush(connection);
}

}  // namespace velkor
