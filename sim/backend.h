// The simulated window system as the backend of platform/: while a Backend lives, the functions
// of platform/user32.h and platform/kernel32.h act on its window system. It is the backend that
// velkor::platform_backend links when VELKOR_PLATFORM is sim (the default).
//
// Time and turns (see window_system.h): every platform call of the program costs a little time on
// the installed clock and gives the other processes (the chat client) their turn; so does every
// DoEvents once the pump is installed. The pump runs, in order: the client's turn, the program's
// own posted messages, then the program's own pending events (Qt's processEvents in the desktop
// program, a small event queue in tests). The calls a client makes from its window procedures act
// for that client and cost nothing.
//
// A client program written against platform/ is started as a process of its own:
//
//     sim::Backend backend;
//     const DWORD client = backend.Windows().StartProcess([&] { StartClient(world); });
//     backend.Windows().SetLatency(client, 0.005);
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

    // The event pump of this backend: an event pass of the window system, then programEvents
    // (which may be empty). Installed (with ScopedEventPump) for no longer than the backend lives.
    EventPump Pump(std::function<void()> programEvents = {});

private:
    WindowSystem windows_;
    ScopedWindowSystem installed_{&windows_};
};

// The current window system, or nullptr.
WindowSystem* Installed();

// The current window system after the program's call has cost its time and the client has taken
// its turn (WindowSystem::ProgramCall), or nullptr: how most platform functions begin.
WindowSystem* Enter();

}  // namespace velkor::sim
