#include "client/pause.h"

#include <algorithm>

#include "base/do_events.h"
#include "platform/clock.h"
#include "platform/wait.h"

namespace velkor {

void Pause(double seconds)
{
    Clock& clock = CurrentClock();
    const double start = clock.SecondsSinceMidnight();
    if (!(seconds > 0))
        return;
    // The span since start within a day falls back each time the clock comes round to start's time
    // of day again; the readings come often enough for every such day to be counted.
    double wholeDays = 0;
    double lastSpan = 0;
    for (;;) {
        const double span = ElapsedSeconds(start, clock.SecondsSinceMidnight());
        if (span < lastSpan)
            wholeDays += kSecondsPerDay;
        lastSpan = span;
        const double elapsed = wholeDays + span;
        if (elapsed >= seconds)
            return;
        DoEvents();
        clock.Sleep(std::min(kLongestNapSeconds, seconds - elapsed));
    }
}

}  // namespace velkor
