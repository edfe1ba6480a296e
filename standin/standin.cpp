#include "standin/standin.h"

#include <cmath>

#include "platform/user32.h"
#include "platform/win_constants.h"
#include "standin/areas.h"
#include "standin/controls.h"

namespace velkor::standin {
namespace {

// The classes the stand-in registers; "MDIClient", "Edit", "Button", "Static" and "#32770" are
// the system's.
constexpr const char* kClasses[] = {
    "AOL Frame25",     "AOL Toolbar",  "_AOL_Toolbar",  "AOL Child",     "RICHCNTL",
    "_AOL_Edit",       "_AOL_View",    "_AOL_Listbox",  "_AOL_Tree",     "_AOL_Icon",
    "_AOL_Glyph",      "_AOL_Static",  "_AOL_Checkbox", "_AOL_Combobox", "_AOL_FontCombo",
    "_AOL_TabControl", "_AOL_TabPage", "_AOL_Modal",
};

constexpr UINT_PTR kChatterTimer = 1;
constexpr UINT_PTR kFirstLaterTimer = 16;

UINT Milliseconds(double seconds)
{
    return static_cast<UINT>(std::lround(std::max(0.0, seconds) * 1000));
}

// The main window: menu commands and the timers.
class MainFrame : public ClientWindow {
public:
    using ClientWindow::ClientWindow;

    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_TIMER) {
            App().OnTimer(wParam);
            return 0;
        }
        if (message == WM_COMMAND && lParam == 0) {
            RunCommand(App(), LOWORD(wParam));
            return 0;
        }
        return Default(window, message, wParam, lParam);
    }
};

}  // namespace

StandIn::StandIn(World& world) : world_(world), nextTimer_(kFirstLaterTimer)
{
    RegisterClasses();
    main_ = Make("AOL Frame25", "America Online", nullptr, std::make_unique<MainFrame>(*this),
                 WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    SetMenu(main_, MakeMenuBar(world_.MenuBar()));
    MakeToolbar(*this, main_);
    mdiClient_ = Make("MDIClient", "", main_);
    OpenWorldWindows();
    if (world_.ChatterEverySeconds() > 0 && !world_.Chatter().empty())
        SetTimer(main_, kChatterTimer, Milliseconds(world_.ChatterEverySeconds()), nullptr);
    started_ = true;
}

StandIn::~StandIn()
{
    ++depth_;  // the states stay until every window is gone
    for (HWND window : topLevel_)
        if (IsWindow(window))
            DestroyWindow(window);
}

void StandIn::RegisterClasses()
{
    WNDCLASSA windowClass;
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    for (const char* name : kClasses) {
        windowClass.lpszClassName = name;
        RegisterClassA(&windowClass);
    }
}

void StandIn::OpenWorldWindows()
{
    if (world_.SignedOn())
        OpenWelcomeWindow(*this);
    ShowChatRoom(*this);
    for (const Mail& mail : world_.MailOpen())
        OpenReadMail(*this, mail);
    const auto& shapes = world_.ExtraWindows();
    for (auto shape = shapes.rbegin(); shape != shapes.rend();
         ++shape)  // the first described in front
        MakeShape(*this, *shape, nullptr);
}

HWND StandIn::Make(const char* className, const std::string& caption, HWND parent,
                   std::unique_ptr<ClientWindow> state, DWORD style)
{
    style |= parent ? WS_CHILD | WS_VISIBLE : WS_POPUP | WS_VISIBLE;
    const DWORD exStyle = parent && parent == mdiClient_ ? WS_EX_MDICHILD : 0;
    const HWND window = CreateWindowExA(exStyle, className, caption.c_str(), style, 0, 0, 0, 0,
                                        parent, nullptr, GetModuleHandleA(nullptr), state.get());
    if (window && state)
        states_[window] = std::move(state);
    if (window && !parent) {
        std::erase_if(topLevel_, [](HWND made) { return !IsWindow(made); });
        topLevel_.push_back(window);
    }
    return window;
}

HWND StandIn::OpenMdiChild(const std::string& caption, std::unique_ptr<ClientWindow> state)
{
    if (!state)
        state = std::make_unique<Frame>(*this, DefaultHandling::MdiChild);
    const HWND child = Make("AOL Child", caption, mdiClient_, std::move(state));
    if (started_ && child && world_.Misbehaviours().closesWindowsAfter)
        Later(*world_.Misbehaviours().closesWindowsAfter, [child] {
            if (IsWindow(child))
                DestroyWindow(child);
        });
    return child;
}

void StandIn::Subclass(HWND window, std::unique_ptr<ClientWindow> state)
{
    if (!window || !state)
        return;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state.get()));
    state->SetPrevious(reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProcedure))));
    states_[window] = std::move(state);
}

void StandIn::Answer(std::function<void()> action)
{
    const Misbehaviour& misbehaviour = world_.Misbehaviours();
    if (misbehaviour.neverAnswers)
        return;
    if (misbehaviour.opensWindowsLate > 0)
        Later(misbehaviour.opensWindowsLate, std::move(action));
    else
        action();
}

void StandIn::Later(double seconds, std::function<void()> action)
{
    const UINT_PTR id = nextTimer_++;
    timers_[id] = std::move(action);
    SetTimer(main_, id, Milliseconds(seconds), nullptr);
}

void StandIn::OnTimer(UINT_PTR id)
{
    if (id == kChatterTimer) {
        ChatterOnce();
        return;
    }
    KillTimer(main_, id);
    const auto it = timers_.find(id);
    if (it == timers_.end())
        return;
    const std::function<void()> action = std::move(it->second);
    timers_.erase(it);
    action();
}

void StandIn::ChatterOnce()
{
    const auto& lines = world_.Chatter();
    if (lines.empty())
        return;
    const ChatLine& line = lines[nextChatter_++ % lines.size()];
    world_.MemberSays(line.sender, line.text);
    Refresh();
}

void StandIn::Refresh()
{
    ShowChatRoom(*this);
    ShowConversations(*this);
}

void StandIn::EndMessage()
{
    if (--depth_ == 0)
        retired_.clear();
}

void StandIn::Retire(HWND window)
{
    const auto it = states_.find(window);
    if (it == states_.end())
        return;
    retired_.push_back(std::move(it->second));
    states_.erase(it);
    if (window == chatRoom)
        chatRoom = nullptr;
    std::erase_if(openOnce, [&](const auto& entry) { return entry.second == window; });
}

}  // namespace velkor::standin
