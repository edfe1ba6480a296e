#include "base/do_events.h"

#include <memory>
#include <utility>

namespace velkor {
namespace {

// Shared, so that a pump which installs another while it runs stays alive until it returns.
std::shared_ptr<EventPump>& CurrentPump()
{
    static std::shared_ptr<EventPump> pump;
    return pump;
}

}  // namespace

void DoEvents()
{
    if (const std::shared_ptr<EventPump> pump = CurrentPump(); pump && *pump)
        (*pump)();
}

EventPump InstallEventPump(EventPump pump)
{
    auto previous = std::exchange(CurrentPump(), std::make_shared<EventPump>(std::move(pump)));
    return previous ? *previous : EventPump{};
}

}  // namespace velkor
