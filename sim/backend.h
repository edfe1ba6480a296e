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
//     backend.InstallEventPump([] { QCoreApplication::processEvents(); });
#pragma once

#include <functional>

#include "base/do_events.h"
#include "sim/window_system.h"

namespace velkor::sim {

class Backend {
public:
    explicit Backend(ScreenSize screen = {});
    ~Backend();  // restores the backend and the pump that were installed before
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    WindowSystem& Windows() { return windows_; }

    // Makes DoEvents run the client's turn, the program's posted messages, then programEvents
    // (which may be empty).
    void InstallEventPump(std::function<void()> programEvents = {});

private:
    WindowSystem windows_;
    WindowSystem* previousWindows_;
    EventPump previousPump_;
    bool pumpInstalled_ = false;
};

// The current window system after giving the client its turn, or nullptr: how every platform
// function begins.
WindowSystem* Turn();

}  // namespace velkor::sim
