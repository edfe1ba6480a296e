// The simulated window system: a desktop of windows owned by simulated processes, the backend
// that platform/'s functions run on (see backend.h).
//
// Windows are made as a Win32 program makes them: a process registers a class with its window
// procedure, and CreateWindowExA makes a window of it under a parent. Besides the classes of the
// processes there are the system classes ("MDIClient", "Button", "Static", "Edit", "#32770",
// "#32768"; see platform/user32.h). Class names and captions match whole and without regard to
// letter case. Top-level windows and the children of an "MDIClient" come newest or last activated
// first; other children keep their creation order.
//
// Processes and time. The program is one process (kProgramProcess); the chat client is another.
// A window procedure, a timer or a process's queued work runs as its process: every platform call
// made meanwhile acts for that process (CurrentProcess). A sent message runs the target's
// procedure before the send returns. A posted message waits in its owner's queue until the owner's
// latency has passed on the clock since it was posted; then the owner handles it on its next turn.
// The other processes take a turn whenever the program enters the window system: at each platform
// call (after the call's own message for SendMessageA, so a sent message is handled before the
// messages queued before it; before the call otherwise) and at each event pass. Each program call
// costs kCallSeconds and each event pass its pass cost (kEventPassSeconds unless set otherwise) on
// the installed clock (Clock::Spend), so no wait can spin without time passing. Nothing of this
// happens for the calls a client makes while it runs.
//
// Messages the program sends or posts (SendMessageA, PostMessageA from the program) are recorded;
// what the processes do among themselves is not.
//
// The window system is made of parts along their jobs: the processes and their turns
// (scheduler.h), the window tree (window_tree.h), the system controls' state
// (system_controls.h), menus (menu_table.h), process handles (process_handles.h) and the message
// record (message_log.h); this class puts them behind the calls platform/'s functions make.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win_types.h"
#include "sim/menu_table.h"
#include "sim/message_log.h"
#include "sim/process_handles.h"
#include "sim/process_memory.h"
#include "sim/scheduler.h"
#include "sim/system_controls.h"
#include "sim/window_tree.h"

namespace velkor::sim {

// Copies text into a caller's buffer of capacity bytes and ends it with a NUL, as the platform
// copies texts out; gives the bytes copied (without the NUL).
size_t CopyToBuffer(std::string_view text, char* buffer, size_t capacity);

struct ScreenSize {
    int width = 1024;
    int height = 768;
};

class WindowSystem {
public:
    static constexpr DWORD kSystemProcess = Scheduler::kSystemProcess;
    static constexpr DWORD kProgramProcess = Scheduler::kProgramProcess;
    // What the program's work costs on the clock.
    static constexpr double kCallSeconds = 20e-6;
    static constexpr double kEventPassSeconds = 1e-3;  // the pass cost unless set otherwise

    explicit WindowSystem(ScreenSize screen = {});
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;

    // Processes: the program's exists from the start; each other one has its memory, its queue,
    // its classes and its timers.
    DWORD CreateProcess();
    // Makes a process and runs entry as it (a program's start: it registers its classes and makes
    // its windows); gives the process.
    DWORD StartProcess(const std::function<void()>& entry);
    // Runs action now as process (which must exist).
    void RunAsProcess(DWORD process, const std::function<void()>& action);
    DWORD CurrentProcess() const { return processes_.Current(); }
    bool ProcessExists(DWORD process) const { return processes_.Find(process) != nullptr; }
    ProcessMemory& Memory(DWORD process);
    // The seconds the process takes to handle what is posted to it; 0 by default.
    void SetLatency(DWORD process, double seconds);
    // Makes OpenProcess on the process fail from now on, as for a process whose security denies
    // the caller every access.
    void RefuseOpening(DWORD process);
    // Destroys the process's windows, drops its queue, its timers and its classes; its memory
    // stays readable through handles already open.
    void EndProcess(DWORD process);

    // A hidden top-level "#32768" of the system, there before any menu opens, as Windows keeps one.
    HWND HoldHiddenMenuWindow();

    // Registers a class for process; false when the process has one of that name (any letter
    // case) already. procValue is what GWLP_WNDPROC gives for its windows (0: a value of the
    // window system's own that CallWindowProc understands).
    bool RegisterClassA(const std::string& className, DWORD process, WindowProc proc,
                        LONG_PTR procValue = 0);

    // Makes a window of a class of process or of the system, owned by process (0 for an unknown
    // class, a parent that does not exist or a creation its procedure refuses). Only with WS_CHILD
    // is it a child of parent; without, it is a top-level window that parent owns. See
    // platform/user32.h for the messages it sends and where the window comes among its siblings.
    HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x,
                         int y, int width, int height, HWND parent, HMENU menu, DWORD process,
                         LPVOID param = nullptr);
    // Sends WM_DESTROY to the window, destroys its children, and removes it.
    bool DestroyWindow(HWND window);
    // The default handling (see platform/user32.h).
    LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT CallWindowProcA(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    bool IsWindow(HWND window) const { return tree_.Contains(window); }
    HWND GetParent(HWND window) const;  // a child's parent, or a top-level window's owner
    // Moves a child of the calling process under newParent, in front of its children; gives the
    // old parent (0 for a window that is not such a child, or no new parent).
    HWND SetParent(HWND child, HWND newParent);
    const std::vector<HWND>& Children(HWND window) const;  // top-level windows for 0; walk order
    std::string ClassName(HWND window) const;
    // The caption the window system keeps (what another process's GetWindowTextA reads).
    std::string Caption(HWND window) const;
    void SetCaption(HWND window, std::string caption);
    DWORD ProcessOf(HWND window) const;
    HWND FindTopLevel(LPCSTR className, LPCSTR caption) const;
    // Finds nothing under parent 0 (see platform/user32.h).
    HWND FindChild(HWND parent, HWND childAfter, LPCSTR className, LPCSTR caption) const;
    // Brings the window to the front of its siblings.
    void BringToFront(HWND window);

    // GetWindowLongPtrA, SetWindowLongPtrA (see platform/user32.h); 0 for no window or index.
    LONG_PTR GetWindowLongPtrA(HWND window, int index) const;
    LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value);

    // GetWindowTextLengthA, GetWindowTextA, SetWindowTextA for the calling process.
    int GetWindowTextLengthA(HWND window);
    int GetWindowTextA(HWND window, LPSTR buffer, int maxCount);
    bool SetWindowTextA(HWND window, LPCSTR text);

    // Visibility, placement and the topmost band.
    bool IsVisible(HWND window) const;  // the window and all its ancestors
    BOOL ShowWindow(HWND window, int command);
    BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
    Placement PlacementOf(HWND window) const;
    bool IsTopmost(HWND window) const;

    // Messages within and between the processes, not recorded and costing nothing.
    LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    // What SendMessageA and PostMessageA do for the calling process: from the program they are
    // recorded and cost their time (see above). A message for no window is neither recorded nor
    // delivered. A message whose lParam carries a text or a buffer cannot be posted (its memory
    // would be gone by the time it is handled).
    LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // SendMessageA with a bound on the wait for the answer: when the window's procedure opened a
    // modal dialog (HoldAnswerUntilGone), the answer comes when the dialog is gone, and the
    // program waits for it, letting the other processes take their turns, at most timeoutSeconds
    // on the clock. False when the time ran out; answer is then 0.
    bool SendMessageTimeoutA(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                             double timeoutSeconds, LRESULT* answer);
    // What the program's plain send waits at most for an answer held back: as good as for ever on
    // the clock, yet a test that meets a dialog nobody closes ends instead of hanging.
    static constexpr double kLongestSendSeconds = 600;
    // The modal loop of the calling process (RunModalLoop): the answer to the program's send
    // being handled, if any, waits until dialog is gone. Without such a send nothing waits: the
    // process goes on taking its turns, which is what its modal loop would do.
    void HoldAnswerUntilGone(HWND dialog);
    BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    const std::vector<MessageRecord>& Record() const { return record_.Records(); }
    void ClearRecord() { record_.Clear(); }

    // The program enters the window system: its call costs kCallSeconds, then the other processes
    // take their turn. Nothing happens for a call a client makes.
    void ProgramCall();
    // What an event pass costs from now on: a millisecond by default, as a pass of a toolkit that
    // has work; an empty pass on a real window system takes microseconds.
    void SetEventPassCost(double seconds) { eventPassSeconds_ = seconds; }
    double EventPassCost() const { return eventPassSeconds_; }
    // One event pass of the program (DoEvents): it costs its pass cost, the other processes
    // take their turn, then the program handles its own posted messages and timers.
    void EventPass();
    // Every process but the program handles the posted messages and timers that are due; those
    // posted meanwhile wait for a later turn. A turn begun inside another does nothing.
    void RunClientTurn();
    void RunProgramMessages();

    // SetTimer, KillTimer (see platform/user32.h).
    UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapseMilliseconds);
    bool KillTimer(HWND window, UINT_PTR id);

    ScreenSize Screen() const { return screen_; }
    POINT Cursor() const { return cursor_; }
    void SetCursor(int x, int y);  // kept on the screen

    MenuTable& Menus() { return menus_; }
    HMENU GetMenu(HWND window) const;
    bool SetMenu(HWND window, HMENU menu);
    // TrackPopupMenu for the calling process (see platform/user32.h): the popup menu's window.
    HWND TrackPopupMenu(HMENU menu, HWND owner);

    // Handles of opened processes (OpenProcess, CloseHandle) and what they may do.
    HANDLE OpenProcessHandle(DWORD process, DWORD access);
    DWORD ProcessOfHandle(HANDLE handle, DWORD neededAccess) const;  // 0 for no such handle
    bool CloseProcessHandle(HANDLE handle);
    size_t OpenProcessHandles() const { return handles_.Count(); }  // not yet closed
    // The pseudo-handle of the calling process (GetCurrentProcess).
    static HANDLE CurrentProcessHandle();
    HINSTANCE InstanceOf(DWORD process) const;

private:
    using WindowClass = Scheduler::WindowClass;

    const WindowClass* ClassFor(DWORD process, const std::string& className) const;
    HWND Create(const WindowClass& windowClass, DWORD exStyle, LPCSTR className, LPCSTR windowName,
                DWORD style, const Placement& placement, HWND parent, HMENU menu, DWORD process,
                LPVOID param);
    void Remove(HWND window);  // from the tree, with its timers
    bool WaitUntilGone(HWND dialog, double timeoutSeconds);

    void RegisterSystemClasses();

    ScreenSize screen_;
    POINT cursor_;
    WindowTree tree_;
    Scheduler processes_;
    std::map<LONG_PTR, std::shared_ptr<const WindowProc>> procValues_;  // the window system's own
    ProcessHandles handles_;
    MenuTable menus_;
    MessageLog record_;
    LONG_PTR nextProcValue_ = 0x7FFE0000;
    double eventPassSeconds_ = kEventPassSeconds;
    bool handlingProgramSend_ = false;
    HWND holdingDialog_ = nullptr;  // the dialog the answer to that send waits for
};

}  // namespace velkor::sim
