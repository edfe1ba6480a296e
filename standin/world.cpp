/*
 * Looks things up in a world held in plain vectors, and makes the entries that other calls need.
 * Lookups by name go through SameName and give nullptr for no match; the Ensure methods search the
 * same way first and append when nothing is found, so a spelling that differs in case or blanks
 * does not add a second entry. The current room is held as an index into rooms_. Pointers and
 * references given out point into the vectors, so a later append to the same vector can leave them
 * dangling.
 */
#include "standin/world.h"

#include <algorithm>
#include <utility>

namespace velkor::standin {
namespace {

// Searches depth first, so the earliest entry wins when two share an identifier. An entry with a
// submenu is not itself a command: its identifier is passed over and its submenu searched instead.
const Command* FindIn(const std::vector<PopupEntry>& entries, unsigned id)
{
    for (const PopupEntry& entry : entries) {
        if (entry.submenu.empty() && entry.command.id == id)
            return &entry.command;
        if (const Command* found = FindIn(entry.submenu, id))
            return found;
    }
    return nullptr;
}

// Gives ToolbarMenu something that outlives the call to return a reference to.
const std::vector<PopupEntry> kNoEntries;

}  // namespace

WindowShape Holding(std::string className, std::string caption,
                    const std::vector<std::string>& classes)
{
    WindowShape shape{std::move(className), std::move(caption), {}, {}};
    for (const std::string& child : classes)
        shape.children.push_back({child, "", {}, {}});
    return shape;
}

const Member* World::FindMember(std::string_view screenName) const
{
    const auto it = std::ranges::find_if(
        members_, [&](const Member& m) { return SameName(m.screenName, screenName); });
    return it == members_.end() ? nullptr : &*it;
}

Member& World::EnsureMember(std::string_view screenName)
{
    // A member made here is online, takes instant messages and has no profile; one already known
    // keeps its state.
    if (!FindMember(screenName))
        members_.push_back({std::string(screenName), true, true, std::nullopt});
    return const_cast<Member&>(*FindMember(screenName));
}

const Room* World::FindRoom(std::string_view name) const
{
    const auto it =
        std::ranges::find_if(rooms_, [&](const Room& r) { return SameName(r.name, name); });
    return it == rooms_.end() ? nullptr : &*it;
}

Room* World::FindRoomToChange(std::string_view name) { return const_cast<Room*>(FindRoom(name)); }

Room& World::EnsureRoom(std::string_view name, int capacity)
{
    if (Room* room = FindRoomToChange(name))
        return *room;
    rooms_.push_back({std::string(name), capacity, {}, {}});
    return rooms_.back();
}

// An index stays right when rooms_ grows and moves its elements, and when the whole World is
// copied; a pointer would not. No method removes a room, so the index stays in range.
const Room* World::CurrentRoom() const { return currentRoom_ ? &rooms_[*currentRoom_] : nullptr; }

void World::LeaveCurrentRoom()
{
    if (!currentRoom_)
        return;
    auto& people = rooms_[*currentRoom_].people;
    // Only the name goes. The room keeps its lines, which are there again if the user comes back.
    std::erase_if(people, [&](const std::string& name) { return SameName(name, screenName_); });
    currentRoom_.reset();
    Changed();
}

const std::vector<Mail>& World::MailIn(MailList list) const
{
    return mail_[static_cast<int>(list)];
}

const std::vector<PopupEntry>& World::ToolbarMenu(int icon) const
{
    // The test for 1 comes before the cast, which would turn a negative icon into a huge index.
    // Slot 0 is never given out.
    return icon >= 1 && static_cast<size_t>(icon) < toolbarMenus_.size()
               ? toolbarMenus_[static_cast<size_t>(icon)]
               : kNoEntries;
}

const Command* World::FindCommand(unsigned id) const
{
    // The menu bar is searched first, so its command wins over a toolbar entry with the same
    // identifier.
    for (const Menu& menu : menuBar_)
        if (const Command* found = FindIn(menu.items, id))
            return found;
    for (const auto& entries : toolbarMenus_)
        if (const Command* found = FindIn(entries, id))
            return found;
    return nullptr;
}

bool World::MailPreference(int box) const
{
    return box >= 1 && box <= kMailPreferenceBoxes && mailPreferences_[box - 1];
}

bool World::CanReceiveIms(std::string_view screenName) const
{
    const Member* member = FindMember(screenName);
    // An unknown name gives false, and so does the user's own.
    return member && member->online && member->acceptsIms &&
           !SameName(member->screenName, screenName_);
}

bool World::IsIgnored(std::string_view screenName) const
{
    return std::ranges::any_of(ignored_,
                               [&](const std::string& name) { return SameName(name, screenName); });
}

ImConversation& World::EnsureConversation(std::string_view with)
{
    const auto it = std::ranges::find_if(
        conversations_, [&](const ImConversation& c) { return SameName(c.with, with); });
    if (it != conversations_.end())
        return *it;
    conversations_.push_back({std::string(with), {}});
    return conversations_.back();
}

const ImConversation* World::FindConversation(std::string_view with) const
{
    const auto it = std::ranges::find_if(
        conversations_, [&](const ImConversation& c) { return SameName(c.with, with); });
    return it == conversations_.end() ? nullptr : &*it;
}

std::vector<std::string> World::LinesSaidBy(std::string_view screenName) const
{
    std::vector<std::string> lines;
    if (const Room* room = CurrentRoom())
        for (const ChatLine& line : room->lines)
            if (SameName(line.sender, screenName))
                lines.push_back(line.text);
    return lines;
}

}  // namespace velkor::standin
