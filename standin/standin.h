// The stand-in chat client: a Win32 program that shows a World in the window layout of the chat
// client the automation drives, and acts on the world when its windows are used. Made in the
// client's own process; its windows live until it is destroyed.
//
// Its main window "AOL Frame25" holds the menu bar, the toolbar ("AOL Toolbar" > "_AOL_Toolbar":
// twelve "_AOL_Icon" and the keyword box) and the "MDIClient" with the client's "AOL Child"
// windows: the Welcome window, the chat room, and whatever the user opens. The windows of each
// area are made in the area's own file (see areas.h).
//
// Later work goes through timers on the main window: the members' chatter, and windows that open
// or close late on purpose. A world that builds its windows control by control has each control
// of a window opened after the start made out of sight, then put in its place one every
// kControlStepMilliseconds, as a real client's window fills while another process already sees
// it. They go in from the last made to the first, each in front of those in place (where the
// window system puts a window given a new parent), so that their order is the order made at every
// moment: a window half-built holds its last controls. What changes in the world from outside the
// client (a member's line, an incoming instant message) reaches the windows through Refresh, called
// as the client's process.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/win_types.h"
#include "standin/client_window.h"
#include "standin/world.h"

namespace velkor::standin {

class StandIn {
public:
    static constexpr unsigned kControlStepMilliseconds = 3;

    explicit StandIn(World& world);
    ~StandIn();
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    World& GetWorld() { return world_; }
    HWND MainWindow() const { return main_; }
    HWND MdiClient() const { return mdiClient_; }

    // Makes a window of className (a class of the stand-in or of the system) under parent (0: top
    // level) with state as its ClientWindow (none: the default handling), at bounds (in its
    // parent's inside; none for the windows a person watching does not see), with a control
    // identifier.
    HWND Make(const char* className, const std::string& caption, HWND parent,
              std::unique_ptr<ClientWindow> state = nullptr, DWORD style = 0,
              const RECT& bounds = {}, int id = 0);
    // An "AOL Child" of the MDI client, in front of the others.
    HWND OpenMdiChild(const std::string& caption, std::unique_ptr<ClientWindow> state = nullptr,
                      const RECT& bounds = {});
    // Gives a window of the system's classes a state of the stand-in's, through its procedure.
    void Subclass(HWND window, std::unique_ptr<ClientWindow> state);
    // The state of a window of the stand-in, as T, or nullptr.
    template <typename T>
    T* StateOf(HWND window)
    {
        const auto it = states_.find(window);
        return it == states_.end() ? nullptr : dynamic_cast<T*>(it->second.get());
    }

    // Does what the user asked for as the world's misbehaviour allows: now, late, or never.
    void Answer(std::function<void()> action);
    // Runs action on a timer, that many seconds from now.
    void Later(double seconds, std::function<void()> action);
    // Whether controls of a window opened late still wait for their place.
    bool Building() const { return !toPlace_.empty(); }
    // Shows what changed in the world: the room, its lines and people, new conversations.
    void Refresh();

    // The windows the stand-in opens once only, by name (the chat room, an IM conversation by its
    // member, a modal): 0 when not open. A window noted here is forgotten when it is destroyed.
    HWND OpenedOnce(const std::string& name) const;
    void NoteOpenedOnce(const std::string& name, HWND window);

private:
    class MainFrame;

    // The procedure of every class the stand-in registers, and of the windows it subclasses: it
    // hands each message to the window's state (see client_window.h).
    static LRESULT WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void EndMessage();
    void Retire(HWND window);
    void OnTimer(UINT_PTR id);
    void RegisterClasses();
    void OpenWorldWindows();
    void ChatterOnce();
    bool BuildsLater(HWND parent) const;
    HWND Unplaced();
    void PlaceNextControl();

    World& world_;
    HWND main_ = nullptr;
    HWND mdiClient_ = nullptr;
    std::vector<HWND> topLevel_;  // every top-level window it made, open or not
    std::map<std::string, HWND> openedOnce_;
    std::map<HWND, std::unique_ptr<ClientWindow>> states_;
    std::vector<std::unique_ptr<ClientWindow>> retired_;
    std::map<UINT_PTR, std::function<void()>> timers_;
    HWND unplaced_ = nullptr;  // holds the controls not in their place yet, out of sight
    std::vector<std::pair<HWND, HWND>> toPlace_;  // each control and its place, in order made
    UINT_PTR nextTimer_;
    int depth_ = 0;
    bool started_ = false;
    size_t nextChatter_ = 0;
};

}  // namespace velkor::standin
