// Whether the desktop program has a display to show its windows on. Qt without one aborts with a
// dump about platform plugins; the program says what is missing in one line instead.
#pragma once

#include <string>

namespace velkor {

// A platform named in QT_QPA_PLATFORM, a Wayland display, or an X display whose local socket is
// there (a display on another host is taken on trust).
bool DisplayAvailable();

// "no display ..." and how to run program under a virtual display.
std::string NoDisplayMessage(const std::string& program);

}  // namespace velkor
