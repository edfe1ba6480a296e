// The clock of the platform: seconds since midnight with a fraction, and a way to let a little
// time pass. It sits behind an interface so that tests (and the desktop program's tests) can
// install a fake clock: a Pause of 2 seconds must not take 2 seconds there.
//
// The clock restarts at 0 at midnight; ElapsedSeconds turns two readings into the time between
// them across that wrap, for spans shorter than a day.
#pragma once

#include "base/scoped_install.h"

namespace velkor {

constexpr double kSecondsPerDay = 86400;

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since midnight, 0 <= s < 86400.
    virtual double SecondsSinceMidnight() = 0;
    // Lets about that many seconds pass (the waits nap at most a millisecond at a time).
    virtual void Sleep(double seconds) = 0;
    // Accounts for work that took that long (a call of the simulated window system): a simulated
    // clock moves on by it; the real clock has moved on its own, so by default nothing happens.
    virtual void Spend(double seconds) { (void)seconds; }
};

// The machine's local time; Sleep really sleeps.
class SystemClock final : public Clock {
public:
    double SecondsSinceMidnight() override;
    void Sleep(double seconds) override;
};

// The installed clock; the system clock until another is installed.
Clock& CurrentClock();

// Installs clock (nullptr: the system clock) and returns the one it replaces (nullptr for the
// system clock). The caller keeps ownership and keeps the clock alive while it is installed.
Clock* InstallClock(Clock* clock);
using ScopedClock = ScopedInstall<Clock*, InstallClock>;

// The seconds from reading start to reading now; a now before start has crossed midnight.
double ElapsedSeconds(double start, double now);

}  // namespace velkor
