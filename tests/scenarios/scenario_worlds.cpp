#include "tests/scenarios/scenario_worlds.h"

#include <functional>
#include <utility>

namespace velkor::test {
namespace {

using standin::World;

// A window of className holding one control of each of the classes.
standin::WindowShape Holding(std::string className, std::string caption,
                             const std::vector<std::string>& classes)
{
    standin::WindowShape shape{std::move(className), std::move(caption), {}, {}};
    for (const std::string& child : classes)
        shape.children.push_back({child, "", {}, {}});
    return shape;
}

World TownSquare()
{
    return World().SignedOnAs("Velkor").InRoom("Town Square", {"Guest1", "Guest2"});
}

struct NamedWorld {
    std::string_view name;
    std::function<World()> make;
};

const NamedWorld kWorlds[] = {
    // Signed on as "Velkor" in "Town Square" with two guests.
    {"town-square", TownSquare},
    // Before the room, in the MDI client's order: a window lacking a class of a room's, then one
    // holding all four (their class names in other letter cases).
    {"almost-and-lobby",
     [] {
         return TownSquare()
             .WithWindow(Holding("AOL Child", "Almost", {"RICHCNTL", "_AOL_Listbox", "_AOL_Icon"}))
             .WithWindow(Holding("AOL Child", "Lobby",
                                 {"_AOL_Static", "_aol_icon", "_AOL_Listbox", "richcntl"}));
     }},
    // A newer main window that holds its room without an MDI client.
    {"newer-frame",
     [] {
         return World().SignedOnAs("Velkor").WithWindow(
             {"AOL Frame25",
              "America Online",
              {Holding("AOL Child", "Lobby",
                       {"RICHCNTL", "_AOL_Listbox", "_AOL_Icon", "_AOL_Static"})},
              {}});
     }},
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
             {"AOL Child",
              "Prefs",
              {{"_AOL_Icon", "", {}, {}}, {"_AOL_Checkbox", "", {}, {}}},
              {}});
     }},
    // People records that point where the client has no memory.
    {"records-anywhere", [] { return TownSquare().WithRecordsPointingAnywhere(); }},
    // A full room beside the user's, and a toolbar icon (the third) with a popup menu.
    {"full-room",
     [] {
         return World()
             .SignedOnAs("Velkor")
             .InRoom("Town Square", {"Guest1"})
             .WithRoom("Full Room", {"Guest2", "Guest3"}, 2)
             .WithToolbarMenu(3, {{{"Keyword", 4101, standin::Opens::Nothing}, {}},
                                  {{"Preferences", 4102, standin::Opens::Preferences}, {}}});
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
