// The simulated window system as the backend of platform/: while a Backend lives, the functions
// of platform/user32.h and platform/kernel32.h act on its window system. It is the backend that
// velkor::platform_backend links when VELKOR_PLATFORM is sim (the default).
//
// Turn-taking: the chat client is another process and moves only on its turns. It takes one at the
// start of every platform function the program calls, and at every DoEvents once the pump is
// installed. The pump runs, in order: the client's turn, the program's own posted messages, then
// the program's own pending events (Qt's processEvents in the desktop program, a small event queue
// in tests).
//
// Typical start of the desktop program on the default client:
//
//     sim::Backend backend;
//     sim::AolClient client(backend.Windows(), sim::SignedOnClient("Velkor"));
//     ScopedEventPump pump(backend.Pump([] { QCoreApplication::processEvents(); }));
#pragma once

#include <functional>

#include "base/do_events.h"
#include "base/scoped_install.h"
#include "sim/window_system.h"

namespace velkor::sim {

// Makes windows the window system that platform/'s functions act on (nullptr: none, and they find
// no windows) and returns the one it replaces. The caller keeps windows alive while it is in use.
WindowSystem* InstallWindowSystem(WindowSystem* windows);
using ScopedWindowSystem = ScopedInstall<WindowSystem*, InstallWindowSystem>;

// A window system of its own, installed for the life of the object.
class Backend {
public:
    explicit Backend(ScreenSize screen = {}) : windows_(screen) {}

    WindowSystem& Windows() { return windows_; }

    // The event pump of this backend: the client's turn, the program's posted messages, then
    // programEvents (which may be empty). Installed (with ScopedEventPump) for no longer than the
    // backend lives.
    EventPump Pump(std::function<void()> programEvents = {});

private:
    WindowSystem windows_;
    ScopedWindowSystem installed_{&windows_};
};

// The current window system after giving the client its turn, or nullptr: how every platform
// function begins.
WindowSystem* Turn();

}  // namespace velkor::sim
