/*
 * Keeps one process-wide pointer to the window system in use: Installed reads it at no cost, while
 * Enter first runs ProgramCall on it.
 */
#include "sim/backend.h"

#include <utility>

namespace velkor::sim {
namespace {

WindowSystem*& Current()
{
    static WindowSystem* windows = nullptr;
    return windows;
}

}  // namespace

WindowSystem* InstallWindowSystem(WindowSystem* windows)
{
    return std::exchange(Current(), windows);
}

EventPump Backend::Pump(std::function<void()> programEvents)
{
    return [this, events = std::move(programEvents)] {
        windows_.EventPass();
        // Calling an empty std::function would throw, so it is skipped.
        if (events)
            events();
    };
}

WindowSystem* Installed() { return Current(); }

WindowSystem* Enter()
{
    WindowSystem* windows = Current();
    if (windows)
        windows->ProgramCall();
    return windows;
}

}  // namespace velkor::sim
