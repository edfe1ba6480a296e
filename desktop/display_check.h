// Whether the desktop program has a display to show its windows on. Qt without one aborts with a
// dump about platform plugins; the program says what is missing in one line instead.
#pragma once

#include <string>

namespace velkor {

// The platform that QT_QPA_PLATFORM names, or Qt's choice without it, has what it needs: xcb an
// X display whose local socket is there (a display on another host is taken on trust), wayland a
// Wayland display, offscreen and the others nothing.
bool DisplayAvailable();

// "no display ..." and how to run program under a virtual display.
std::string NoDisplayMessage(const std::string& program);

}  // namespace velkor
