// Installs an event pump behind DoEvents for the life of the object and puts back the one before,
// for tests that count or watch the DoEvents calls of an operation.
#pragma once

#include <utility>

#include "base/do_events.h"

namespace velkor::test {

class ScopedEventPump {
public:
    explicit ScopedEventPump(EventPump pump) : previous_(InstallEventPump(std::move(pump))) {}
    ~ScopedEventPump() { InstallEventPump(std::move(previous_)); }
    ScopedEventPump(const ScopedEventPump&) = delete;
    ScopedEventPump& operator=(const ScopedEventPump&) = delete;

private:
    EventPump previous_;
};

}  // namespace velkor::test
