// The simulated chat client described as data: its window tree, its menu bar and what its
// controls do when used. A test states the windows it needs in a few lines and starts an
// AolClient from them:
//
//     ClientLayout layout = Layout("Velkor", {MainWindow({
//         AolChild("News", {Control("_AOL_Icon")}),
//         ChatRoom("Town Square", {"Guest1", "Velkor"})})});
//     AolClient client(backend.Windows(), layout);
//
// Texts are bytes of the ANSI code page, as the client keeps them. What a control does depends on
// its class (see aol_client.h); what happens when it is used is its Reaction.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/win_types.h"
#include "sim/menu_table.h"

namespace velkor::sim {

class AolClient;

// What the client does when a control is used, given the client and the control's window.
using Reaction = std::function<void(AolClient& client, HWND control)>;

// An item of a list control. With recordName set the client writes a people-list record holding
// that name into its memory and makes the record's address the item data.
struct ListEntry {
    std::string text;
    LPARAM data = 0;
    std::optional<std::string> recordName;
};

struct WindowDescription {
    std::string className;
    std::string caption;
    std::vector<WindowDescription> children;
    std::vector<ListEntry> items;  // list controls
    bool checked = false;          // check boxes
    bool visible = true;
    Reaction onEnter;  // a text box got Enter (WM_CHAR 13); a list's selected item was opened
    Reaction onPress;  // a button was clicked or pressed with space; a check box was clicked
};

struct ClientLayout {
    std::string screenName;
    std::vector<WindowDescription> windows;  // top-level, in order; the first is the main window
    std::vector<MenuEntry> menuBar;          // the main window's menu bar
    std::map<UINT, Reaction> commands;  // what a menu command (WM_COMMAND to the main window) does
};

// A client signed on as screenName with these top-level windows, no menu bar and no commands.
ClientLayout Layout(std::string screenName, std::vector<WindowDescription> windows);

WindowDescription Control(std::string className, std::string caption = {});
WindowDescription Window(std::string className, std::string caption,
                         std::vector<WindowDescription> children);
WindowDescription AolChild(std::string caption, std::vector<WindowDescription> children);
ListEntry Person(std::string screenName);
ListEntry Item(std::string text, LPARAM data = 0);

// count plain "_AOL_Icon" buttons.
std::vector<WindowDescription> ToolbarIcons(int count);

// "AOL Frame25" holding "AOL Toolbar" > "_AOL_Toolbar" (the icons, then "_AOL_Combobox" > "Edit",
// the keyword box) and "MDIClient" holding mdiChildren.
WindowDescription MainWindow(std::vector<WindowDescription> mdiChildren,
                             std::vector<WindowDescription> toolbarIcons = ToolbarIcons(12));

// An "AOL Child" captioned roomName: the transcript ("RICHCNTL"), the input box (a second
// "RICHCNTL" that sends its line on Enter), the people list ("_AOL_Listbox" with a record per
// person), icons and a static.
WindowDescription ChatRoom(std::string roomName, const std::vector<std::string>& people);

// The "AOL Child" captioned "Welcome, " + screenName + "!".
WindowDescription WelcomeWindow(const std::string& screenName);

// The client's message box: "#32770" captioned "America Online" with a "Button" per button (each
// closes the box), an icon "Static" and a "Static" holding text.
WindowDescription MessageBox(std::string text, const std::vector<std::string>& buttons = {"OK"});

// The default client: signed on as screenName, with the Welcome window and one chat room open
// that holds the people and the user.
ClientLayout SignedOnClient(const std::string& screenName, std::string roomName = "Town Square",
                            std::vector<std::string> people = {"Guest1", "Guest2"});

}  // namespace velkor::sim
