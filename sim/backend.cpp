#include "sim/backend.h"

namespace velkor::sim {
namespace {

WindowSystem*& Installed()
{
    static WindowSystem* windows = nullptr;
    return windows;
}

}  // namespace

Backend::Backend(ScreenSize screen) : windows_(screen), previousWindows_(Installed())
{
    Installed() = &windows_;
}

Backend::~Backend()
{
    if (pumpInstalled_)
        velkor::InstallEventPump(std::move(previousPump_));
    Installed() = previousWindows_;
}

void Backend::InstallEventPump(std::function<void()> programEvents)
{
    EventPump replaced = velkor::InstallEventPump([this, events = std::move(programEvents)] {
        windows_.RunClientTurn();
        windows_.RunProgramMessages();
        if (events)
            events();
    });
    if (!pumpInstalled_)
        previousPump_ = std::move(replaced);
    pumpInstalled_ = true;
}

WindowSystem* Turn()
{
    WindowSystem* windows = Installed();
    if (windows)
        windows->RunClientTurn();
    return windows;
}

}  // namespace velkor::sim
