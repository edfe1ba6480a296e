/*
 * Builds the client's windows from the world, sends their messages to state objects and runs timed
 * work on timers of the main window. Make creates a window and states_ owns its state, which
 * WindowProcedure finds through the window's user data. A destroyed window's state moves to
 * retired_ and is freed only when depth_, the count of messages being handled, is back at 0, so a
 * handler may destroy its own window. Windows and timers belong to the thread that runs the
 * message loop.
 */
#include "standin/standin.h"

#include <cmath>
#include <cstdint>

#include "platform/user32.h"
#include "platform/win_constants.h"
#include "standin/areas.h"
#include "standin/controls.h"

namespace velkor::standin {
namespace {

// The two backgrounds a person sees: of the frames and icons, and of what holds text.
constexpr int kFace = COLOR_BTNFACE;
constexpr int kPage = COLOR_WINDOW;

// The stand-in's own class of the window that holds the controls not in their place yet.
constexpr char kUnplacedClass[] = "StandIn Unplaced";

// The classes the stand-in registers, with their backgrounds; "MDIClient", "Edit", "Button",
// "Static" and "#32770" are the system's.
constexpr struct {
    const char* name;
    int background;
} kClasses[] = {
    {"AOL Frame25", kFace},     {"AOL Toolbar", kFace},   {"_AOL_Toolbar", kFace},
    {"AOL Child", kFace},       {"RICHCNTL", kPage},      {"_AOL_Edit", kPage},
    {"_AOL_View", kPage},       {"_AOL_Listbox", kPage},  {"_AOL_Tree", kPage},
    {"_AOL_Icon", kFace},       {"_AOL_Glyph", kFace},    {"_AOL_Static", kFace},
    {"_AOL_Checkbox", kFace},   {"_AOL_Combobox", kPage}, {"_AOL_FontCombo", kPage},
    {"_AOL_TabControl", kFace}, {"_AOL_TabPage", kFace},  {"_AOL_Modal", kFace},
    {kUnplacedClass, kFace},
};

// Where the main window is and how large, and where its toolbar and MDI client sit inside it.
constexpr RECT kMainWindowBounds{40, 40, 820, 640};
constexpr RECT kToolbarBounds{0, 0, 772, 32};
constexpr RECT kMdiClientBounds{0, 32, 772, 552};

constexpr UINT_PTR kChatterTimer = 1;
constexpr UINT_PTR kPlaceTimer = 2;
// Later counts its ids up from here, clear of the two fixed timers above.
constexpr UINT_PTR kFirstLaterTimer = 16;

UINT Milliseconds(double seconds)
{
    // Rounds to the nearest millisecond and takes a negative time as 0: 0.25 gives 250.
    return static_cast<UINT>(std::lround(std::max(0.0, seconds) * 1000));
}

}  // namespace

// The main window: menu commands and the timers.
class StandIn::MainFrame : public ClientWindow {
public:
    using ClientWindow::ClientWindow;

    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_TIMER) {
            GetStandIn().OnTimer(wParam);
            return 0;
        }
        // A menu command has lParam 0; a control's notification carries the control's handle there
        // and goes on to the default handling.
        if (message == WM_COMMAND && lParam == 0) {
            RunCommand(GetStandIn(), LOWORD(wParam));
            return 0;
        }
        return Default(window, message, wParam, lParam);
    }
};

// The classes must exist before the first Make, and main_ before the toolbar, the MDI client and
// the timers, which need its handle. started_ is set last, so the windows opened here get their
// controls at once and are not closed by closesWindowsAfter.
StandIn::StandIn(World& world) : world_(world), nextTimer_(kFirstLaterTimer)
{
    RegisterClasses();
    main_ = Make("AOL Frame25", "America Online", nullptr, std::make_unique<MainFrame>(*this),
                 WS_OVERLAPPEDWINDOW | WS_VISIBLE, kMainWindowBounds);
    SetMenu(main_, MakeMenuBar(world_.MenuBar()));
    MakeToolbar(*this, main_, kToolbarBounds);
    mdiClient_ = Make("MDIClient", "", main_, nullptr, 0, kMdiClientBounds);
    OpenWorldWindows();
    if (world_.ChatterEverySeconds() > 0 && !world_.Chatter().empty())
        SetTimer(main_, kChatterTimer, Milliseconds(world_.ChatterEverySeconds()), nullptr);
    started_ = true;
}

StandIn::~StandIn()
{
    ++depth_;  // the states stay until every window is gone
    // The list can still hold handles of windows closed since the last top-level Make, hence the
    // check.
    for (HWND window : topLevel_)
        if (IsWindow(window))
            DestroyWindow(window);
}

void StandIn::RegisterClasses()
{
    WNDCLASSA windowClass;
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    for (const auto& [name, background] : kClasses) {
        windowClass.lpszClassName = name;
        // Windows takes a system colour as its index plus one in place of a brush handle.
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<LONG_PTR>(background + 1));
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

// The window knows state only as a plain pointer; states_ takes ownership once the window exists,
// and if creation fails the state is freed on return. For a child window the menu argument carries
// the control's id, by which a message box tells its buttons apart.
HWND StandIn::Make(const char* className, const std::string& caption, HWND parent,
                   std::unique_ptr<ClientWindow> state, DWORD style, const RECT& bounds, int id)
{
    style |= parent ? WS_CHILD | WS_VISIBLE : WS_POPUP | WS_VISIBLE;
    const DWORD exStyle = parent && parent == mdiClient_ ? WS_EX_MDICHILD : 0;
    const bool later = BuildsLater(parent);
    const HWND window = CreateWindowExA(exStyle, className, caption.c_str(), style, bounds.left,
                                        bounds.top, bounds.right - bounds.left,
                                        bounds.bottom - bounds.top, later ? Unplaced() : parent,
                                        reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)),
                                        GetModuleHandleA(nullptr), state.get());
    if (window && later) {
        // One timer serves all waiting controls: the first to wait starts it, and PlaceNextControl
        // stops it when none is left.
        if (toPlace_.empty())
            SetTimer(main_, kPlaceTimer, kControlStepMilliseconds, nullptr);
        toPlace_.emplace_back(window, parent);
    }
    if (window && state)
        states_[window] = std::move(state);
    if (window && !parent) {
        std::erase_if(topLevel_, [](HWND made) { return !IsWindow(made); });
        topLevel_.push_back(window);
    }
    return window;
}

HWND StandIn::OpenMdiChild(const std::string& caption, std::unique_ptr<ClientWindow> state,
                           const RECT& bounds)
{
    if (!state)
        state = std::make_unique<Frame>(*this, DefaultHandling::MdiChild);
    const HWND child = Make("AOL Child", caption, mdiClient_, std::move(state), 0, bounds);
    if (started_ && child && world_.Misbehaviours().closesWindowsAfter)
        Later(*world_.Misbehaviours().closesWindowsAfter, [child] {
            // The window may have been closed before its time is up.
            if (IsWindow(child))
                DestroyWindow(child);
        });
    return child;
}

// Takes over a window that already exists. The state goes into the user data before the procedure
// is swapped, because WindowProcedure looks for it there; the swap returns the replaced procedure,
// which is handed to the state.
void StandIn::Subclass(HWND window, std::unique_ptr<ClientWindow> state)
{
    if (!window || !state)
        return;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state.get()));
    state->SetWindow(window);
    state->SetPrevious(reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProcedure))));
    states_[window] = std::move(state);
}

// Drops the action, delays it or runs it before returning, as the world's misbehaviours say;
// neverAnswers wins over a delay.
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

// Each call gets an id of its own, so several actions can wait at once. They run from WM_TIMER,
// and so only while messages are being dispatched.
void StandIn::Later(double seconds, std::function<void()> action)
{
    const UINT_PTR id = nextTimer_++;
    timers_[id] = std::move(action);
    SetTimer(main_, id, Milliseconds(seconds), nullptr);
}

// Only controls inside a window come late; top-level windows and direct children of the main
// window or the MDI client appear at once.
bool StandIn::BuildsLater(HWND parent) const
{
    return started_ && world_.Misbehaviours().buildsWindowsControlByControl && parent &&
           parent != main_ && parent != mdiClient_;
}

// The holder is created without WS_VISIBLE, so controls waiting in it stay unseen. It is made on
// demand and made again after PlaceNextControl has destroyed it.
HWND StandIn::Unplaced()
{
    if (!unplaced_) {
        unplaced_ = CreateWindowExA(0, kUnplacedClass, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                    GetModuleHandleA(nullptr), nullptr);
        topLevel_.push_back(unplaced_);
    }
    return unplaced_;
}

// A control whose window has closed meanwhile goes with it.
void StandIn::PlaceNextControl()
{
    // Places one control per tick, the last made first: of A, B and C, C comes first. Controls
    // whose window is gone are destroyed on the way without using up the tick.
    while (!toPlace_.empty()) {
        const auto [control, place] = toPlace_.back();
        toPlace_.pop_back();
        if (IsWindow(place)) {
            SetParent(control, place);
            break;
        }
        DestroyWindow(control);
    }
    if (toPlace_.empty()) {
        KillTimer(main_, kPlaceTimer);
        DestroyWindow(unplaced_);
        unplaced_ = nullptr;
    }
}

void StandIn::OnTimer(UINT_PTR id)
{
    if (id == kChatterTimer) {
        ChatterOnce();
        return;
    }
    if (id == kPlaceTimer) {
        PlaceNextControl();
        return;
    }
    // SetTimer repeats until killed, and an action is to run once. A tick already queued can still
    // arrive afterwards; it then finds no entry and does nothing.
    KillTimer(main_, id);
    const auto it = timers_.find(id);
    if (it == timers_.end())
        return;
    // The action leaves the map before it runs, because it may call Later, or run a modal loop
    // that comes back here.
    const std::function<void()> action = std::move(it->second);
    timers_.erase(it);
    action();
}

void StandIn::ChatterOnce()
{
    const auto& lines = world_.Chatter();
    if (lines.empty())
        return;
    // The lines repeat in order: with three lines the fourth tick says the first again.
    const ChatLine& line = lines[nextChatter_++ % lines.size()];
    world_.MemberSays(line.sender, line.text);
    Refresh();
}

void StandIn::Refresh()
{
    ShowChatRoom(*this);
    ShowConversations(*this);
}

LRESULT StandIn::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {  // the state made for the window comes with its creation
        const auto* creation = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        if (creation && creation->lpCreateParams) {
            SetWindowLongPtrA(window, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
            static_cast<ClientWindow*>(creation->lpCreateParams)->SetWindow(window);
        }
    }
    // Messages that arrive before WM_NCCREATE, and windows made without a state, find nothing here
    // and get the default handling.
    auto* state = reinterpret_cast<ClientWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!state)
        return DefWindowProcA(window, message, wParam, lParam);
    StandIn& standIn = state->GetStandIn();
    ++standIn.depth_;
    const LRESULT result = state->Handle(window, message, wParam, lParam);
    if (message == WM_DESTROY) {
        // Later messages to this window, such as WM_NCDESTROY, must no longer reach a state that
        // is about to be freed.
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        standIn.Retire(window);
    }
    // May free the state, so nothing after this uses it.
    standIn.EndMessage();
    return result;
}

HWND StandIn::OpenedOnce(const std::string& name) const
{
    const auto it = openedOnce_.find(name);
    return it == openedOnce_.end() ? nullptr : it->second;
}

void StandIn::NoteOpenedOnce(const std::string& name, HWND window) { openedOnce_[name] = window; }

void StandIn::EndMessage()
{
    // A click handled at depth 1 that destroys its window handles WM_DESTROY at depth 2. Back at 1
    // the retired state stays, since the click's handler still runs in it; at 0 it is freed.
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
    // Frees the name, so that OpenedOnce returns null and the window can be opened again.
    std::erase_if(openedOnce_, [&](const auto& entry) { return entry.second == window; });
}

}  // namespace velkor::standin
