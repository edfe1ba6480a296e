// The members area: the member window a double click on a people-list entry opens, captioned with
// the member's screen name: the "Ignore Member" check box (it shows and sets whether the user
// ignores the member), the name ("_AOL_Static"), the member's glyph, and two icons (send an
// instant message, get the member's profile).
#include <memory>

#include "standin/areas.h"
#include "standin/controls.h"
#include "standin/standin.h"

namespace velkor::standin {

void OpenMemberWindow(StandIn& app, const std::string& screenName)
{
    const HWND window = app.OpenMdiChild(screenName);
    app.Make("_AOL_Checkbox", "Ignore Member", window,
             std::make_unique<CheckBox>(app, app.GetWorld().IsIgnored(screenName),
                                        [&app, screenName](bool checked) {
                                            app.GetWorld().SetIgnored(screenName, checked);
                                        }));
    app.Make("_AOL_Static", screenName, window);
    app.Make("_AOL_Glyph", "", window, std::make_unique<Icon>(app, [] {}));
    app.Make("_AOL_Icon", "Send Message", window, std::make_unique<Icon>(app, [&app, screenName] {
                 app.Answer([&app, screenName] { OpenSendInstantMessage(app, screenName); });
             }));
    app.Make("_AOL_Icon", "Get Info", window, std::make_unique<Icon>(app, [&app] {
                 app.Answer([&app] { OpenProfileRequest(app); });
             }));
}

}  // namespace velkor::standin
