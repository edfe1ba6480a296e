// The world the desktop program's simulated chat client starts in: signed on as "Newcomer" in
// "Town Square" with a few members, some of whom say a line now and then.
#pragma once

#include "standin/world.h"

namespace velkor {

// Seconds between two lines of the members' chatter.
constexpr double kChatterEverySeconds = 7;

standin::World DesktopWorld();

}  // namespace velkor
