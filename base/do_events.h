// DoEvents lets the platform deliver all pending window events. Long operations of the lower layers
// (the dealt fades, the file loaders, the line transforms) call it so that the program's windows
// stay responsive; they do not know which event loop runs underneath. The window-system backend
// installs the real pump; until then DoEvents does nothing.
#pragma once

#include <functional>

namespace velkor {

using EventPump = std::function<void()>;

void DoEvents();

// Installs pump as what DoEvents runs and returns the pump it replaces (an empty pump does nothing).
EventPump InstallEventPump(EventPump pump);

}  // namespace velkor
