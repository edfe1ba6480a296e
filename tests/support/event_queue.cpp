/*
 * Runs each batch of events from a deque of its own, so events can post more without disturbing
 * the loop.
 */
#include "tests/support/event_queue.h"

namespace velkor::test {

void EventQueue::RunPending()
{
    std::deque<std::function<void()>> now;
    now.swap(pending_);
    for (auto& event : now)
        event();
}

}  // namespace velkor::test
