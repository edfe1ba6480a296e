// The one way the automation waits for the chat client: repeat a condition, letting the platform
// deliver pending events (DoEvents) before each pass, and napping at most a millisecond between
// passes so that a wait never spins a core.
//
// By default a wait has no time limit, as the automation expects. One setting bounds the waits,
// measured on the installed clock: a wait on its own ends at the limit, and an operation marked
// with an OperationDeadline ends within the limit as a whole, however many of its steps wait or
// pause. Tests set it so that a client that never answers ends the test instead of hanging it.
#pragma once

#include <functional>
#include <optional>

#include "base/scoped_install.h"

namespace velkor {

// The longest nap between two passes of a wait or a pause.
constexpr double kLongestNapSeconds = 0.001;

// True once condition() holds; false when the wait limit (or the operation's deadline) came
// first. The condition is tried at least once.
bool WaitUntil(const std::function<bool()>& condition);

// The same wait without DoEvents: the program's own events do not run while it waits, so none of
// its handlers can step in between, but the wait still naps between passes and ends at the wait
// limit. Other programs go on in their own time meanwhile.
bool WaitUntilWithoutEvents(const std::function<bool()>& condition);

// Bounds the waits to that many seconds (std::nullopt, the default: no bound) and returns the
// limit it replaces.
std::optional<double> InstallWaitLimit(std::optional<double> seconds);
using ScopedWaitLimit = ScopedInstall<std::optional<double>, InstallWaitLimit>;

// One operation, from its start to its end: while the object lives, every wait ends by the wait
// limit counted from the operation's start, and so does a pause that asks OperationTimeIsUp. An
// operation started inside another shares what is left of the outer one's time. An operation with
// a bound of its own ends by that bound even when there is no wait limit or a longer one.
struct OperationSpan {
    double start = 0;  // a clock reading
    double seconds = 0;
};

class OperationDeadline {
public:
    OperationDeadline();
    explicit OperationDeadline(double ownBoundSeconds);
    ~OperationDeadline();
    OperationDeadline(const OperationDeadline&) = delete;
    OperationDeadline& operator=(const OperationDeadline&) = delete;

private:
    std::optional<OperationSpan> outer_;
};

// The seconds left of the running operation's time (0 once it is up); none outside an operation
// and for an operation without bound.
std::optional<double> OperationSecondsLeft();

// Whether the running operation's time is up; false outside an operation and for an operation
// without bound.
bool OperationTimeIsUp();

}  // namespace velkor
