// The simulated client's turns while the program waits for the user. The client runs only when
// the program enters the window system (its calls and its DoEvents), which it does while it works;
// between its work, in Qt's own event loop, the client would stand still: its members would say
// nothing and what was posted to it would wait for the program's next call.
#pragma once

#include <QTimer>

#include "sim/window_system.h"

namespace velkor {

// How often the client takes its turn: often enough that what it does looks instant.
constexpr int kClientTurnMilliseconds = 50;

// Gives the client processes of windows their turn every kClientTurnMilliseconds while it lives.
class ClientTurns {
public:
    explicit ClientTurns(sim::WindowSystem& windows);

private:
    QTimer timer_;
};

}  // namespace velkor
