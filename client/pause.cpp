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
    for (;;) {
        const double elapsed = ElapsedSeconds(start, clock.SecondsSinceMidnight());
        if (elapsed >= seconds)
            return;
        DoEvents();
        clock.Sleep(std::min(kLongestNapSeconds, seconds - elapsed));
    }
}

}  // namespace velkor
