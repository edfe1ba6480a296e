#include "sim/backend.h"

namespace velkor::sim {
namespace {

WindowSystem*& Current()
{
    static WindowSystem* windows = nullptr;
    return windows;
}

}  // namespace

Backend::Backend(ScreenSize screen) : windows_(screen), previousWindows_(Current())
{
    Current() = &windows_;
}

Backend::~Backend()
{
    if (pumpInstalled_)
        velkor::InstallEventPump(std::move(previousPump_));
    Current() = previousWindows_;
}

void Backend::InstallEventPump(std::function<void()> programEvents)
{
    EventPump replaced = velkor::InstallEventPump([this, events = std::move(programEvents)] {
        windows_.EventPass();
        if (events)
            events();
    });
    if (!pumpInstalled_)
        previousPump_ = std::move(replaced);
    pumpInstalled_ = true;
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
