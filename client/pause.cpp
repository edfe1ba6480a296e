#include "client/pause.h"

#include <algorithm>

#include "base/do_events.h"
#include "platform/clock.h"
#include "platform/wait.h"

namespace velkor {
namespace {

enum class ClockStep { Forward, PastMidnight, SetBack };

// How the clock went from one reading to the next, taken the shorter way round the clock face: a
// reading that comes round past midnight has gone forward, one that went back less than half a
// day (or "forward" more than half a day, past midnight the wrong way) has been set back.
ClockStep StepBetween(double last, double now)
{
    if (ElapsedSeconds(last, now) > kSecondsPerDay / 2)
        return ClockStep::SetBack;
    return now < last ? ClockStep::PastMidnight : ClockStep::Forward;
}

}  // namespace

void Pause(double seconds)
{
    Clock& clock = CurrentClock();
    const double start = clock.SecondsSinceMidnight();
    if (!(seconds > 0))
        return;
    // The time is counted in runs of readings that go forward: a run ends where the clock is set
    // back, which counts no time; midnight adds a day to it. Within a run the time is a plain
    // difference of readings, summed in the order the wait helper sums them, so that a pause
    // without a set-back ends at the first reading the rest of the system counts as late enough.
    double counted = 0;  // the time of the runs before the current one
    double runStart = start;
    double last = start;
    for (;;) {
        const double now = clock.SecondsSinceMidnight();
        switch (StepBetween(last, now)) {
        case ClockStep::Forward:
            break;
        case ClockStep::PastMidnight:
            counted += kSecondsPerDay;  // the run goes on: now - runStart is negative from here
            break;
        case ClockStep::SetBack:
            counted += last - runStart;
            runStart = now;
            break;
        }
        last = now;
        const double elapsed = counted + (now - runStart);
        if (elapsed >= seconds || OperationTimeIsUp())
            return;
        DoEvents();
        clock.Sleep(std::min(kLongestNapSeconds, seconds - elapsed));
    }
}

}  // namespace velkor
