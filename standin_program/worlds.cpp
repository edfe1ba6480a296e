#include "standin_program/worlds.h"

#include <utility>

namespace velkor::standin {
namespace {

World TownSquare()
{
    return World().SignedOnAs("Velkor").InRoom("Town Square", {"Guest1", "Guest2"});
}

struct NamedMaker {
    std::string_view name;
    World (*make)();
};

// Constant: the tests' worlds made before main may name these.
constexpr NamedMaker kWorlds[] = {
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
             .WithToolbarMenu(3, {{{"Keyword", 4101, Opens::Nothing}, {}},
                                  {{"Preferences", 4102, Opens::Preferences}, {}}});
     }},
    // Three mails on the mailbox's first page.
    {"mail",
     [] {
         return TownSquare().WithMail(MailList::Page1,
                                      {{"5/1/99", "Guest1", "first", "one"},
                                       {"5/2/99", "Guest1", "\xB7 second \xB7", "two"},
                                       {"5/3/99", "Guest2", "third", "three"}});
     }},
    // A member who is not online.
    {"member-away", [] { return TownSquare().WithMember("Away", MemberIs::Offline); }},
    // A member with a profile and one without; mail preferences; parental controls offered.
    {"member-settings",
     [] {
         return TownSquare()
             .WithMember("Guest1", MemberIs::Online, "Likes chat\r\nand tea")
             .WithMember("Guest2", MemberIs::Online)
             .WithMailPreferences({true, false, true, true, true, true})
             .WithParentalControls(true);
     }},
};

// What a suffix of a world's name does to the world.
struct Option {
    std::string_view suffix;
    World& (World::*apply)();
};
constexpr Option kOptions[] = {
    {kHalfBuilt, &World::BuildingWindowsControlByControl},
    {kModal, &World::OpeningModalDialogs},
};

}  // namespace

std::optional<World> NamedWorld(std::string_view name)
{
    const Option* option = nullptr;
    for (const Option& candidate : kOptions)
        if (name.ends_with(candidate.suffix))
            option = &candidate;
    if (option)
        name.remove_suffix(option->suffix.size());
    for (const NamedMaker& world : kWorlds)
        if (world.name == name) {
            World made = world.make();
            return option ? (made.*option->apply)() : made;
        }
    return std::nullopt;
}

std::vector<std::string_view> WorldNames()
{
    std::vector<std::string_view> names;
    for (const NamedMaker& world : kWorlds)
        names.push_back(world.name);
    return names;
}

}  // namespace velkor::standin
