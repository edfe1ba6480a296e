// The simulated chat client: a process of the simulated window system whose windows are made from
// a ClientLayout, written the way a Win32 program is: one window procedure per class, windows made
// with CreateWindowExA under their parent.
//
// Classes and what their controls answer (class names in any letter case):
//   "AOL Frame25"                      the main window; WM_COMMAND runs a menu command
//   "RICHCNTL", "_AOL_Edit", "Edit", "_AOL_View"
//                                      text boxes: they keep their content themselves (the
//                                      description's caption at first) and have no caption;
//                                      WM_SETTEXT, WM_GETTEXT, WM_GETTEXTLENGTH act on the content;
//                                      WM_CHAR appends a character, 8 takes one off, 13 is Enter
//   "MDIClient"                        the window system's own: MDI children come newest first
//   "_AOL_Listbox", "_AOL_Tree"        lists: LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT, LB_SETCURSEL,
//                                      LB_GETCURSEL, LB_GETITEMDATA, LB_DELETESTRING; a double
//                                      click or VK_RETURN opens the selected item
//   "_AOL_Checkbox"                    BM_GETCHECK, BM_SETCHECK (any nonzero state checks it); a
//                                      click or a space press toggles it
//   "_AOL_Icon", "_AOL_Glyph", "Button" a click (button down, then up) or a space press (key down,
//                                      then up) presses it
//   "#32768"                           popup menus, driven by keys (see reactions.h)
//   any other class ("_AOL_Static", "Static" among them)
//                                      a plain window: its caption is its text, WM_CLOSE closes it
//
// Top-level windows and MDI children are made last to first, so that they come in the order of
// their descriptions in the window system's walks.
//
// The client moves only when the window system gives it a turn (see backend.h); SetLatency makes
// it answer posted messages and do its later work that many seconds late.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/text.h"
#include "sim/client_layout.h"
#include "sim/window_system.h"

namespace velkor::sim {

class AolClient {
public:
    AolClient(WindowSystem& windows, ClientLayout layout);
    ~AolClient();  // the process ends: its windows close
    AolClient(const AolClient&) = delete;
    AolClient& operator=(const AolClient&) = delete;

    WindowSystem& Windows() { return windows_; }
    DWORD Process() const { return process_; }
    const std::string& ScreenName() const { return layout_.screenName; }
    void SetLatency(double seconds);

    HWND MainWindow() const;  // "AOL Frame25", or 0
    HWND MdiClient() const;   // its "MDIClient", or 0

    // Makes the window of description with all its children under parent (0: top level).
    HWND Open(const WindowSpec& description, HWND parent);
    // Runs action on a later turn of the client.
    void Later(std::function<void()> action);
    // What the menu command id does, as WM_COMMAND to the main window; nothing for an unknown id.
    void RunCommand(UINT id);
    // Shows a visible popup menu ("#32768", top level) of entries now.
    HWND ShowPopupMenu(const std::vector<MenuEntry>& entries);

    // The open chat room: the first "AOL Child" of the MDI client holding a "RICHCNTL" (its
    // transcript), an "_AOL_Listbox", an "_AOL_Icon" and an "_AOL_Static"; 0 when none is open.
    HWND ChatRoom() const;
    // The lines of the open room's transcript.
    std::vector<Text> ChatLines() const;
    // Grows by one with every line that reaches a room; a viewer redraws when it changed.
    std::uint64_t TranscriptVersion() const { return transcriptVersion_; }
    // sender says line in room (the open room when not given); the user's own lines come from the
    // room's input box.
    void AppendChatLine(const std::string& sender, const std::string& line);
    void AppendChatLine(HWND room, const std::string& sender, const std::string& line);

    // The state of the client's controls: a text box's content, any other window's caption.
    std::string TextOf(HWND window) const;
    void SetTextOf(HWND window, std::string text);
    bool IsChecked(HWND checkBox) const;
    int Selection(HWND list) const;  // -1 for none
    std::vector<std::string> ItemTexts(HWND list) const;

private:
    enum class Kind { Plain, Frame, TextBox, List, CheckBox, Button, PopupMenu, System };
    struct ListItem {
        std::string text;
        LPARAM data = 0;
    };
    struct MenuLevel {
        HMENU menu;
        int highlighted;
    };
    struct ControlState {
        std::string content;  // text boxes
        std::vector<ListItem> items;
        int selection = -1;
        bool checked = false;
        bool armed = false;  // a button down or a space key down was seen
        Reaction onEnter;
        Reaction onPress;
        std::vector<MenuLevel> menuPath;  // popup menus: the open menu and the submenus above it
    };

    static Kind KindOf(const std::string& className);
    void EnsureClass(const std::string& className);
    WindowProc ProcFor(Kind kind);
    const ControlState* ControlOf(HWND window) const;
    ControlState* ControlOf(HWND window);
    LPARAM WritePeopleRecord(const std::string& name);
    void React(HWND window, Reaction ControlState::*which);

    LRESULT FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT TextBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT ListProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT CheckBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT PopupMenuProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // Presses a button on the release of a press begun on it; true when pressed.
    bool Release(HWND window);
    void MovePopup(HWND window, WPARAM key);

    WindowSystem& windows_;
    ClientLayout layout_;
    DWORD process_;
    std::map<HWND, ControlState> controls_;
    std::uint64_t transcriptVersion_ = 0;
};

}  // namespace velkor::sim
