#include "tests/scenarios/scenario_worlds.h"

#include <functional>
#include <utility>

namespace velkor::test {
namespace {

using standin::World;

struct NamedWorld {
    std::string_view name;
    std::function<World()> make;
};

const NamedWorld kWorlds[] = {
    // Signed on as "Velkor" in "Town Square" with two guests.
    {"town-square",
     [] { return World().SignedOnAs("Velkor").InRoom("Town Square", {"Guest1", "Guest2"}); }},
    // A window of lists and a view, with texts beyond ASCII.
    {"lists",
     [] {
         return World().SignedOnAs("Velkor").WithWindow({"AOL Child",
                                                          "Lists \xB7 1",
                                                          {{"_AOL_Listbox", "", {}, {"abc", "def"}},
                                                           {"_AOL_Tree", "", {}, {}},
                                                           {"_AOL_View", "profile \x85", {}, {}}},
                                                          {}});
     }},
    // A profile: a view that keeps its content, a static whose text is its caption.
    {"profile",
     [] {
         return World().SignedOnAs("Velkor").WithWindow(
             {"AOL Child",
              "Profile",
              {{"_AOL_View", "the profile", {}, {}}, {"_AOL_Static", "label", {}, {}}},
              {}});
     }},
    // A "Prefs" window with an icon (the world notes its presses) and a check box.
    {"prefs",
     [] {
         return World().SignedOnAs("Velkor").WithWindow(
             {"AOL Child", "Prefs", {{"_AOL_Icon", "", {}, {}}, {"_AOL_Checkbox", "", {}, {}}}, {}});
     }},
};

}  // namespace

std::optional<standin::World> ScenarioWorld(std::string_view name)
{
    for (const NamedWorld& world : kWorlds)
        if (world.name == name)
            return world.make();
    return std::nullopt;
}

}  // namespace velkor::test
