#include "sim/backend.h"

#include <utility>

namespace velkor::sim {
namespace {

WindowSystem*& Installed()
{
    static WindowSystem* windows = nullptr;
    return windows;
}

}  // namespace

WindowSystem* InstallWindowSystem(WindowSystem* windows)
{
    return std::exchange(Installed(), windows);
}

EventPump Backend::Pump(std::function<void()> programEvents)
{
    return [this, events = std::move(programEvents)] {
        windows_.RunClientTurn();
        windows_.RunProgramMessages();
        if (events)
            events();
    };
}

WindowSystem* Turn()
{
    WindowSystem* windows = Installed();
    if (windows)
        windows->RunClientTurn();
    return windows;
}

}  // namespace velkor::sim
