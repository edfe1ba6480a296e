// Pause waits a number of seconds while the program keeps handling its events: a nested event
// loop, so the program's other handlers (timer ticks, clicks) run inside it.
//
// It ends at the first clock reading at least seconds after its first reading; a pause that
// crosses midnight (where the clock restarts at 0), once or on several days, still ends after the
// requested time. Between
// passes it naps at most a millisecond, so it does not spin a core and ends when it should.
#pragma once

namespace velkor {

// For seconds of 0 or less (or not a number) returns after one clock reading, handling no events.
void Pause(double seconds);

}  // namespace velkor
