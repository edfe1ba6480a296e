// A clock for tests: it stands still unless something lets time pass. Sleep (what Pause and the
// waits call between passes) and Spend (the cost of the simulated window system's calls and event
// passes) advance it by the time asked for, and by at least a microsecond, so a Pause of 2 seconds
// takes 2 seconds of fake time and almost no real time. It can also advance
// by a step at every reading. It counts whole microseconds, so readings such as 10.4 and 12.4 are
// exact decimal values, and it wraps at midnight as the real clock does.
#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace velkor::test {

class FakeClock final : public Clock {
public:
    explicit FakeClock(double secondsSinceMidnight = 36000) { Set(secondsSinceMidnight); }

    double SecondsSinceMidnight() override;
    void Sleep(double seconds) override { Advance(seconds); }
    void Spend(double seconds) override { Advance(seconds); }

    void Set(double secondsSinceMidnight);
    void Advance(double seconds);
    void SetStepPerReading(double seconds) { step_ = ToMicros(seconds); }
    double Now() const;  // the reading, without stepping
    int Readings() const { return readings_; }
    double PreviousReading() const { return previous_; }  // the reading before the last one

private:
    static std::int64_t ToMicros(double seconds);

    std::int64_t micros_ = 0;
    std::int64_t step_ = 0;
    int readings_ = 0;
    double previous_ = 0;
    double last_ = 0;
};

}  // namespace velkor::test
