#include "sim/window_system.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/win_constants.h"

namespace velkor::sim {
namespace {

std::string AsciiLower(std::string_view name)
{
    std::string out(name);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool Matches(const std::string& className, const std::string& text, LPCSTR wantedClass,
             LPCSTR wantedCaption)
{
    return (!wantedClass || SameClassName(className, wantedClass)) &&
           (!wantedCaption || text == wantedCaption);
}

// Messages whose lParam points at a text or a buffer of the sender.
bool CarriesPointer(UINT message)
{
    return message == WM_SETTEXT || message == WM_GETTEXT || message == LB_GETTEXT;
}

const std::vector<HWND> kNoWindows;

}  // namespace

bool SameClassName(std::string_view a, std::string_view b)
{
    return AsciiLower(a) == AsciiLower(b);
}

size_t CopyToBuffer(std::string_view text, char* buffer, size_t capacity)
{
    if (!buffer || capacity == 0)
        return 0;
    const size_t n = std::min(text.size(), capacity - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return n;
}

WindowSystem::WindowSystem(ScreenSize screen)
    : screen_(screen), cursor_{screen.width / 2, screen.height / 2}
{
    processes_[kProgramProcess];
}

DWORD WindowSystem::CreateProcess()
{
    const DWORD process = nextProcess_;
    nextProcess_ += 4;
    processes_[process];
    return process;
}

ProcessMemory& WindowSystem::Memory(DWORD process)
{
    const auto it = processes_.find(process);
    if (it == processes_.end())
        throw std::invalid_argument("no such simulated process");
    return it->second.memory;
}

void WindowSystem::SetLatency(DWORD process, int turns)
{
    const auto it = processes_.find(process);
    if (it != processes_.end())
        it->second.latency = std::max(0, turns);
}

void WindowSystem::EndProcess(DWORD process)
{
    const auto it = processes_.find(process);
    if (it == processes_.end() || process == kProgramProcess)
        return;
    const std::vector<HWND> topLevel = topLevel_;
    for (HWND window : topLevel)
        if (ProcessOf(window) == process)
            DestroyWindow(window);
    it->second.queue.clear();
    std::erase_if(classes_, [&](const auto& entry) { return entry.second.process == process; });
}

bool WindowSystem::RegisterClassA(const std::string& className, DWORD process, WindowProc proc)
{
    return classes_
        .emplace(AsciiLower(className),
                 WindowClass{process, std::make_shared<const WindowProc>(std::move(proc))})
        .second;
}

const WindowSystem::Window* WindowSystem::Find(HWND window) const
{
    const auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : &it->second;
}

WindowSystem::Window* WindowSystem::Find(HWND window)
{
    const auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : &it->second;
}

HWND WindowSystem::CreateWindowExA(DWORD, LPCSTR className, LPCSTR windowName, DWORD style, int x,
                                   int y, int width, int height, HWND parent, HMENU menu,
                                   DWORD process)
{
    const auto cls = className ? classes_.find(AsciiLower(className)) : classes_.end();
    if (cls == classes_.end() || (parent && !IsWindow(parent)) || !ProcessExists(process))
        return nullptr;
    const HWND handle = reinterpret_cast<HWND>(nextWindow_);
    nextWindow_ += 4;
    Window window;
    window.className = className;
    window.text = windowName ? windowName : "";
    window.parent = parent;
    window.style = style;
    window.process = process;
    window.menu = parent ? nullptr : menu;
    window.placement = {x, y, width, height};
    window.proc = cls->second.proc;
    windows_.emplace(handle, std::move(window));
    (parent ? Find(parent)->children : topLevel_).push_back(handle);
    Send(handle, WM_CREATE, 0, 0);
    return handle;
}

bool WindowSystem::DestroyWindow(HWND window)
{
    if (!IsWindow(window))
        return false;
    Send(window, WM_DESTROY, 0, 0);
    while (IsWindow(window) && !Find(window)->children.empty())
        DestroyWindow(Find(window)->children.back());
    Window* w = Find(window);
    if (!w)
        return true;  // its WM_DESTROY handler destroyed it already
    auto& siblings = w->parent ? Find(w->parent)->children : topLevel_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), window));
    windows_.erase(window);
    return true;
}

LRESULT WindowSystem::DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* w = Find(window);
    if (!w)
        return 0;
    switch (message) {
    case WM_SETTEXT:
        w->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        return 1;
    case WM_GETTEXT:
        return static_cast<LRESULT>(CopyToBuffer(w->text, reinterpret_cast<char*>(lParam), wParam));
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(w->text.size());
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    default:
        return 0;
    }
}

HWND WindowSystem::GetParent(HWND window) const
{
    const Window* w = Find(window);
    return w ? w->parent : nullptr;
}

const std::vector<HWND>& WindowSystem::Children(HWND window) const
{
    if (!window)
        return topLevel_;
    const Window* w = Find(window);
    return w ? w->children : kNoWindows;
}

std::string WindowSystem::ClassName(HWND window) const
{
    const Window* w = Find(window);
    return w ? w->className : std::string();
}

std::string WindowSystem::WindowText(HWND window) const
{
    const Window* w = Find(window);
    return w ? w->text : std::string();
}

void WindowSystem::SetWindowText(HWND window, std::string text)
{
    if (Window* w = Find(window))
        w->text = std::move(text);
}

DWORD WindowSystem::ProcessOf(HWND window) const
{
    const Window* w = Find(window);
    return w ? w->process : 0;
}

HWND WindowSystem::FindTopLevel(LPCSTR className, LPCSTR caption) const
{
    for (HWND h : topLevel_) {
        const Window& w = *Find(h);
        if (Matches(w.className, w.text, className, caption))
            return h;
    }
    return nullptr;
}

HWND WindowSystem::FindChild(HWND parent, HWND childAfter, LPCSTR className, LPCSTR caption) const
{
    const Window* p = Find(parent);
    if (!p)
        return nullptr;
    auto it = p->children.begin();
    if (childAfter) {
        it = std::find(p->children.begin(), p->children.end(), childAfter);
        if (it == p->children.end())
            return nullptr;
        ++it;
    }
    for (; it != p->children.end(); ++it) {
        const Window& w = *Find(*it);
        if (Matches(w.className, w.text, className, caption))
            return *it;
    }
    return nullptr;
}

bool WindowSystem::IsVisible(HWND window) const
{
    const Window* w = Find(window);
    if (!w)
        return false;
    for (; w; w = Find(w->parent))
        if (!(w->style & WS_VISIBLE))
            return false;
    return true;
}

BOOL WindowSystem::ShowWindow(HWND window, int command)
{
    Window* w = Find(window);
    if (!w)
        return 0;
    const bool wasVisible = (w->style & WS_VISIBLE) != 0;
    w->style = command == SW_HIDE ? (w->style & ~WS_VISIBLE) : (w->style | WS_VISIBLE);
    return wasVisible ? 1 : 0;
}

BOOL WindowSystem::SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy,
                                UINT flags)
{
    Window* w = Find(window);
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
    return 1;
}

Placement WindowSystem::PlacementOf(HWND window) const
{
    const Window* w = Find(window);
    return w ? w->placement : Placement{};
}

bool WindowSystem::IsTopmost(HWND window) const
{
    const Window* w = Find(window);
    return w && w->topmost;
}

LRESULT WindowSystem::Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const Window* w = Find(window);
    if (!w)
        return 0;
    const auto proc = w->proc;  // the window may be destroyed while its procedure runs
    return (*proc)(window, message, wParam, lParam);
}

void WindowSystem::Enqueue(Process& process, Queued queued)
{
    queued.dueTurn = turn_ + 1 + process.latency;
    process.queue.push_back(std::move(queued));
}

bool WindowSystem::Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const Window* w = Find(window);
    if (!w)
        return false;
    Enqueue(processes_.at(w->process), {window, message, wParam, lParam, {}, 0});
    return true;
}

bool WindowSystem::PostTask(DWORD process, std::function<void()> task)
{
    const auto it = processes_.find(process);
    if (it == processes_.end() || !task)
        return false;
    Enqueue(it->second, {nullptr, 0, 0, 0, std::move(task), 0});
    return true;
}

void WindowSystem::Deliver(const Queued& queued)
{
    if (queued.task)
        queued.task();
    else
        Send(queued.window, queued.message, queued.wParam, queued.lParam);
}

void WindowSystem::HandleDue(Process& process)
{
    // Only what is due now: messages posted while these are handled wait for a later turn.
    std::deque<Queued> due;
    while (!process.queue.empty() && process.queue.front().dueTurn <= turn_) {
        due.push_back(process.queue.front());
        process.queue.pop_front();
    }
    for (const Queued& q : due)
        Deliver(q);
}

void WindowSystem::RunClientTurn()
{
    if (inTurn_)
        return;
    inTurn_ = true;
    ++turn_;
    for (auto& [id, process] : processes_)
        if (id != kProgramProcess)
            HandleDue(process);
    inTurn_ = false;
}

void WindowSystem::RunProgramMessages()
{
    Process& program = processes_.at(kProgramProcess);
    std::deque<Queued> pending;
    pending.swap(program.queue);
    for (const Queued& q : pending)
        Deliver(q);
}

LRESULT WindowSystem::ProgramSend(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const Window* w = Find(window);
    if (!w)
        return 0;
    MessageRecord entry{window, w->className, w->text, message, wParam, lParam, {}, Delivery::Sent};
    if (CarriesPointer(message)) {
        entry.lParam = 0;
        if (message == WM_SETTEXT && lParam)
            entry.text = reinterpret_cast<const char*>(lParam);
    }
    record_.push_back(std::move(entry));
    return Send(window, message, wParam, lParam);
}

BOOL WindowSystem::ProgramPost(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const Window* w = Find(window);
    if (!w || CarriesPointer(message))
        return 0;
    record_.push_back(
        {window, w->className, w->text, message, wParam, lParam, {}, Delivery::Posted});
    return Post(window, message, wParam, lParam) ? 1 : 0;
}

void WindowSystem::SetCursor(int x, int y)
{
    cursor_.x = std::clamp(x, 0, screen_.width - 1);
    cursor_.y = std::clamp(y, 0, screen_.height - 1);
}

HMENU WindowSystem::GetMenu(HWND window) const
{
    const Window* w = Find(window);
    return w ? w->menu : nullptr;
}

bool WindowSystem::SetMenu(HWND window, HMENU menu)
{
    Window* w = Find(window);
    if (!w || w->parent || (menu && !menus_.Exists(menu)))
        return false;
    w->menu = menu;
    return true;
}

HANDLE WindowSystem::OpenProcessHandle(DWORD process)
{
    if (!ProcessExists(process))
        return nullptr;
    const HANDLE handle = reinterpret_cast<HANDLE>(nextHandle_);
    nextHandle_ += 4;
    handles_[handle] = process;
    return handle;
}

DWORD WindowSystem::ProcessOfHandle(HANDLE handle) const
{
    const auto it = handles_.find(handle);
    return it == handles_.end() ? 0 : it->second;
}

bool WindowSystem::CloseProcessHandle(HANDLE handle) { return handles_.erase(handle) != 0; }

}  // namespace velkor::sim
