// The one way the automation waits for the chat client: repeat a condition, letting the platform
// deliver pending events (DoEvents) before each pass, and napping at most a millisecond between
// passes so that a wait never spins a core.
//
// By default a wait has no time limit, as the automation expects. One setting bounds every wait,
// measured on the installed clock; tests set it so that a client that never answers ends the test
// instead of hanging it.
#pragma once

#include <functional>
#include <optional>

#include "base/scoped_install.h"

namespace velkor {

// The longest nap between two passes of a wait or a pause.
constexpr double kLongestNapSeconds = 0.001;

// True once condition() holds; false when the wait limit expired first.
bool WaitUntil(const std::function<bool()>& condition);

// The same wait without DoEvents: the program's own events do not run while it waits, so none of
// its handlers can step in between, but the wait still naps between passes and ends at the wait
// limit. Other programs go on in their own time meanwhile.
bool WaitUntilWithoutEvents(const std::function<bool()>& condition);

// Bounds every wait to that many seconds (std::nullopt, the default: no bound) and returns the
// limit it replaces.
std::optional<double> InstallWaitLimit(std::optional<double> seconds);
using ScopedWaitLimit = ScopedInstall<std::optional<double>, InstallWaitLimit>;

}  // namespace velkor
