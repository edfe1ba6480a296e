/*
 * Keeps each process's posted messages and timers and hands those that are due to deliver_. Post
 * and SetTimer stamp their entries with the clock, and HandleDue compares those stamps with a
 * single time for the whole pass, messages first and then timers. RunClientTurn serves every
 * process but the program; RunProgramMessages serves the program alone.
 */
#include "sim/scheduler.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/win_constants.h"

namespace velkor::sim {
namespace {

double Now() { return CurrentClock().SecondsSinceMidnight(); }

}  // namespace

Scheduler::Scheduler(Deliver deliver) : deliver_(std::move(deliver))
{
    // Indexing creates the entry; RunProgramMessages relies on the program's being there, since
    // at() throws for an unknown process.
    processes_[kSystemProcess];
    processes_[kProgramProcess];
}

DWORD Scheduler::Create()
{
    const DWORD process = next_;
    next_ += 4;
    processes_[process];
    return process;
}

Scheduler::Process* Scheduler::Find(DWORD process)
{
    const auto it = processes_.find(process);
    return it == processes_.end() ? nullptr : &it->second;
}

const Scheduler::Process* Scheduler::Find(DWORD process) const
{
    const auto it = processes_.find(process);
    return it == processes_.end() ? nullptr : &it->second;
}

void Scheduler::Clear(DWORD process)
{
    // The process itself stays, with its memory, latency and refusesOpening unchanged.
    if (Process* p = Find(process)) {
        p->queue.clear();
        p->timers.clear();
        p->classes.clear();
    }
}

void Scheduler::Post(DWORD owner, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    processes_.at(owner).queue.push_back({window, message, wParam, lParam, Now()});
}

void Scheduler::SetTimer(DWORD owner, HWND window, UINT_PTR id, UINT elapseMilliseconds)
{
    auto& timers = processes_.at(owner).timers;
    // An interval of 0 counts as 1 ms, so that a timer is not due again with no time passed; 250
    // becomes 0.25 s.
    const double interval = std::max(elapseMilliseconds, 1u) / 1000.0;
    const auto it = std::ranges::find_if(
        timers, [&](const Timer& t) { return t.window == window && t.id == id; });
    if (it != timers.end())
        *it = {window, id, interval, Now()};
    else
        timers.push_back({window, id, interval, Now()});
}

bool Scheduler::KillTimer(DWORD owner, HWND window, UINT_PTR id)
{
    return std::erase_if(processes_.at(owner).timers,
                         [&](const Timer& t) { return t.window == window && t.id == id; }) != 0;
}

void Scheduler::DropTimersOf(DWORD owner, HWND window)
{
    std::erase_if(processes_.at(owner).timers, [&](const Timer& t) { return t.window == window; });
}

bool Scheduler::NeedsNow(const Process& process)
{
    return !process.queue.empty() || !process.timers.empty();
}

void Scheduler::HandleDue(Process& process, double now)
{
    // Only what is due now: what is posted while these are handled waits for a later turn.
    std::deque<Posted> due;
    // Stops at the first message not yet due. With latency 0.5 and messages posted at 10.0 and
    // 10.3, a pass at 10.6 takes only the first.
    while (!process.queue.empty() &&
           ElapsedSeconds(process.queue.front().postedAt, now) >= process.latency) {
        due.push_back(std::move(process.queue.front()));
        process.queue.pop_front();
    }
    for (const Posted& posted : due)
        deliver_(posted.window, posted.message, posted.wParam, posted.lParam);

    // Handlers may set or kill timers and so change the vector; the due ones are noted by window
    // and id before any is delivered.
    std::vector<std::pair<HWND, UINT_PTR>> fired;
    for (Timer& timer : process.timers) {
        if (ElapsedSeconds(timer.lastAt, now) >= timer.interval) {
            // Counting restarts from now, so a timer that is several intervals late fires once,
            // not once per missed interval.
            timer.lastAt = now;
            fired.emplace_back(timer.window, timer.id);
        }
    }
    for (const auto& [window, timerId] : fired) {
        // An earlier handler in this pass may have killed the timer, and then its WM_TIMER must
        // not arrive.
        const bool stillSet = std::ranges::any_of(
            process.timers,
            [&, w = window, id = timerId](const Timer& t) { return t.window == w && t.id == id; });
        if (stillSet)
            deliver_(window, WM_TIMER, timerId, 0);
    }
}

void Scheduler::RunClientTurn()
{
    if (inTurn_)
        return;
    // The clock is read only when some process has something waiting.
    const bool waiting = std::ranges::any_of(processes_, [](const auto& entry) {
        return entry.first != kProgramProcess && NeedsNow(entry.second);
    });
    if (!waiting)
        return;
    // While this is set, CallerIsProgram is false and a handler that leads back here returns at
    // once.
    inTurn_ = true;
    const double now = Now();
    for (auto& [id, process] : processes_)
        if (id != kProgramProcess)
            HandleDue(process, now);
    inTurn_ = false;
}

void Scheduler::RunProgramMessages()
{
    Process& program = processes_.at(kProgramProcess);
    if (NeedsNow(program))
        HandleDue(program, Now());
}

}  // namespace velkor::sim
