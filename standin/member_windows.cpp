// The members area: the member window a double click on a people-list entry opens, captioned with
// the member's screen name: the "Ignore Member" check box (it shows and sets whether the user
// ignores the member), the name ("_AOL_Static"), the member's glyph, and two icons (send an
// instant message, get the member's profile).
#include <memory>

#include "standin/areas.h"
#include "standin/controls.h"
#include "standin/standin.h"

namespace velkor::standin {

void OpenMemberWindow(StandIn& standIn, const std::string& screenName)
{
    const bool stays = standIn.GetWorld().Misbehaviours().memberWindowsStay;
    const HWND window =
        standIn.OpenMdiChild(screenName, std::make_unique<Frame>(standIn, DefaultHandling::MdiChild,
                                                                 [stays](HWND) { return !stays; }));
    standIn.Make("_AOL_Checkbox", "Ignore Member", window,
                 std::make_unique<CheckBox>(standIn, standIn.GetWorld().IsIgnored(screenName),
                                            [&standIn, screenName](bool checked) {
                                                standIn.GetWorld().SetIgnored(screenName, checked);
                                            }));
    standIn.Make("_AOL_Static", screenName, window);
    standIn.Make("_AOL_Glyph", "", window, std::make_unique<Icon>(standIn, [] {}));
    standIn.Make(
        "_AOL_Icon", "Send Message", window,
        std::make_unique<Icon>(standIn, [&standIn, screenName] {
            standIn.Answer([&standIn, screenName] { OpenSendInstantMessage(standIn, screenName); });
        }));
    standIn.Make("_AOL_Icon", "Get Info", window, std::make_unique<Icon>(standIn, [&standIn] {
                     standIn.Answer([&standIn] { OpenProfileRequest(standIn); });
                 }));
}

}  // namespace velkor::standin
