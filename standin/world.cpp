#include "standin/world.h"

#include <algorithm>
#include <utility>

namespace velkor::standin {
namespace {

constexpr std::string_view kRoomLink = "aol://2719:";
constexpr std::string_view kRoomLinkKind = "-2-";
constexpr std::string_view kImLink = "aol://9293:";
constexpr std::string_view kParentalControlsLink = "aol://4344:1580.prntcon.12263709.564517913";
constexpr std::string_view kImOn = "$IM_ON";
constexpr std::string_view kImOff = "$IM_OFF";
constexpr std::string_view kNameAfterCommand = ", ";

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Folded(std::string_view name)
{
    std::string out;
    for (char c : name)
        if (c != ' ')
            out += LowerAscii(c);
    return out;
}

bool StartsWithFolded(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
}

std::string_view Trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The room of a room link "aol://2719:" + digits + "-2-" + room, or nullopt.
std::optional<std::string_view> RoomOfLink(std::string_view keyword)
{
    if (!StartsWithFolded(keyword, kRoomLink))
        return std::nullopt;
    std::string_view rest = keyword.substr(kRoomLink.size());
    const size_t digits = rest.find_first_not_of("0123456789");
    if (digits == 0 || digits == std::string_view::npos ||
        rest.substr(digits, kRoomLinkKind.size()) != kRoomLinkKind)
        return std::nullopt;
    return rest.substr(digits + kRoomLinkKind.size());
}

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

const std::vector<PopupEntry> kNoEntries;

}  // namespace

bool SameName(std::string_view a, std::string_view b) { return Folded(a) == Folded(b); }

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

const Room* World::CurrentRoom() const { return currentRoom_ ? &rooms_[*currentRoom_] : nullptr; }

void World::LeaveCurrentRoom()
{
    if (!currentRoom_)
        return;
    auto& people = rooms_[*currentRoom_].people;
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
    return icon >= 1 && static_cast<size_t>(icon) < toolbarMenus_.size()
               ? toolbarMenus_[static_cast<size_t>(icon)]
               : kNoEntries;
}

const Command* World::FindCommand(unsigned id) const
{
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

bool World::Say(std::string text)
{
    if (!currentRoom_ || text.empty())
        return false;
    rooms_[*currentRoom_].lines.push_back({screenName_, std::move(text)});
    Changed();
    return true;
}

EnterResult World::Enter(std::string_view roomName)
{
    const Room* current = CurrentRoom();
    if (current && SameName(current->name, roomName))
        return EnterResult::Entered;
    if (const Room* room = FindRoom(roomName); room && room->Full())
        return EnterResult::Full;
    LeaveCurrentRoom();
    Room& room = EnsureRoom(roomName);
    room.people.push_back(screenName_);
    currentRoom_ = static_cast<size_t>(&room - rooms_.data());
    Changed();
    return EnterResult::Entered;
}

KeywordResult World::GoKeyword(std::string_view keyword)
{
    keyword = Trimmed(keyword);
    if (const auto room = RoomOfLink(keyword)) {
        const std::string name(*room);
        return {Enter(name) == EnterResult::Entered ? KeywordResult::EnteredRoom
                                                    : KeywordResult::RoomFull,
                name};
    }
    if (StartsWithFolded(keyword, kImLink))
        return {KeywordResult::SendInstantMessage, std::string(keyword.substr(kImLink.size()))};
    if (StartsWithFolded(keyword, kParentalControlsLink))
        return {KeywordResult::ParentalControls, {}};
    record_.NoteKeywordVisited(std::string(keyword));
    Changed();
    return {KeywordResult::Visited, std::string(keyword)};
}

void World::RunCommand(unsigned id)
{
    record_.NoteCommandRun(id);
    Changed();
}

ImResult World::SendInstantMessage(std::string_view to, std::string text)
{
    const bool on = StartsWithFolded(to, kImOn);
    const bool off = StartsWithFolded(to, kImOff);
    if (on || off) {
        record_.NoteInstantMessageSent({std::string(to), std::move(text)});
        std::string_view rest = to.substr(on ? kImOn.size() : kImOff.size());
        if (rest.empty())
            imsOn_ = on;
        else if (rest.starts_with(kNameAfterCommand) &&
                 FindMember(rest.substr(kNameAfterCommand.size())))
            EnsureMember(rest.substr(kNameAfterCommand.size())).acceptsIms = on;
        Changed();
        return on ? ImResult::SwitchedOn : ImResult::SwitchedOff;
    }
    if (!CanReceiveIms(to))
        return ImResult::NotOnline;
    record_.NoteInstantMessageSent({std::string(to), text});
    EnsureConversation(to).lines.push_back({screenName_, std::move(text)});
    Changed();
    return ImResult::Sent;
}

bool World::CanReceiveIms(std::string_view screenName) const
{
    const Member* member = FindMember(screenName);
    return member && member->online && member->acceptsIms &&
           !SameName(member->screenName, screenName_);
}

std::vector<Refusal> World::SendMail(std::string_view recipients, std::string subject,
                                     std::string body)
{
    std::vector<Refusal> refusals;
    for (size_t start = 0; start <= recipients.size();) {
        const size_t comma = std::min(recipients.find(',', start), recipients.size());
        const std::string_view name = Trimmed(recipients.substr(start, comma - start));
        start = comma + 1;
        if (name.empty())
            continue;
        const auto refused = std::ranges::find_if(
            refused_, [&](const Refusal& r) { return SameName(r.screenName, name); });
        if (refused != refused_.end())
            refusals.push_back(*refused);  // named as the service knows it
        else if (!FindMember(name))
            refusals.push_back({std::string(name), kNoSuchMember});
    }
    if (refusals.empty()) {
        record_.NoteMailSent({std::string(recipients), std::move(subject), std::move(body)});
        Changed();
    }
    return refusals;
}

bool World::DeleteMail(MailList list, size_t index)
{
    auto& mails = mail_[static_cast<int>(list)];
    if (index >= mails.size())
        return false;
    record_.NoteMailDeleted(mails[index]);
    mails.erase(mails.begin() + static_cast<std::ptrdiff_t>(index));
    Changed();
    return true;
}

void World::SetMailPreference(int box, bool checked)
{
    if (box >= 1 && box <= kMailPreferenceBoxes)
        mailPreferences_[box - 1] = checked;
}

void World::SetIgnored(std::string_view screenName, bool ignored)
{
    std::erase_if(ignored_, [&](const std::string& name) { return SameName(name, screenName); });
    if (ignored)
        ignored_.emplace_back(screenName);
    Changed();
}

bool World::IsIgnored(std::string_view screenName) const
{
    return std::ranges::any_of(ignored_,
                               [&](const std::string& name) { return SameName(name, screenName); });
}

void World::MemberSays(std::string_view member, std::string text)
{
    if (!currentRoom_)
        return;
    Room& room = rooms_[*currentRoom_];
    if (std::ranges::none_of(room.people,
                             [&](const std::string& name) { return SameName(name, member); })) {
        EnsureMember(member);
        room.people.insert(room.people.end() - 1, std::string(member));  // the user stays last
    }
    room.lines.push_back({std::string(member), std::move(text)});
    Changed();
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

void World::DeliverInstantMessage(std::string from, std::string text)
{
    if (!imsOn_)
        return;
    EnsureMember(from);
    EnsureConversation(from).lines.push_back({from, std::move(text)});
    if (std::ranges::none_of(unshownConversations_,
                             [&](const std::string& name) { return SameName(name, from); }))
        unshownConversations_.push_back(std::move(from));
    Changed();
}

std::vector<std::string> World::TakeUnshownConversations()
{
    return std::exchange(unshownConversations_, {});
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
