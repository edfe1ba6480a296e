// DoEvents lets the platform deliver all pending window events. Long operations of the lower layers
// (the dealt fades, the file loaders, the line transforms) call it so that the program's windows
// stay responsive; they do not know which event loop runs underneath. The program installs the
// pump of its window-system backend; until then DoEvents does nothing.
#pragma once

#include <functional>

#include "base/scoped_install.h"

namespace velkor {

using EventPump = std::function<void()>;

void DoEvents();

// Installs pump as what DoEvents runs and returns the pump it replaces (an empty pump does
// nothing).
EventPump InstallEventPump(EventPump pump);
using ScopedEventPump = ScopedInstall<EventPump, InstallEventPump>;

}  // namespace velkor
