/*
 * Runs one client turn per timer tick; windows must outlive the object.
 */
#include "desktop/client_turns.h"

namespace velkor {

ClientTurns::ClientTurns(sim::WindowSystem& windows)
{
    QObject::connect(&timer_, &QTimer::timeout, [&windows] { windows.RunClientTurn(); });
    timer_.start(kClientTurnMilliseconds);
}

}  // namespace velkor
