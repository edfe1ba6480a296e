// The keywords and menus area: the toolbar ("AOL Toolbar" > "_AOL_Toolbar": twelve "_AOL_Icon",
// then the keyword box, an "Edit" in an "_AOL_Combobox"), the menu bar, the popup menus of the
// toolbar's icons (the world's data), and the commands they run.
#include <map>
#include <memory>

#include "platform/user32.h"
#include "platform/win_constants.h"
#include "standin/areas.h"
#include "standin/controls.h"
#include "standin/standin.h"

namespace velkor::standin {
namespace {

constexpr int kToolbarIcons = 12;
// Icon numbers count from 1, as the loop in MakeToolbar hands them out.
constexpr int kWriteMailIcon = 2;
constexpr char kRoomFull[] = "The room you requested is full.";

// Builds a menu from its entries, calling itself for each submenu. An entry with a submenu passes
// the new menu's handle where a plain entry passes its command id, so its own id is not used.
// Destroying the outer menu destroys the attached ones with it.
HMENU MakePopup(const std::vector<PopupEntry>& entries)
{
    const HMENU menu = CreatePopupMenu();
    for (const PopupEntry& entry : entries) {
        if (entry.submenu.empty())
            AppendMenuA(menu, MF_STRING, entry.command.id, entry.command.text.c_str());
        else
            AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(MakePopup(entry.submenu)),
                        entry.command.text.c_str());
    }
    return menu;
}

// The "_AOL_Toolbar": what its icons do, and their popup menus, made once each.
class Toolbar : public ClientWindow {
public:
    using ClientWindow::ClientWindow;

    // Called by the toolbar's icons with their number. The Write Mail icon is settled before the
    // world's menus are looked at; another icon without entries does nothing. The second lambda
    // holds this and a reference to the entries, so both must still exist when Answer runs it.
    void Pressed(int icon)
    {
        StandIn& standIn = GetStandIn();
        if (icon == kWriteMailIcon) {
            standIn.Answer([&standIn] { OpenWriteMail(standIn); });
            return;
        }
        const auto& entries = standIn.GetWorld().ToolbarMenu(icon);
        if (entries.empty())
            return;
        standIn.Answer([this, icon, &entries] {
            // The map adds a null handle at an icon's first press, which is then filled through
            // the reference. Later presses reuse that menu, so entries changed after the first
            // press do not show in it.
            HMENU& popup = popups_[icon];
            if (!popup)
                popup = MakePopup(entries);
            POINT pointer{};
            GetCursorPos(&pointer);
            // Recorded before the menu is shown, because TrackPopupMenu returns only once the menu
            // has closed.
            GetStandIn().GetWorld().Record().NotePopupOpened({icon, pointer.x, pointer.y});
            // Without TPM_RETURNCMD the chosen entry's id goes to the main window as a WM_COMMAND.
            TrackPopupMenu(popup, TPM_LEFTALIGN, 0, 0, 0, GetStandIn().MainWindow(), nullptr);
        });
    }

private:
    // One menu handle per icon number, filled when first needed.
    std::map<int, HMENU> popups_;
};

// The keyword box: the system's "Edit", of which the stand-in takes Enter.
class KeywordBox : public ClientWindow {
public:
    explicit KeywordBox(StandIn& standIn) : ClientWindow(standIn, DefaultHandling::Subclassed) {}

    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Only the Enter character is taken; other keys, and the text itself, stay with the
        // system's control.
        if (message != WM_CHAR || wParam != '\r')
            return Default(window, message, wParam, lParam);
        // Asks for the length plus one for the NUL: a keyword of 3 characters needs 4 bytes, and
        // the resize then drops the extra one.
        std::string keyword(static_cast<size_t>(Default(window, WM_GETTEXTLENGTH, 0, 0)) + 1, '\0');
        keyword.resize(static_cast<size_t>(
            Default(window, WM_GETTEXT, keyword.size(), reinterpret_cast<LPARAM>(keyword.data()))));
        // The lambda holds its own copy of the keyword, so typing that follows cannot change where
        // it goes.
        GetStandIn().Answer([&standIn = GetStandIn(), keyword] { GoKeyword(standIn, keyword); });
        return 0;
    }
};

}  // namespace

void MakeToolbar(StandIn& standIn, HWND mainWindow, const RECT& bounds)
{
    auto state = std::make_unique<Toolbar>(standIn);
    // Taken before state is moved away. The move hands over the pointer and leaves the object in
    // place, so the icons' lambdas can use this reference for as long as the bar's state lives.
    Toolbar& toolbar = *state;
    const HWND bar = standIn.Make("_AOL_Toolbar", "",
                                  standIn.Make("AOL Toolbar", "", mainWindow, nullptr, 0, bounds),
                                  std::move(state));
    for (int icon = 1; icon <= kToolbarIcons; ++icon)
        standIn.Make("_AOL_Icon", "", bar,
                     std::make_unique<Icon>(standIn, [&toolbar, icon] { toolbar.Pressed(icon); }));
    // Scrolling sideways, as a combo box's edit does: a text wider than the box still takes
    // typed characters.
    standIn.Subclass(
        standIn.Make("Edit", "", standIn.Make("_AOL_Combobox", "", bar), nullptr, ES_AUTOHSCROLL),
        std::make_unique<KeywordBox>(standIn));
}

// Each top-level menu becomes a popup on the bar, so ids come only from the entries inside.
HMENU MakeMenuBar(const std::vector<Menu>& menus)
{
    const HMENU bar = CreateMenu();
    for (const Menu& menu : menus)
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(MakePopup(menu.items)),
                    menu.text.c_str());
    return bar;
}

void RunCommand(StandIn& standIn, unsigned id)
{
    World& world = standIn.GetWorld();
    // The world runs the command before it is looked up, so an id that FindCommand does not know
    // still reaches the world and merely opens no window.
    world.RunCommand(id);
    const Command* command = world.FindCommand(id);
    if (!command)
        return;
    // Copies opens out of the command, so the lambda does not depend on the pointer later.
    standIn.Answer([&standIn, opens = command->opens] { Open(standIn, opens); });
}

void GoKeyword(StandIn& standIn, const std::string& keyword)
{
    // The world decides what the keyword means and has already acted when the result comes back;
    // the cases only show the outcome.
    const KeywordResult result = standIn.GetWorld().GoKeyword(keyword);
    switch (result.kind) {
    case KeywordResult::EnteredRoom:
        standIn.Refresh();
        break;
    case KeywordResult::RoomFull:
        ShowMessageBox(standIn, kRoomFull);
        break;
    case KeywordResult::SendInstantMessage:
        OpenSendInstantMessage(standIn, result.name);
        break;
    case KeywordResult::ParentalControls:
        OpenParentalControls(standIn);
        break;
    // A plain visit changes nothing on the screen.
    case KeywordResult::Visited:
        break;
    }
}

void Open(StandIn& standIn, Opens window)
{
    // There is no default case, so a compiler can warn when a new value of Opens is not handled.
    switch (window) {
    case Opens::WriteMail:
        OpenWriteMail(standIn);
        break;
    case Opens::Mailbox:
        OpenMailbox(standIn);
        break;
    case Opens::SavedMail:
        OpenSavedMail(standIn);
        break;
    case Opens::Preferences:
        OpenPreferences(standIn);
        break;
    case Opens::ProfileRequest:
        OpenProfileRequest(standIn);
        break;
    case Opens::ParentalControls:
        OpenParentalControls(standIn);
        break;
    case Opens::Nothing:
        break;
    }
}

}  // namespace velkor::standin
