#include "platform/wait.h"

#include <utility>

#include "base/do_events.h"
#include "platform/clock.h"

namespace velkor {
namespace {

std::optional<double>& Limit()
{
    static std::optional<double> limit;
    return limit;
}

}  // namespace

bool WaitUntil(const std::function<bool()>& condition)
{
    Clock& clock = CurrentClock();
    const double start = clock.SecondsSinceMidnight();
    for (;;) {
        DoEvents();
        if (condition())
            return true;
        if (Limit() && ElapsedSeconds(start, clock.SecondsSinceMidnight()) >= *Limit())
            return false;
        clock.Sleep(kLongestNapSeconds);
    }
}

std::optional<double> InstallWaitLimit(std::optional<double> seconds)
{
    return std::exchange(Limit(), seconds);
}

}  // namespace velkor
