// The profile and preferences area. "Get a Member's Profile": the screen name ("_AOL_Edit") and
// the request icon, which opens "Member Profile" (the profile in its "_AOL_View") or, for a member
// without one, the client's message box. "Preferences": the statics "General", "Mail", "Font" and
// "Marketing" and four icons, the third opening the top-level "_AOL_Modal" "Mail Preferences"
// (six check boxes kept in the world, and an icon that closes it), one at a time. "Parental
// Controls": an icon whose click opens the answer, a top-level "_AOL_Modal" whose static says
// whether parental controls can be set.
#include <memory>

#include "platform/user32.h"
#include "standin/areas.h"
#include "standin/controls.h"
#include "standin/standin.h"

namespace velkor::standin {
namespace {

constexpr const char* kPreferenceStatics[] = {"General", "Mail", "Font", "Marketing"};
constexpr int kPreferenceIcons = 4;
constexpr int kMailPreferencesIcon = 3;
constexpr char kNoProfile[] = "That member has not created a profile.";
constexpr char kCanSet[] = "Set Parental Controls";
constexpr char kCannotSet[] = "Parental Controls can only be set\r\nby the master screen name.";

void ShowProfile(StandIn& app, HWND nameBox)
{
    const auto* box = app.StateOf<TextBox>(nameBox);
    const Member* member = box ? app.GetWorld().FindMember(box->Text()) : nullptr;
    if (!member || !member->profile) {
        ShowMessageBox(app, kNoProfile);
        return;
    }
    const HWND window = app.OpenMdiChild("Member Profile");
    app.Make("_AOL_View", *member->profile, window, std::make_unique<TextBox>(app));
}

void OpenMailPreferences(StandIn& app)
{
    HWND& window = app.openOnce["Mail Preferences"];
    if (window)
        return;
    window = app.Make("_AOL_Modal", "Mail Preferences", nullptr,
                      std::make_unique<Frame>(app, DefaultHandling::Plain));
    for (int box = 1; box <= kMailPreferenceBoxes; ++box)
        app.Make("_AOL_Checkbox", "", window,
                 std::make_unique<CheckBox>(app, app.GetWorld().MailPreference(box),
                                            [&app, box](bool checked) {
                                                app.GetWorld().SetMailPreference(box, checked);
                                            }));
    const HWND modal = window;
    app.Make("_AOL_icon", "OK", modal,
             std::make_unique<Icon>(app, [modal] { DestroyWindow(modal); }));
}

void ShowParentalControlsAnswer(StandIn& app)
{
    HWND& window = app.openOnce["Parental Controls answer"];
    if (window)
        return;
    window = app.Make("_AOL_Modal", "America Online", nullptr,
                      std::make_unique<Frame>(app, DefaultHandling::Plain));
    app.Make("_AOL_Static", app.GetWorld().ParentalControlsOffered() ? kCanSet : kCannotSet,
             window);
}

}  // namespace

void OpenProfileRequest(StandIn& app)
{
    const HWND window = app.OpenMdiChild("Get a Member's Profile");
    const HWND name = app.Make("_AOL_Edit", "", window, std::make_unique<TextBox>(app));
    app.Make("_AOL_Icon", "OK", window, std::make_unique<Icon>(app, [&app, name] {
                 app.Answer([&app, name] { ShowProfile(app, name); });
             }));
}

void OpenPreferences(StandIn& app)
{
    const HWND window = app.OpenMdiChild("Preferences");
    for (const char* caption : kPreferenceStatics)
        app.Make("_AOL_Static", caption, window);
    for (int icon = 1; icon <= kPreferenceIcons; ++icon)
        app.Make("_AOL_Icon", "", window, std::make_unique<Icon>(app, [&app, icon] {
                     if (icon == kMailPreferencesIcon)
                         app.Answer([&app] { OpenMailPreferences(app); });
                 }));
}

void OpenParentalControls(StandIn& app)
{
    const HWND window = app.OpenMdiChild("Parental Controls");
    app.Make("_AOL_Icon", "", window, std::make_unique<Icon>(app, [&app] {
                 app.Answer([&app] { ShowParentalControlsAnswer(app); });
             }));
}

}  // namespace velkor::standin
