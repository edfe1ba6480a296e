/*
 * Builds window descriptions as plain values, from small to large: Control makes a leaf, Window
 * gives it children, and the other builders combine these into rooms, boxes and a whole client. No
 * window exists yet at this stage; an AolClient makes them from the finished layout.
 */
#include "sim/client_layout.h"

#include <algorithm>

#include "sim/reactions.h"

namespace velkor::sim {

ClientLayout Layout(std::string screenName, std::vector<WindowDescription> windows)
{
    ClientLayout layout;
    layout.screenName = std::move(screenName);
    layout.windows = std::move(windows);
    return layout;
}

WindowDescription Control(std::string className, std::string caption)
{
    WindowDescription description;
    description.className = std::move(className);
    description.caption = std::move(caption);
    return description;
}

WindowDescription Window(std::string className, std::string caption,
                         std::vector<WindowDescription> children)
{
    WindowDescription description = Control(std::move(className), std::move(caption));
    description.children = std::move(children);
    return description;
}

WindowDescription AolChild(std::string caption, std::vector<WindowDescription> children)
{
    return Window("AOL Child", std::move(caption), std::move(children));
}

// The name is copied into both fields; data can stay 0 because the record's address replaces it.
ListEntry Person(std::string screenName) { return {screenName, 0, screenName}; }

ListEntry Item(std::string text, LPARAM data) { return {std::move(text), data, std::nullopt}; }

std::vector<WindowDescription> ToolbarIcons(int count)
{
    // A negative count is raised to 0 first: cast directly, -1 would become a huge size_t.
    return std::vector<WindowDescription>(static_cast<size_t>(std::max(0, count)),
                                          Control("_AOL_Icon"));
}

WindowDescription MainWindow(std::vector<WindowDescription> mdiChildren,
                             std::vector<WindowDescription> toolbarIcons)
{
    std::vector<WindowDescription> toolbarControls = std::move(toolbarIcons);
    // Goes in after the icons, so with the default 12 icons the combo box is the 13th child.
    toolbarControls.push_back(Window("_AOL_Combobox", "", {Control("Edit")}));
    return Window(
        "AOL Frame25", "America Online",
        {Window("AOL Toolbar", "", {Window("_AOL_Toolbar", "", std::move(toolbarControls))}),
         Window("MDIClient", "", std::move(mdiChildren))});
}

WindowDescription ChatRoom(std::string roomName, const std::vector<std::string>& people)
{
    WindowDescription input = Control("RICHCNTL");
    // Only this second text box reacts to Enter; the transcript, listed before it, gets no
    // reaction.
    input.onEnter = SendChatLine();
    WindowDescription peopleList = Control("_AOL_Listbox");
    for (const std::string& name : people)
        peopleList.items.push_back(Person(name));
    return AolChild(std::move(roomName),
                    {Control("RICHCNTL"), input, peopleList, Control("_AOL_Icon"),
                     Control("_AOL_Icon"), Control("_AOL_Static", "people here"),
                     Window("_AOL_Combobox", "", {Control("Edit")}), Control("_AOL_FontCombo")});
}

WindowDescription WelcomeWindow(const std::string& screenName)
{
    // Has an icon and a static but no text box or list, so AolClient::ChatRoom does not take it
    // for a room.
    return AolChild("Welcome, " + screenName + "!", {Control("_AOL_Icon"), Control("_AOL_Static")});
}

WindowDescription MessageBox(std::string text, const std::vector<std::string>& buttons)
{
    WindowDescription box = Control("#32770", "America Online");
    for (const std::string& caption : buttons) {
        WindowDescription button = Control("Button", caption);
        button.onPress = CloseOwner();
        box.children.push_back(std::move(button));
    }
    // The captionless static comes before the one with the text, so a search for the first
    // "Static" finds no message.
    box.children.push_back(Control("Static"));
    box.children.push_back(Control("Static", std::move(text)));
    return box;
}

ClientLayout SignedOnClient(const std::string& screenName, std::string roomName,
                            std::vector<std::string> people)
{
    // The user joins at the end of the list: the defaults give Guest1, Guest2, then screenName. A
    // name already in people would be listed twice.
    people.push_back(screenName);
    return Layout(screenName,
                  {MainWindow({WelcomeWindow(screenName), ChatRoom(std::move(roomName), people)})});
}

}  // namespace velkor::sim
