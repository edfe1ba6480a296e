#include "base/do_events.h"

#include <utility>

namespace velkor {
namespace {

EventPump& CurrentPump()
{
    static EventPump pump;
    return pump;
}

}  // namespace

void DoEvents()
{
    if (const auto& pump = CurrentPump())
        pump();
}

EventPump InstallEventPump(EventPump pump)
{
    return std::exchange(CurrentPump(), std::move(pump));
}

}  // namespace velkor
