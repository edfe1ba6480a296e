/*
 * Both waits run one polling loop, which ends when its condition holds, when the installed limit
 * has passed since the wait began, or when the running operation's span is used up. The limit and
 * the running span are shared statics. Nested operations work as a stack: an OperationDeadline
 * saves the outer span, sets its own, and its destructor puts the outer one back.
 */
#include "platform/wait.h"

#include <algorithm>
#include <utility>

#include "base/do_events.h"
#include "platform/clock.h"

namespace velkor {
namespace {

std::optional<double>& Limit()
{
    static std::optional<double> limit;
    return limit;
}

// The running operation's time; none outside an operation or for one without bound.
std::optional<OperationSpan>& Running()
{
    static std::optional<OperationSpan> running;
    return running;
}

double Now() { return CurrentClock().SecondsSinceMidnight(); }

double Left(const OperationSpan& span, double now)
{
    return span.seconds - ElapsedSeconds(span.start, now);
}

enum class Events { Run, Held };

bool Wait(const std::function<bool()>& condition, Events events)
{
    Clock& clock = CurrentClock();
    const double start = clock.SecondsSinceMidnight();
    for (;;) {
        if (events == Events::Run)
            DoEvents();
        // Tested before the time checks, so a condition that holds after the deadline still gives
        // true.
        if (condition())
            return true;
        const double now = clock.SecondsSinceMidnight();
        if (Limit() && ElapsedSeconds(start, now) >= *Limit())
            return false;
        if (Running() && Left(*Running(), now) <= 0)
            return false;
        clock.Sleep(kLongestNapSeconds);
    }
}

}  // namespace

bool WaitUntil(const std::function<bool()>& condition) { return Wait(condition, Events::Run); }

bool WaitUntilWithoutEvents(const std::function<bool()>& condition)
{
    return Wait(condition, Events::Held);
}

std::optional<double> InstallWaitLimit(std::optional<double> seconds)
{
    return std::exchange(Limit(), seconds);
}

OperationDeadline::OperationDeadline() : outer_(std::exchange(Running(), std::nullopt))
{
    if (outer_) {
        const double now = Now();
        // An outer span of 10 seconds begun at 100 leaves, at 104, an inner span of 6 seconds from
        // 104.
        Running() = OperationSpan{now, Left(*outer_, now)};
    } else if (Limit()) {
        Running() = OperationSpan{Now(), *Limit()};
    }
}

OperationDeadline::OperationDeadline(double ownBoundSeconds) : OperationDeadline()
{
    // The delegated constructor has already saved the outer span, so this only shortens what was
    // inherited.
    const double now = Now();
    Running() = OperationSpan{
        now, Running() ? std::min(Left(*Running(), now), ownBoundSeconds) : ownBoundSeconds};
}

OperationDeadline::~OperationDeadline() { Running() = outer_; }

std::optional<double> OperationSecondsLeft()
{
    if (!Running())
        return std::nullopt;
    return std::max(Left(*Running(), Now()), 0.0);
}

bool OperationTimeIsUp() { return Running() && Left(*Running(), Now()) <= 0; }

}  // namespace velkor
