/*
 * Keeps the simulated desktop and carries messages to its windows, running each procedure as the
 * process that owns the window. Send is the bare delivery; SendMessageTimeoutA adds the record,
 * the cost of the call and the wait for a modal dialog, while PostMessageA goes through the
 * scheduler's queues. A procedure may destroy windows while it runs, so after a Send the code
 * looks a window up again by its handle and does not go on using a Window pointer. Time is spent
 * in ProgramCall, EventPass and WaitUntilGone, and each of them then lets the other processes take
 * a turn.
 */
#include "sim/window_system.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "platform/clock.h"
#include "platform/win_constants.h"

namespace velkor::sim {
namespace {

// Every simulated program is loaded where a Win32 program's image goes.
const HINSTANCE kInstance = reinterpret_cast<HINSTANCE>(std::uintptr_t{0x00400000});

}  // namespace

size_t CopyToBuffer(std::string_view text, char* buffer, size_t capacity)
{
    // A capacity of 0 has to leave here, because capacity - 1 below would wrap round to the
    // largest size_t.
    if (!buffer || capacity == 0)
        return 0;
    // One byte is kept for the NUL, so longer text is cut: "Button" into 4 bytes becomes "But" and
    // gives 3.
    const size_t n = std::min(text.size(), capacity - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return n;
}

// The cursor starts mid-screen, at 512, 384 on the default 1024 by 768. The scheduler gets a
// function that delivers due messages through Send; it captures this, which stays valid because
// the class cannot be copied.
WindowSystem::WindowSystem(ScreenSize screen)
    : screen_(screen),
      cursor_{screen.width / 2, screen.height / 2},
      processes_([this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
          Send(window, message, wParam, lParam);
      })
{
    RegisterSystemClasses();
}

DWORD WindowSystem::CreateProcess() { return processes_.Create(); }

DWORD WindowSystem::StartProcess(const std::function<void()>& entry)
{
    const DWORD process = CreateProcess();
    RunAsProcess(process, entry);
    return process;
}

void WindowSystem::RunAsProcess(DWORD process, const std::function<void()>& action)
{
    if (!ProcessExists(process))
        throw std::invalid_argument("no such simulated process");
    Scheduler::AsProcess as(processes_, process);
    action();
}

ProcessMemory& WindowSystem::Memory(DWORD process)
{
    // An unknown process throws here because a reference must be given back, whereas SetLatency
    // and RefuseOpening just ignore one.
    Scheduler::Process* found = processes_.Find(process);
    if (!found)
        throw std::invalid_argument("no such simulated process");
    return found->memory;
}

void WindowSystem::SetLatency(DWORD process, double seconds)
{
    if (Scheduler::Process* found = processes_.Find(process))
        found->latency = std::max(0.0, seconds);
}

void WindowSystem::RefuseOpening(DWORD process)
{
    if (Scheduler::Process* found = processes_.Find(process))
        found->refusesOpening = true;
}

void WindowSystem::EndProcess(DWORD process)
{
    // The program and the system outlive every other process; the system's classes are what
    // ClassFor falls back on.
    if (!ProcessExists(process) || process == kProgramProcess || process == kSystemProcess)
        return;
    // This is a copy because DestroyWindow changes the live list during the walk. A handle that
    // went along with an earlier window is harmless, as DestroyWindow does nothing for it.
    const std::vector<HWND> topLevel = tree_.Children(nullptr);
    for (HWND window : topLevel)
        if (ProcessOf(window) == process)
            DestroyWindow(window);
    // Clearing comes last, so the WM_DESTROY handlers above still run with the process intact, and
    // whatever they post is dropped with the rest of the queue.
    processes_.Clear(process);
}

HWND WindowSystem::HoldHiddenMenuWindow()
{
    // The class is used without a check, which relies on the constructor having registered the
    // system classes. The style lacks WS_VISIBLE, and that is what keeps the window hidden.
    const WindowClass* cls = ClassFor(kSystemProcess, "#32768");
    return Create(*cls, 0, "#32768", "", WS_POPUP, {}, nullptr, nullptr, kSystemProcess, nullptr);
}

bool WindowSystem::RegisterClassA(const std::string& className, DWORD process, WindowProc proc,
                                  LONG_PTR procValue)
{
    Scheduler::Process* found = processes_.Find(process);
    if (!found || !proc)
        return false;
    // The class and its windows share one procedure, so a window keeps a working one after its
    // class has been dropped.
    auto shared = std::make_shared<const WindowProc>(std::move(proc));
    // A WindowProc can be any callable and may have no address to show, so it gets a number as a
    // key: 0x7FFE0000, then 0x7FFE0010. CallWindowProcA and SetWindowLongPtrA turn the key back
    // into the function through procValues_; it must not be called as a pointer.
    if (!procValue) {
        procValue = nextProcValue_;
        nextProcValue_ += 16;
        procValues_[procValue] = shared;
    }
    // emplace does not replace an entry, so registering "Chat" after "CHAT" gives false and the
    // first class stays.
    return found->classes.emplace(LowerCaseName(className), WindowClass{shared, procValue}).second;
}

const WindowSystem::WindowClass* WindowSystem::ClassFor(DWORD process,
                                                        const std::string& className) const
{
    const std::string name = LowerCaseName(className);
    // The process's own classes are searched first, so one named "Edit" hides the system's "Edit"
    // for that process only.
    for (DWORD owner : {process, kSystemProcess}) {
        const Scheduler::Process* p = processes_.Find(owner);
        if (!p)
            continue;
        const auto c = p->classes.find(name);
        if (c != p->classes.end())
            return &c->second;
    }
    return nullptr;
}

HWND WindowSystem::CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style,
                                   int x, int y, int width, int height, HWND parent, HMENU menu,
                                   DWORD process, LPVOID param)
{
    const WindowClass* cls = className ? ClassFor(process, className) : nullptr;
    if (!cls || (parent && !IsWindow(parent)) || !ProcessExists(process))
        return nullptr;
    return Create(*cls, exStyle, className, windowName, style, {x, y, width, height}, parent, menu,
                  process, param);
}

HWND WindowSystem::Create(const WindowClass& windowClass, DWORD exStyle, LPCSTR className,
                          LPCSTR windowName, DWORD style, const Placement& placement, HWND parent,
                          HMENU menu, DWORD process, LPVOID param)
{
    Window window;
    window.className = className;
    // A parent puts the window under it in the tree; an owner does not. The owner is kept for
    // GetParent and so that DestroyWindow can take owned windows along.
    if (style & WS_CHILD)
        window.parent = parent;
    else
        window.owner = parent;
    window.style = style;
    window.process = process;
    // For a child this argument is its control id, not a menu, so it is kept unchecked: 5 comes
    // back as 5 from GWLP_ID. For a top-level window it must be a known menu, or the window gets
    // none.
    window.menu = window.parent || menus_.Exists(menu) ? menu : nullptr;
    window.placement = placement;
    window.proc = windowClass.proc;
    window.procValue = windowClass.procValue;
    // The window enters the tree before any message is sent, because its procedure may already use
    // the handle while handling WM_NCCREATE.
    const HWND handle = tree_.Add(std::move(window));

    CREATESTRUCTA create;
    create.lpCreateParams = param;
    create.hInstance = kInstance;
    create.hMenu = menu;
    create.hwndParent = parent;
    create.cx = placement.width;
    create.cy = placement.height;
    create.x = placement.x;
    create.y = placement.y;
    create.style = static_cast<LONG>(style);
    create.lpszName = windowName ? windowName : "";
    create.lpszClass = className;
    create.dwExStyle = exStyle;
    // The structure lives on this stack frame, so a procedure may read it only while it handles
    // the two creation messages.
    const auto lParam = reinterpret_cast<LPARAM>(&create);
    // A 0 answer refuses the creation. Remove is used instead of DestroyWindow, so a window that
    // never got WM_CREATE gets no WM_DESTROY either. The caption is stored by the default handler,
    // so a procedure that answers this message without passing it on leaves the caption empty.
    if (!Send(handle, WM_NCCREATE, 0, lParam)) {
        Remove(handle);
        return nullptr;
    }
    // The handler of WM_NCCREATE may have destroyed the window, hence the check before sending. An
    // answer of -1 now means a full destruction, WM_DESTROY included.
    if (IsWindow(handle) && Send(handle, WM_CREATE, 0, lParam) == -1)
        DestroyWindow(handle);
    // The procedure may also have destroyed the window during WM_CREATE, and the caller must not
    // get a dead handle.
    return IsWindow(handle) ? handle : nullptr;
}

void WindowSystem::Remove(HWND window)
{
    const Window* w = tree_.Find(window);
    if (!w)
        return;
    // Timers go first, while w can still tell which process holds them; w is invalid once the tree
    // has removed the window.
    processes_.DropTimersOf(w->process, window);
    tree_.Remove(window);
}

bool WindowSystem::DestroyWindow(HWND window)
{
    if (!IsWindow(window))
        return false;
    // The window hears of its end before its children do, while they all still exist, so its
    // handler can still read from its controls.
    Send(window, WM_DESTROY, 0, 0);
    // The window and its last child are looked up anew on every round, because each child's
    // WM_DESTROY handler may destroy siblings or the window itself.
    while (IsWindow(window) && !tree_.Find(window)->children.empty())
        DestroyWindow(tree_.Find(window)->children.back());
    // The list is copied since destroying changes it, and each handle is looked up again since an
    // earlier one may have taken it along. Comparing the owner needs only the handle's value, so
    // it works even if the window is already gone.
    const std::vector<HWND> topLevel = tree_.Children(nullptr);  // the windows it owns go with it
    for (HWND other : topLevel)
        if (const Window* w = tree_.Find(other); w && w->owner == window)
            DestroyWindow(other);
    Remove(window);  // nothing when its WM_DESTROY handler destroyed it already
    return true;
}

LRESULT WindowSystem::DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* w = tree_.Find(window);
    if (!w)
        return 0;
    switch (message) {
    case WM_NCCREATE: {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        w->caption = create && create->lpszName ? create->lpszName : "";
        // Anything but 0 lets Create go on.
        return 1;
    }
    case WM_SETTEXT:
        w->caption = lParam ? reinterpret_cast<const char*>(lParam) : "";
        return 1;
    case WM_GETTEXT:
        // wParam is the buffer's size with room for the NUL, while the answer counts the text
        // without it.
        return static_cast<LRESULT>(
            CopyToBuffer(w->caption, reinterpret_cast<char*>(lParam), wParam));
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(w->caption.size());
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    default:
        // For WM_CREATE this 0 accepts the window, since Create gives up only on -1.
        return 0;
    }
}

LRESULT WindowSystem::CallWindowProcA(WNDPROC proc, HWND window, UINT message, WPARAM wParam,
                                      LPARAM lParam)
{
    // The window system's own values are tried first because they are keys, and calling one as an
    // address would crash. The procedure runs as the process that is current already; unlike Send,
    // this does not switch to the window's owner.
    const auto own = procValues_.find(reinterpret_cast<LONG_PTR>(proc));
    if (own != procValues_.end()) {
        const auto function = own->second;
        return (*function)(window, message, wParam, lParam);
    }
    return proc ? proc(window, message, wParam, lParam) : 0;
}

HWND WindowSystem::GetParent(HWND window) const
{
    const Window* w = tree_.Find(window);
    return !w ? nullptr : w->parent ? w->parent : w->owner;
}

HWND WindowSystem::SetParent(HWND child, HWND newParent)
{
    const Window* w = tree_.Find(child);
    // Only a child can be moved, and only by the process that owns it; a top-level window has no
    // parent to give back and is refused.
    if (!w || !w->parent || w->process != CurrentProcess() || !tree_.Contains(newParent))
        return nullptr;
    // The old parent is read before Reparent changes it.
    const HWND old = w->parent;
    tree_.Reparent(child, newParent);
    return old;
}

const std::vector<HWND>& WindowSystem::Children(HWND window) const
{
    return tree_.Children(window);
}

HWND WindowSystem::FindTopLevel(LPCSTR className, LPCSTR caption) const
{
    return tree_.FindTopLevel(className, caption);
}

HWND WindowSystem::FindChild(HWND parent, HWND childAfter, LPCSTR className, LPCSTR caption) const
{
    return tree_.FindChild(parent, childAfter, className, caption);
}

void WindowSystem::BringToFront(HWND window) { tree_.BringToFront(window); }

std::string WindowSystem::ClassName(HWND window) const
{
    const Window* w = tree_.Find(window);
    return w ? w->className : std::string();
}

std::string WindowSystem::Caption(HWND window) const
{
    const Window* w = tree_.Find(window);
    return w ? w->caption : std::string();
}

void WindowSystem::SetCaption(HWND window, std::string caption)
{
    if (Window* w = tree_.Find(window))
        w->caption = std::move(caption);
}

DWORD WindowSystem::ProcessOf(HWND window) const
{
    const Window* w = tree_.Find(window);
    return w ? w->process : 0;
}

LONG_PTR WindowSystem::GetWindowLongPtrA(HWND window, int index) const
{
    const Window* w = tree_.Find(window);
    if (!w)
        return 0;
    switch (index) {
    case GWLP_USERDATA:
        return w->userData;
    case GWLP_WNDPROC:
        return w->procValue;
    case GWLP_ID:
        // A child's menu field holds its control id; a top-level window's holds a real menu, which
        // is not given out as an id.
        return w->parent ? reinterpret_cast<LONG_PTR>(w->menu) : 0;
    case GWL_STYLE:
        return static_cast<LONG_PTR>(w->style);
    default:
        return 0;
    }
}

LONG_PTR WindowSystem::SetWindowLongPtrA(HWND window, int index, LONG_PTR value)
{
    Window* w = tree_.Find(window);
    if (!w || w->process != processes_.Current())
        return 0;
    // The old value is read before it is overwritten. It may itself be 0, so a returned 0 does not
    // prove that the call failed.
    const LONG_PTR previous = GetWindowLongPtrA(window, index);
    switch (index) {
    case GWLP_USERDATA:
        w->userData = value;
        break;
    case GWLP_WNDPROC: {
        // A caller that replaces a procedure saves the previous value and later writes it back. If
        // that value is one of the window system's own, such as 0x7FFE0000, the original function
        // is found again here; any other value but 0 is taken as a real function pointer.
        const auto own = procValues_.find(value);
        if (own != procValues_.end()) {
            w->proc = own->second;
        } else if (value) {
            const auto proc = reinterpret_cast<WNDPROC>(value);
            w->proc = std::make_shared<const WindowProc>(proc);
        } else {
            return 0;
        }
        w->procValue = value;
        break;
    }
    case GWLP_ID:
        if (w->parent)
            w->menu = reinterpret_cast<HMENU>(value);
        break;
    case GWL_STYLE:
        // Visibility is a bit of the style, so writing the style can also show or hide the window.
        w->style = static_cast<DWORD>(value);
        break;
    default:
        return 0;
    }
    return previous;
}

int WindowSystem::GetWindowTextLengthA(HWND window)
{
    const Window* w = tree_.Find(window);
    if (!w)
        return 0;
    // Within its own process a window is asked by message, so its procedure can answer with a text
    // of its own. For another process only the stored caption is read and no procedure runs, so
    // the two can differ.
    if (w->process == processes_.Current())
        return static_cast<int>(Send(window, WM_GETTEXTLENGTH, 0, 0));
    return static_cast<int>(w->caption.size());
}

int WindowSystem::GetWindowTextA(HWND window, LPSTR buffer, int maxCount)
{
    const Window* w = tree_.Find(window);
    if (!w || maxCount <= 0 || !buffer)
        return 0;
    // The procedure fills the buffer and decides the returned length; the stored caption matters
    // only if it passes the message on.
    if (w->process == processes_.Current())
        return static_cast<int>(Send(window, WM_GETTEXT, static_cast<WPARAM>(maxCount),
                                     reinterpret_cast<LPARAM>(buffer)));
    return static_cast<int>(CopyToBuffer(w->caption, buffer, static_cast<size_t>(maxCount)));
}

bool WindowSystem::SetWindowTextA(HWND window, LPCSTR text)
{
    Window* w = tree_.Find(window);
    if (!w)
        return false;
    // Null becomes an empty text, so the procedure gets a readable pointer, and its answer decides
    // whether the call succeeded.
    if (w->process == processes_.Current())
        return Send(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) != 0;
    if (w->parent)
        return false;  // a control of another process keeps its caption
    w->caption = text ? text : "";
    return true;
}

bool WindowSystem::IsVisible(HWND window) const
{
    const Window* w = tree_.Find(window);
    if (!w)
        return false;
    // The walk follows parents and not owners, so a hidden parent hides its children but a hidden
    // owner does not hide the windows it owns.
    for (; w; w = tree_.Find(w->parent))
        if (!(w->style & WS_VISIBLE))
            return false;
    return true;
}

BOOL WindowSystem::ShowWindow(HWND window, int command)
{
    Window* w = tree_.Find(window);
    if (!w)
        return 0;
    // The result is the earlier visibility, not success: showing a hidden window gives 0. Every
    // command except SW_HIDE just sets the visible bit.
    const bool wasVisible = (w->style & WS_VISIBLE) != 0;
    w->style = command == SW_HIDE ? (w->style & ~WS_VISIBLE) : (w->style | WS_VISIBLE);
    return wasVisible ? 1 : 0;
}

BOOL WindowSystem::SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy,
                                UINT flags)
{
    Window* w = tree_.Find(window);
    if (!w)
        return 0;
    if (insertAfter == HWND_TOPMOST)
        w->topmost = true;
    else if (insertAfter == HWND_NOTOPMOST)
        w->topmost = false;
    if (!(flags & SWP_NOMOVE))
        w->placement.x = x, w->placement.y = y;
    if (!(flags & SWP_NOSIZE))
        w->placement.width = cx, w->placement.height = cy;
    // Only these two values change the order; naming another window to go behind leaves it as it
    // is. HWND_TOP is 0, so a caller that passes 0 without SWP_NOZORDER brings the window forward.
    if (!(flags & SWP_NOZORDER) && (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST))
        BringToFront(window);
    return 1;
}

Placement WindowSystem::PlacementOf(HWND window) const
{
    const Window* w = tree_.Find(window);
    return w ? w->placement : Placement{};
}

bool WindowSystem::IsTopmost(HWND window) const
{
    const Window* w = tree_.Find(window);
    return w && w->topmost;
}

LRESULT WindowSystem::Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const Window* w = tree_.Find(window);
    if (!w)
        return 0;
    const auto proc = w->proc;  // the window may be destroyed while its procedure runs
    // While the guard lives, the platform calls the procedure makes act for the window's owner,
    // not for the sender.
    Scheduler::AsProcess as(processes_, w->process);
    return (*proc)(window, message, wParam, lParam);
}

bool WindowSystem::Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const Window* w = tree_.Find(window);
    if (!w)
        return false;
    processes_.Post(w->process, window, message, wParam, lParam);
    return true;
}

void WindowSystem::RunClientTurn() { processes_.RunClientTurn(); }

void WindowSystem::RunProgramMessages() { processes_.RunProgramMessages(); }

void WindowSystem::ProgramCall()
{
    // A client's calls stop here, so they cost nothing and cannot start another turn inside its
    // own.
    if (!processes_.CallerIsProgram())
        return;
    // Time passes before the turn, so a message that falls due within this call's 20 microseconds
    // is handled in this same turn.
    CurrentClock().Spend(kCallSeconds);
    RunClientTurn();
}

void WindowSystem::EventPass()
{
    if (!processes_.CallerIsProgram())
        return;
    CurrentClock().Spend(eventPassSeconds_);
    // The others run before the program's own messages, so what they post to the program can be
    // handled in the same pass if it is due.
    RunClientTurn();
    RunProgramMessages();
}

LRESULT WindowSystem::SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT answer = 0;
    // The result is not needed: when the longest wait runs out, answer is already 0.
    SendMessageTimeoutA(window, message, wParam, lParam, kLongestSendSeconds, &answer);
    return answer;
}

bool WindowSystem::SendMessageTimeoutA(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                       double timeoutSeconds, LRESULT* answer)
{
    *answer = 0;
    const Window* w = tree_.Find(window);
    if (!w) {
        // A send to no window still costs the program its call. It counts as answered with 0,
        // because false is kept for a wait that ran out.
        ProgramCall();
        return true;
    }
    const bool fromProgram = processes_.CallerIsProgram();
    // The record is written before delivery, since the procedure may change the caption or destroy
    // the window.
    if (fromProgram)
        record_.Note(window, w->className, w->caption, message, wParam, lParam, Delivery::Sent);
    // The flag stays set through sends the client makes while it handles the program's message, so
    // a dialog opened further in still holds the program's answer. It goes from false to true for
    // the program's send, stays true for a nested one, and each level puts back what it found.
    const bool outerHandling =
        std::exchange(handlingProgramSend_, handlingProgramSend_ || fromProgram);
    const LRESULT handled = Send(window, message, wParam, lParam);
    handlingProgramSend_ = outerHandling;
    // Only the program's send takes the dialog; a nested client send leaves it for the outer one.
    // Taking it also clears the field for the next send.
    const HWND dialog = fromProgram ? std::exchange(holdingDialog_, nullptr) : nullptr;
    ProgramCall();  // the sent message comes before what the client had queued
    // When the wait runs out, the procedure's result is dropped and the answer keeps the 0 set at
    // the start.
    if (dialog && !WaitUntilGone(dialog, timeoutSeconds))
        return false;
    *answer = handled;
    return true;
}

void WindowSystem::HoldAnswerUntilGone(HWND dialog)
{
    // The first dialog opened during a send is the one waited for; later ones do not replace it.
    if (handlingProgramSend_ && !holdingDialog_)
        holdingDialog_ = dialog;
}

bool WindowSystem::WaitUntilGone(HWND dialog, double timeoutSeconds)
{
    Clock& clock = CurrentClock();
    const double start = clock.SecondsSinceMidnight();
    while (IsWindow(dialog)) {
        // The time is checked before any is spent, so a timeout of 0 fails at once while the
        // dialog is still there.
        if (ElapsedSeconds(start, clock.SecondsSinceMidnight()) >= timeoutSeconds)
            return false;
        // Spending time is what brings the loop to an end: at a millisecond a round, a timeout of
        // 0.25 seconds allows about 250 turns. The fixed cost is used because the adjustable one
        // may be set to 0, and the clock would then stand still.
        clock.Spend(kEventPassSeconds);
        RunClientTurn();
    }
    return true;
}

BOOL WindowSystem::PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The client's turn comes before the lookup, because it may destroy the window the message is
    // meant for.
    ProgramCall();
    const Window* w = tree_.Find(window);
    if (!w || CarriesPointer(message))
        return 0;
    if (processes_.CallerIsProgram())
        record_.Note(window, w->className, w->caption, message, wParam, lParam, Delivery::Posted);
    return Post(window, message, wParam, lParam) ? 1 : 0;
}

UINT_PTR WindowSystem::SetTimer(HWND window, UINT_PTR id, UINT elapseMilliseconds)
{
    const Window* w = tree_.Find(window);
    // The id is also the sign of success, so 0 cannot serve as one.
    if (!w || id == 0)
        return 0;
    // The timer belongs to the window's owner, whichever process set it, and so runs in the
    // owner's turns.
    processes_.SetTimer(w->process, window, id, elapseMilliseconds);
    return id;
}

bool WindowSystem::KillTimer(HWND window, UINT_PTR id)
{
    const Window* w = tree_.Find(window);
    if (!w)
        return false;
    return processes_.KillTimer(w->process, window, id);
}

void WindowSystem::SetCursor(int x, int y)
{
    // On a screen 1024 wide, 2000 becomes 1023 and -5 becomes 0. std::clamp needs its bounds in
    // order, so the screen must be at least one pixel each way.
    cursor_.x = std::clamp(x, 0, screen_.width - 1);
    cursor_.y = std::clamp(y, 0, screen_.height - 1);
}

HMENU WindowSystem::GetMenu(HWND window) const
{
    const Window* w = tree_.Find(window);
    // A child is left out because its menu field holds a control id, which must not be taken for a
    // menu handle.
    return w && !w->parent ? w->menu : nullptr;
}

bool WindowSystem::SetMenu(HWND window, HMENU menu)
{
    Window* w = tree_.Find(window);
    // A null menu is accepted and takes the window's menu away; an unknown one changes nothing.
    if (!w || w->parent || (menu && !menus_.Exists(menu)))
        return false;
    w->menu = menu;
    return true;
}

HANDLE WindowSystem::OpenProcessHandle(DWORD process, DWORD access)
{
    const Scheduler::Process* found = processes_.Find(process);
    // A refusal looks the same as a missing process. It is checked only on opening, so handles
    // opened earlier keep working.
    if (!found || found->refusesOpening)
        return nullptr;
    return handles_.Open(process, access);
}

DWORD WindowSystem::ProcessOfHandle(HANDLE handle, DWORD neededAccess) const
{
    // The pseudo-handle is not in the table, so it is resolved first, to whichever process is
    // running, and neededAccess is not looked at.
    if (handle == CurrentProcessHandle())
        return processes_.Current();
    return handles_.ProcessOf(handle, neededAccess);
}

bool WindowSystem::CloseProcessHandle(HANDLE handle) { return handles_.Close(handle); }

HANDLE WindowSystem::CurrentProcessHandle()
{
    // Going through intptr_t widens -1 to the size of a pointer, so every bit is set on 64-bit
    // builds too.
    return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1));
}

HINSTANCE WindowSystem::InstanceOf(DWORD process) const
{
    // Every process gets the same instance value, so it cannot be used to tell them apart.
    return ProcessExists(process) ? kInstance : nullptr;
}

}  // namespace velkor::sim
