// The profile and preferences area. "Get a Member's Profile": the screen name ("_AOL_Edit") and
// the request icon, which opens "Member Profile" (the profile in its "_AOL_View") or, for a member
// without one, the client's message box. "Preferences": the statics "General", "Mail", "Font" and
// "Marketing" and four icons, the third opening the top-level "_AOL_Modal" "Mail Preferences"
// (six check boxes kept in the world, and an icon that closes it), one at a time. "Parental
// Controls": an icon whose click opens the answer, a top-level "_AOL_Modal" whose static says
// whether parental controls can be set (the world's answer text). A slow client opens each modal
// once however often its icon is clicked before it shows. In a world of modal dialogs the click
// opens the modal (or the profile's message box) at once and runs its modal loop, so that the click
// is answered only when the box has closed.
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
// By this name among the windows opened once.
constexpr char kParentalControlsAnswer[] = "Parental Controls answer";
constexpr char kNoProfile[] = "That member has not created a profile.";

bool OpensModalDialogs(StandIn& standIn)
{
    return standIn.GetWorld().Misbehaviours().opensModalDialogs;
}

// The profile, or the message box saying there is none (returned; 0 for a profile).
HWND ShowProfile(StandIn& standIn, HWND nameBox)
{
    const auto* box = standIn.StateOf<TextBox>(nameBox);
    const Member* member = box ? standIn.GetWorld().FindMember(box->Text()) : nullptr;
    if (!member || !member->profile)
        return ShowMessageBox(standIn, kNoProfile);
    const HWND window = standIn.OpenMdiChild("Member Profile");
    standIn.Make("_AOL_View", *member->profile, window, std::make_unique<TextBox>(standIn));
    return nullptr;
}

void OpenMailPreferences(StandIn& standIn)
{
    if (standIn.OpenedOnce(kMailPreferences))
        return;
    const HWND window = standIn.Make("_AOL_Modal", kMailPreferences, nullptr,
                                     std::make_unique<Frame>(standIn, DefaultHandling::Plain));
    standIn.NoteOpenedOnce(kMailPreferences, window);
    for (int box = 1; box <= kMailPreferenceBoxes; ++box)
        standIn.Make("_AOL_Checkbox", "", window,
                     std::make_unique<CheckBox>(standIn, standIn.GetWorld().MailPreference(box),
                                                [&standIn, box](bool checked) {
                                                    standIn.GetWorld().SetMailPreference(box,
                                                                                         checked);
                                                }));
    const HWND modal = window;
    standIn.Make("_AOL_icon", "OK", modal,
                 std::make_unique<Icon>(standIn, [modal] { DestroyWindow(modal); }));
}

void ShowParentalControlsAnswer(StandIn& standIn)
{
    if (standIn.OpenedOnce(kParentalControlsAnswer))
        return;
    const HWND window = standIn.Make("_AOL_Modal", "America Online", nullptr,
                                     std::make_unique<Frame>(standIn, DefaultHandling::Plain));
    standIn.NoteOpenedOnce(kParentalControlsAnswer, window);
    standIn.Make("_AOL_Static", standIn.GetWorld().ParentalControlsAnswer(), window);
}

// What a press on an icon that opens a modal (opened once, by name) does: asks for it, unless
// it is open, or asked for and not open yet.
std::function<void()> OpensOneAtATime(StandIn& standIn, std::string modal, void (*open)(StandIn&))
{
    auto asked = std::make_shared<bool>(false);
    return [&standIn, modal = std::move(modal), open, asked] {
        if (standIn.OpenedOnce(modal) || *asked)
            return;
        if (OpensModalDialogs(standIn)) {
            open(standIn);
            RunModalLoop(standIn.OpenedOnce(modal));
            return;
        }
        *asked = true;
        standIn.Answer([&standIn, open, asked] {
            *asked = false;
            open(standIn);
        });
    };
}

}  // namespace

void OpenProfileRequest(StandIn& standIn)
{
    const HWND window = standIn.OpenMdiChild("Get a Member's Profile");
    const HWND name = standIn.Make("_AOL_Edit", "", window, std::make_unique<TextBox>(standIn));
    standIn.Make("_AOL_Icon", "OK", window, std::make_unique<Icon>(standIn, [&standIn, name] {
                     if (OpensModalDialogs(standIn)) {
                         if (const HWND box = ShowProfile(standIn, name))
                             RunModalLoop(box);
                         return;
                     }
                     standIn.Answer([&standIn, name] { ShowProfile(standIn, name); });
                 }));
}

void OpenPreferences(StandIn& standIn)
{
    const HWND window = standIn.OpenMdiChild("Preferences");
    for (const char* caption : kPreferenceStatics)
        standIn.Make("_AOL_Static", caption, window);
    for (int icon = 1; icon <= kPreferenceIcons; ++icon)
        standIn.Make(
            "_AOL_Icon", "", window,
            std::make_unique<Icon>(
                standIn, icon == kMailPreferencesIcon
                             ? OpensOneAtATime(standIn, kMailPreferences, OpenMailPreferences)
                             : std::function<void()>()));
}

void OpenParentalControls(StandIn& standIn)
{
    const HWND window = standIn.OpenMdiChild("Parental Controls");
    standIn.Make("_AOL_Icon", "", window,
                 std::make_unique<Icon>(standIn, OpensOneAtATime(standIn, kParentalControlsAnswer,
                                                                 ShowParentalControlsAnswer)));
}

}  // namespace velkor::standin
