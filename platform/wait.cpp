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

enum class Events { Run, Held };

bool Wait(const std::function<bool()>& condition, Events events)
{
    Clock& clock = CurrentClock();
    const double start = clock.SecondsSinceMidnight();
    for (;;) {
        if (events == Events::Run)
            DoEvents();
        if (condition())
            return true;
        if (Limit() && ElapsedSeconds(start, clock.SecondsSinceMidnight()) >= *Limit())
            return false;
        clock.Sleep(kLongestNapSeconds);
    }
}

}  // namespace

bool WaitUntil(const std::function<bool()>& condition) { return Wait(condition, Events::Run); }

bool WaitUntilWithoutEvents(const std::function<bool()>& condition)
{
    return Wait(condition, Events::Held);
}

std::optional<double> InstallWaitLimit(std::optional<double> seconds)
{
    return std::exchange(Limit(), seconds);
}

}  // namespace velkor
