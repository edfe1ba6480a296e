#include "tests/support/fake_clock.h"

#include <algorithm>
#include <cmath>

namespace velkor::test {
namespace {

constexpr std::int64_t kMicrosPerDay = 86400LL * 1000000;

}  // namespace

std::int64_t FakeClock::ToMicros(double seconds) { return std::llround(seconds * 1e6); }

void FakeClock::Set(double secondsSinceMidnight)
{
    micros_ = ((ToMicros(secondsSinceMidnight) % kMicrosPerDay) + kMicrosPerDay) % kMicrosPerDay;
}

void FakeClock::Advance(double seconds)
{
    // Any positive time lets at least a microsecond pass, so a sleep of a hair (what remains when
    // two readings differ by a rounding error less than asked) cannot leave the clock standing.
    if (seconds > 0)
        micros_ = (micros_ + std::max<std::int64_t>(1, ToMicros(seconds))) % kMicrosPerDay;
}

double FakeClock::Now() const { return static_cast<double>(micros_) / 1e6; }

double FakeClock::SecondsSinceMidnight()
{
    ++readings_;
    const double now = Now();
    previous_ = last_;
    last_ = now;
    micros_ = (micros_ + step_) % kMicrosPerDay;
    return now;
}

}  // namespace velkor::test
