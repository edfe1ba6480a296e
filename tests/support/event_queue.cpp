#include "tests/support/event_queue.h"

namespace velkor::testing {

void EventQueue::RunPending()
{
    std::deque<std::function<void()>> now;
    now.swap(pending_);
    for (auto& event : now)
        event();
}

}  // namespace velkor::testing
