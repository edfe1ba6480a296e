// The simulated window system: a desktop of windows owned by simulated processes, the backend
// that platform/'s functions run on (see backend.h).
//
// Windows are made as a Win32 program makes them: a class is registered with its window
// procedure, and CreateWindowExA makes a window of it under a parent. Class names match without
// regard to letter case, captions exactly; children keep their creation order.
//
// The program is one process (kProgramProcess); the chat client is another. A sent message runs
// the target's procedure before Send returns. A posted message waits in its owner's queue: the
// other processes handle their queues on their turn (RunClientTurn), the program its own in
// RunProgramMessages. A process's latency of k turns makes it handle a posted message only k turns
// later than it would, so that a test can prove a wait really waits.
//
// Messages the program sends or posts (ProgramSend, ProgramPost: what SendMessageA and
// PostMessageA call) are recorded; what the processes do among themselves (Send, Post) is not.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win_types.h"
#include "sim/menu_table.h"
#include "sim/process_memory.h"

namespace velkor::sim {

// Whether two class names name the same class: letter case does not count.
bool SameClassName(std::string_view a, std::string_view b);

// Copies text into a caller's buffer of capacity bytes and ends it with a NUL, as the platform
// copies texts out; gives the bytes copied (without the NUL).
size_t CopyToBuffer(std::string_view text, char* buffer, size_t capacity);

using WindowProc = std::function<LRESULT(HWND window, UINT message, WPARAM wParam, LPARAM lParam)>;

enum class Delivery { Sent, Posted };

// One message the program sent or posted to an existing window. Where lParam carried a text or a
// buffer, lParam is recorded as 0 and the text sent (WM_SETTEXT) is in text.
struct MessageRecord {
    HWND window = nullptr;
    std::string className;
    std::string caption;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    std::string text;
    Delivery delivery = Delivery::Sent;
};

// Where a window is and how large, in pixels.
struct Placement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Placement&) const = default;
};

struct ScreenSize {
    int width = 1024;
    int height = 768;
};

class WindowSystem {
public:
    static constexpr DWORD kProgramProcess = 0x1000;

    explicit WindowSystem(ScreenSize screen = {});
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;

    // Processes: the program's exists from the start; each other one has its memory and queue.
    DWORD CreateProcess();
    bool ProcessExists(DWORD process) const { return processes_.count(process) != 0; }
    ProcessMemory& Memory(DWORD process);
    void SetLatency(DWORD process, int turns);
    // Destroys the process's windows, drops its queue and its classes; its memory stays readable
    // through handles already open.
    void EndProcess(DWORD process);

    // False when a class of that name (any letter case) exists already.
    bool RegisterClassA(const std::string& className, DWORD process, WindowProc proc);

    // Makes a window of a registered class (0 for an unknown class or a parent that does not
    // exist), then sends it WM_CREATE. WS_VISIBLE in style makes it visible; with parent 0 it is a
    // top-level window.
    HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x,
                         int y, int width, int height, HWND parent, HMENU menu, DWORD process);
    // Sends WM_DESTROY to the window, destroys its children, and removes it.
    bool DestroyWindow(HWND window);
    // What a window procedure passes on: WM_SETTEXT, WM_GETTEXT and WM_GETTEXTLENGTH on the
    // window's text, WM_CLOSE destroys the window; anything else answers 0.
    LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    bool IsWindow(HWND window) const { return windows_.count(window) != 0; }
    HWND GetParent(HWND window) const;
    const std::vector<HWND>& Children(HWND window) const;  // top-level windows for 0
    std::string ClassName(HWND window) const;
    std::string WindowText(HWND window) const;
    void SetWindowText(HWND window, std::string text);
    DWORD ProcessOf(HWND window) const;
    HWND FindTopLevel(LPCSTR className, LPCSTR caption) const;
    // Finds nothing under parent 0 (see platform/user32.h).
    HWND FindChild(HWND parent, HWND childAfter, LPCSTR className, LPCSTR caption) const;

    // Visibility, placement and the topmost band.
    bool IsVisible(HWND window) const;  // the window and all its ancestors
    BOOL ShowWindow(HWND window, int command);
    BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
    Placement PlacementOf(HWND window) const;
    bool IsTopmost(HWND window) const;

    // Messages within and between the processes, not recorded.
    LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // Queues work for the process itself, handled in order with its posted messages (what a
    // program does with a message posted to its own thread).
    bool PostTask(DWORD process, std::function<void()> task);

    // Every process but the program handles the posted messages that are due; messages posted
    // meanwhile wait for a later turn. A turn begun inside another does nothing.
    void RunClientTurn();
    void RunProgramMessages();

    // What SendMessageA and PostMessageA do: record, then send or queue. A message for no window
    // is neither recorded nor delivered. A message whose lParam carries a text or a buffer cannot
    // be posted (its memory would be gone by the time it is handled).
    LRESULT ProgramSend(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    BOOL ProgramPost(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    const std::vector<MessageRecord>& Record() const { return record_; }
    void ClearRecord() { record_.clear(); }

    ScreenSize Screen() const { return screen_; }
    POINT Cursor() const { return cursor_; }
    void SetCursor(int x, int y);  // kept on the screen

    MenuTable& Menus() { return menus_; }
    HMENU GetMenu(HWND window) const;
    bool SetMenu(HWND window, HMENU menu);

    // Handles of opened processes (OpenProcess, CloseHandle).
    HANDLE OpenProcessHandle(DWORD process);
    DWORD ProcessOfHandle(HANDLE handle) const;  // 0 for no open handle
    bool CloseProcessHandle(HANDLE handle);

private:
    struct Window {
        std::string className;
        std::string text;
        HWND parent = nullptr;
        std::vector<HWND> children;
        DWORD style = 0;
        DWORD process = 0;
        HMENU menu = nullptr;
        bool topmost = false;
        Placement placement;
        std::shared_ptr<const WindowProc> proc;
    };
    struct Queued {
        HWND window;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        std::function<void()> task;  // instead of the message, when set
        long dueTurn;
    };
    struct Process {
        ProcessMemory memory;
        std::deque<Queued> queue;
        int latency = 0;
    };
    struct WindowClass {
        DWORD process;
        std::shared_ptr<const WindowProc> proc;
    };

    const Window* Find(HWND window) const;
    Window* Find(HWND window);
    void Enqueue(Process& process, Queued queued);
    void Deliver(const Queued& queued);
    void HandleDue(Process& process);

    ScreenSize screen_;
    POINT cursor_;
    std::map<HWND, Window> windows_;
    std::vector<HWND> topLevel_;
    std::map<std::string, WindowClass> classes_;  // by lower-case name
    std::map<DWORD, Process> processes_;
    std::map<HANDLE, DWORD> handles_;
    MenuTable menus_;
    std::vector<MessageRecord> record_;
    std::uintptr_t nextWindow_ = 0x00010010;
    std::uintptr_t nextHandle_ = 0x0100;
    DWORD nextProcess_ = kProgramProcess + 0x1000;
    long turn_ = 0;
    bool inTurn_ = false;
};

}  // namespace velkor::sim
