// Pause waits a number of seconds while the program keeps handling its events: a nested event
// loop, so the program's other handlers (timer ticks, clicks) run inside it.
//
// It ends once the clock has gone forward by seconds since its first reading: at the first reading
// at least seconds after it, and a pause that crosses midnight (where the clock restarts at 0),
// once or on several days, still ends after the requested time. A clock set back (a daylight-saving
// change, a correction) counts no time for the step back, so the pause ends once the clock has
// gone forward by the rest; set forward, it counts the step as time passed. Each step between two
// readings is taken the shorter way round the clock face: a step back of less than half a day is a
// clock set back, and one through midnight of less than half a day is the day coming round.
// Between passes it naps at most a millisecond, so it does not spin a core and ends when it should.
// Within an operation bounded by the wait limit (platform/wait.h) it ends, too, when the
// operation's time is up.
#pragma once

namespace velkor {

// For seconds of 0 or less (or not a number) returns after one clock reading, handling no events.
void Pause(double seconds);

}  // namespace velkor
