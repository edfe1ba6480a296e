// The profile and preferences area. "Get a Member's Profile": the screen name ("_AOL_Edit") and
// the request icon, which opens "Member Profile" (the profile in its "_AOL_View") or, for a member
// without one, the client's message box. "Preferences": the statics "General", "Mail", "Font" and
// "Marketing" and four icons, the third opening the top-level "_AOL_Modal" "Mail Preferences"
// (six check boxes kept in the world, and an icon that closes it), one at a time. "Parental
// Controls": an icon whose click opens the answer, a top-level "_AOL_Modal" whose static says
// whether parental controls can be set (the world's answer text). A slow client opens each modal
// once however often its icon is clicked before it shows.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/user32.h"
#include "standin/areas.h"
#include "standin/controls.h"
#include "standin/standin.h"

namespace velkor::standin {
namespace {

constexpr const char* kPreferenceStatics[] = {"General", "Mail", "Font", "Marketing"};
constexpr int kPreferenceIcons = 4;
constexpr int kMailPreferencesIcon = 3;
constexpr char kMailPreferences[] = "Mail Preferences";
constexpr char kParentalControlsAnswer[] = "Parental Controls answer";  // by this name in openOnce
constexpr char kNoProfile[] = "That member has not created a profile.";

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
    HWND& window = app.openOnce[kMailPreferences];
    if (window)
        return;
    window = app.Make("_AOL_Modal", kMailPreferences, nullptr,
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
    HWND& window = app.openOnce[kParentalControlsAnswer];
    if (window)
        return;
    window = app.Make("_AOL_Modal", "America Online", nullptr,
                      std::make_unique<Frame>(app, DefaultHandling::Plain));
    app.Make("_AOL_Static", app.GetWorld().ParentalControlsAnswer(), window);
}

// What a press on an icon that opens a modal (kept in openOnce by name) does: asks for it, unless
// it is open, or asked for and not open yet.
std::function<void()> OpensOneAtATime(StandIn& app, std::string modal, void (*open)(StandIn&))
{
    auto asked = std::make_shared<bool>(false);
    return [&app, modal = std::move(modal), open, asked] {
        const auto shown = app.openOnce.find(modal);
        if ((shown != app.openOnce.end() && shown->second) || *asked)
            return;
        *asked = true;
        app.Answer([&app, open, asked] {
            *asked = false;
            open(app);
        });
    };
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
        app.Make("_AOL_Icon", "", window,
                 std::make_unique<Icon>(
                     app, icon == kMailPreferencesIcon
                              ? OpensOneAtATime(app, kMailPreferences, OpenMailPreferences)
                              : std::function<void()>()));
}

void OpenParentalControls(StandIn& app)
{
    const HWND window = app.OpenMdiChild("Parental Controls");
    app.Make("_AOL_Icon", "", window,
             std::make_unique<Icon>(
                 app, OpensOneAtATime(app, kParentalControlsAnswer, ShowParentalControlsAnswer)));
}

}  // namespace velkor::standin
