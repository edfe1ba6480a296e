// The program's own pending events in tests, standing in for a toolkit's event loop: events posted
// here run at the next DoEvents (an event posted while they run waits for the one after).
#pragma once

#include <deque>
#include <functional>

namespace velkor::test {

class EventQueue {
public:
    void Post(std::function<void()> event) { pending_.push_back(std::move(event)); }
    void RunPending();

private:
    std::deque<std::function<void()>> pending_;
};

}  // namespace velkor::test
