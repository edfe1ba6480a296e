// The simulated processes and their turns: each process's memory, window classes, the messages
// posted to its windows and its timers; which process runs now; and the turns in which processes
// handle what is due (window_system.h says when they take them). A posted message is due once its
// owner's latency has passed on the clock since it was posted, a timer once its interval has.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/win_types.h"
#include "sim/process_memory.h"
#include "sim/window_tree.h"

namespace velkor::sim {

class Scheduler {
public:
    static constexpr DWORD kSystemProcess = 4;
    static constexpr DWORD kProgramProcess = 0x1000;

    struct WindowClass {
        std::shared_ptr<const WindowProc> proc;
        LONG_PTR procValue;
    };
    struct Posted {
        HWND window;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        double postedAt;
    };
    struct Timer {
        HWND window;
        UINT_PTR id;
        double interval;
        double lastAt;
    };
    struct Process {
        ProcessMemory memory;
        std::deque<Posted> queue;
        std::vector<Timer> timers;
        std::map<std::string, WindowClass> classes;  // by lower-case name
        double latency = 0;
        bool refusesOpening = false;
    };
    // What hands a due message (or WM_TIMER) to its window's procedure.
    using Deliver = std::function<void(HWND window, UINT message, WPARAM wParam, LPARAM lParam)>;

    // The system's process and the program's exist from the start.
    explicit Scheduler(Deliver deliver);

    DWORD Create();
    Process* Find(DWORD process);
    const Process* Find(DWORD process) const;
    DWORD Current() const { return current_; }
    // Whether the program itself is calling, not a process in its turn.
    bool CallerIsProgram() const { return current_ == kProgramProcess && !inTurn_; }
    // Drops the process's queue, its timers and its classes.
    void Clear(DWORD process);

    // Runs its scope as process, then puts back the process that ran before.
    class AsProcess {
    public:
        AsProcess(Scheduler& scheduler, DWORD process)
            : scheduler_(scheduler), previous_(scheduler.current_)
        {
            scheduler.current_ = process;
        }
        ~AsProcess() { scheduler_.current_ = previous_; }
        AsProcess(const AsProcess&) = delete;
        AsProcess& operator=(const AsProcess&) = delete;

    private:
        Scheduler& scheduler_;
        DWORD previous_;
    };

    // Queues a message for window, of process owner, posted now.
    void Post(DWORD owner, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // A timer of window, of process owner, from now; setting an existing id again restarts it.
    void SetTimer(DWORD owner, HWND window, UINT_PTR id, UINT elapseMilliseconds);
    bool KillTimer(DWORD owner, HWND window, UINT_PTR id);
    void DropTimersOf(DWORD owner, HWND window);

    // Every process but the program handles what is due; what is posted meanwhile waits for a
    // later turn. A turn begun inside another does nothing.
    void RunClientTurn();
    // The program handles what is due for it.
    void RunProgramMessages();

private:
    static bool NeedsNow(const Process& process);
    void HandleDue(Process& process, double now);

    Deliver deliver_;
    std::map<DWORD, Process> processes_;
    DWORD next_ = kProgramProcess + 0x1000;
    DWORD current_ = kProgramProcess;
    bool inTurn_ = false;
};

}  // namespace velkor::sim
