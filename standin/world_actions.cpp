// What the user does through the client's windows, and what happens from outside the client.
#include <algorithm>
#include <utility>

#include "standin/names.h"
#include "standin/world.h"

namespace velkor::standin {
namespace {

constexpr std::string_view kRoomLink = "aol://2719:";
constexpr std::string_view kRoomLinkKind = "-2-";
constexpr std::string_view kImLink = "aol://9293:";
constexpr std::string_view kParentalControlsLink = "aol://4344:1580.prntcon.12263709.564517913";
constexpr std::string_view kImOn = "$IM_ON";
constexpr std::string_view kImOff = "$IM_OFF";
// Stands between an IM command and the one member it is for, as in "$IM_OFF, Guest1".
constexpr std::string_view kNameAfterCommand = ", ";

// The room of a room link "aol://2719:" + digits + "-2-" + room, or nullopt.
std::optional<std::string_view> RoomOfLink(std::string_view keyword)
{
    if (!StartsInAnyCase(keyword, kRoomLink))
        return std::nullopt;
    std::string_view rest = keyword.substr(kRoomLink.size());
    const size_t digits = rest.find_first_not_of("0123456789");
    if (digits == 0 || digits == std::string_view::npos ||
        rest.substr(digits, kRoomLinkKind.size()) != kRoomLinkKind)
        return std::nullopt;
    return rest.substr(digits + kRoomLinkKind.size());
}

}  // namespace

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
    // Asked before the test for a full room, so that a user already inside a full room is not
    // refused, and is not listed twice.
    if (current && SameName(current->name, roomName))
        return EnterResult::Entered;
    // Comes before LeaveCurrentRoom: a refused user stays in the old room.
    if (const Room* room = FindRoom(roomName); room && room->Full())
        return EnterResult::Full;
    LeaveCurrentRoom();
    Room& room = EnsureRoom(roomName);
    room.people.push_back(screenName_);
    // The index is worked out from the element's address, which holds because nothing is appended
    // to rooms_ after EnsureRoom returns.
    currentRoom_ = static_cast<size_t>(&room - rooms_.data());
    Changed();
    return EnterResult::Entered;
}

KeywordResult World::GoKeyword(std::string_view keyword)
{
    keyword = Trimmed(keyword);
    // The links are tried first and return early, so only a keyword that is none of them is
    // recorded as visited.
    if (const auto room = RoomOfLink(keyword)) {
        const std::string name(*room);
        return {Enter(name) == EnterResult::Entered ? KeywordResult::EnteredRoom
                                                    : KeywordResult::RoomFull,
                name};
    }
    if (StartsInAnyCase(keyword, kImLink))
        return {KeywordResult::SendInstantMessage, std::string(keyword.substr(kImLink.size()))};
    if (StartsInAnyCase(keyword, kParentalControlsLink))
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
    // At most one of the two can match, since the commands differ after "$IM_O".
    const bool on = StartsInAnyCase(to, kImOn);
    const bool off = StartsInAnyCase(to, kImOff);
    if (on || off) {
        record_.NoteInstantMessageSent({std::string(to), std::move(text)});
        // For "$IM_OFF, Guest1" rest is ", Guest1", and Guest1 stops taking messages. With an
        // empty rest the user's own setting changes, which DeliverInstantMessage obeys. FindMember
        // is asked first because EnsureMember would make an unknown name a member.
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
    // The text is copied here because the conversation line below takes it by move. A message
    // refused above reaches neither the record nor a conversation.
    record_.NoteInstantMessageSent({std::string(to), text});
    EnsureConversation(to).lines.push_back({screenName_, std::move(text)});
    Changed();
    return ImResult::Sent;
}

std::vector<Refusal> World::SendMail(std::string_view recipients, std::string subject,
                                     std::string body)
{
    std::vector<Refusal> refusals;
    for (size_t start = 0; start <= recipients.size();) {
        // The min turns npos, for no further comma, into the end of the text. For "a, b" the
        // pieces are "a" and " b", trimmed to "b"; start then becomes 5, past the size of 4, and
        // the loop ends.
        const size_t comma = std::min(recipients.find(',', start), recipients.size());
        const std::string_view name = Trimmed(recipients.substr(start, comma - start));
        // Moved on before the continue below, or an empty piece would be read again forever.
        start = comma + 1;
        if (name.empty())
            continue;
        // The refused names come before the membership test, so a member can be refused too, with
        // the reason described for it.
        const auto refused = std::ranges::find_if(
            refused_, [&](const Refusal& r) { return SameName(r.screenName, name); });
        if (refused != refused_.end())
            refusals.push_back(*refused);  // named as the service knows it
        else if (!FindMember(name))
            refusals.push_back({std::string(name), kNoSuchMember});
    }
    // One refused recipient holds back the mail for all of them, and nothing is recorded.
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
    // Noted before the erase, which ends this item. Later mails move down by one, so deleting
    // index 0 twice removes the first two.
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
    // Removing the name first keeps it from being listed twice when it is ticked again, and is all
    // that clearing needs.
    std::erase_if(ignored_, [&](const std::string& name) { return SameName(name, screenName); });
    if (ignored)
        ignored_.emplace_back(screenName);
    Changed();
}

void World::MemberSays(std::string_view member, std::string text)
{
    if (!currentRoom_)
        return;
    Room& room = rooms_[*currentRoom_];
    if (std::ranges::none_of(room.people,
                             [&](const std::string& name) { return SameName(name, member); })) {
        EnsureMember(member);
        // The list cannot be empty here, as the user is in the current room. {"Guest1", "Velkor"}
        // with Guest2 speaking becomes {"Guest1", "Guest2", "Velkor"}.
        room.people.insert(room.people.end() - 1, std::string(member));  // the user stays last
    }
    room.lines.push_back({std::string(member), std::move(text)});
    Changed();
}

void World::DeliverInstantMessage(std::string from, std::string text)
{
    // With instant messages off the message is dropped whole: no member, conversation or version
    // change comes of it.
    if (!imsOn_)
        return;
    EnsureMember(from);
    EnsureConversation(from).lines.push_back({from, std::move(text)});
    // A member is listed once however many lines arrive before the client takes the list. The name
    // is moved only here, after its last other use.
    if (std::ranges::none_of(unshownConversations_,
                             [&](const std::string& name) { return SameName(name, from); }))
        unshownConversations_.push_back(std::move(from));
    Changed();
}

std::vector<std::string> World::TakeUnshownConversations()
{
    // Empties the list as it hands it over, so each conversation is reported once until another
    // message comes.
    return std::exchange(unshownConversations_, {});
}

}  // namespace velkor::standin
