// The description of a world: what a new world holds (the client's menus, the service's refusals)
// and the calls that describe the rest.
#include <algorithm>
#include <utility>

#include "standin/world.h"

namespace velkor::standin {
namespace {

constexpr char kUnsendableReason[] = "Not a valid screen name";
constexpr char kCanSetParentalControls[] = "Set Parental Controls";
constexpr char kCannotSetParentalControls[] =
    "Parental Controls can only be set\r\nby the master screen name.";

// Makes an entry without a submenu, the kind FindIn can return as a command.
PopupEntry Entry(std::string text, unsigned id, Opens opens = Opens::Nothing)
{
    return {{std::move(text), id, opens}, {}};
}

// Identifiers run by hundreds, one hundred to a menu, and stay clear of the toolbar's, which start
// at 3001; FindCommand searches both sets with one number. An entry that names no window has
// Opens::Nothing.
std::vector<Menu> DefaultMenuBar()
{
    return {
        {"&File",
         {Entry("&New", 101), Entry("&Open...", 102), Entry("&Save", 103), Entry("E&xit", 104)}},
        {"&Edit",
         {Entry("&Undo", 201), Entry("Cu&t", 202), Entry("&Copy", 203), Entry("&Paste", 204)}},
        {"&Mail",
         {Entry("&Read Mail", 301, Opens::Mailbox), Entry("&Write Mail", 302, Opens::WriteMail),
          Entry("&Incoming/Saved Mail", 303, Opens::SavedMail)}},
        {"&People",
         {Entry("Get a Member's &Profile", 401, Opens::ProfileRequest), Entry("&Chat Now", 402)}},
        {"&Settings",
         {Entry("&Preferences", 501, Opens::Preferences),
          Entry("P&arental Controls", 502, Opens::ParentalControls)}},
        {"&Help", {Entry("&About America Online", 601)}},
    };
}

// The popup menus of the toolbar's third (mail), sixth (settings) and tenth (people) icons.
std::vector<std::vector<PopupEntry>> DefaultToolbarMenus()
{
    // Thirteen slots let the twelve icons be used as indexes from 1 to 12, with slot 0 left empty.
    std::vector<std::vector<PopupEntry>> menus(13);
    // Identifiers are the icon times 1000 plus a number, so 3001 belongs to icon 3 and 10001 to
    // icon 10. "Mail Extras" can carry 0 because it only opens a submenu, and FindIn does not
    // match such entries.
    menus[3] = {
        Entry("Read Mail", 3001, Opens::Mailbox),
        Entry("Write Mail", 3002, Opens::WriteMail),
        Entry("Address Book", 3003),
        Entry("Incoming/Saved Mail", 3004, Opens::SavedMail),
        Entry("Mail Preferences", 3005, Opens::Preferences),
        {{"Mail Extras", 0},
         {Entry("Mail Controls", 3011, Opens::ParentalControls), Entry("Signatures", 3012)}}};
    menus[6] = {Entry("Screen Names", 6001), Entry("Passwords", 6002),
                Entry("Preferences", 6003, Opens::Preferences),
                Entry("Parental Controls", 6004, Opens::ParentalControls),
                Entry("My Profile", 6005)};
    menus[10] = {Entry("Buddy List", 10001), Entry("Chat Now", 10002), Entry("Find a Chat", 10003),
                 Entry("Get a Member's Profile", 10004, Opens::ProfileRequest),
                 Entry("Locate Member Online", 10005)};
    return menus;
}

}  // namespace

World::World()
    : menuBar_(DefaultMenuBar()),
      toolbarMenus_(DefaultToolbarMenus()),
      parentalControlsAnswer_(kCanSetParentalControls)
{
    // SendMail compares whole names, so "*" refuses a recipient written just so and is no
    // wildcard.
    Refusing("*", kUnsendableReason);
}

// Call it before InRoom, which puts the screen name held at that moment into the room's people.
// The user becomes a member as well, so mail to the user's own name finds one.
World& World::SignedOnAs(std::string screenName)
{
    screenName_ = std::move(screenName);
    WithMember(screenName_);
    Changed();
    return *this;
}

World& World::WithMember(std::string screenName, MemberIs state, std::optional<std::string> profile)
{
    // Online gives true for both flags and Offline false for both; any other state is online but
    // takes no instant messages.
    Member member{std::move(screenName), state != MemberIs::Offline, state == MemberIs::Online,
                  std::move(profile)};
    const auto known = std::ranges::find_if(
        members_, [&](const Member& m) { return SameName(m.screenName, member.screenName); });
    // The whole member is replaced in its old position, so leaving out the profile clears one
    // given earlier.
    if (known != members_.end())
        *known = std::move(member);
    else
        members_.push_back(std::move(member));
    Changed();
    return *this;
}

World& World::WithRoom(std::string name, std::vector<std::string> people, int capacity)
{
    Room& room = EnsureRoom(name, capacity);
    // EnsureRoom uses the capacity only for a room it makes, so a known room gets its new one
    // here.
    room.capacity = capacity;
    for (const std::string& person : people) {
        // Someone described earlier keeps that state, so an offline member can be listed in a
        // room. Making members does not touch rooms_, so the reference to the room stays good.
        EnsureMember(person);
        room.people.push_back(person);
    }
    Changed();
    return *this;
}

World& World::InRoom(std::string name, std::vector<std::string> people, int capacity)
{
    WithRoom(name, std::move(people), capacity);
    // Leaving after WithRoom keeps the user last even when this is already the current room:
    // {"Guest1", "Velkor"} given Guest2 becomes {"Guest1", "Velkor", "Guest2"}, then {"Guest1",
    // "Guest2"}, and the user is added at the end.
    LeaveCurrentRoom();
    // Never null, as WithRoom has just made or found the room. Unlike Enter, no capacity is
    // checked, so a test can start inside a full room.
    Room& room = *FindRoomToChange(name);
    room.people.push_back(screenName_);
    currentRoom_ = static_cast<size_t>(&room - rooms_.data());
    return *this;
}

World& World::Chatting(double everySeconds, std::vector<ChatLine> lines)
{
    chatterEvery_ = everySeconds;
    chatter_ = std::move(lines);
    return *this;
}

World& World::WithMail(MailList list, std::vector<Mail> mails)
{
    // Replaces the whole list, while ReadingMail adds one mail with each call.
    mail_[static_cast<int>(list)] = std::move(mails);
    Changed();
    return *this;
}

World& World::ReadingMail(Mail mail)
{
    mailOpen_.push_back(std::move(mail));
    return *this;
}

World& World::Refusing(std::string screenName, std::string reason)
{
    // Entries are appended and SendMail takes the first match, so the first reason given for a
    // name is the one reported.
    refused_.push_back({std::move(screenName), std::move(reason)});
    return *this;
}

World& World::WithMenuBar(std::vector<Menu> menus)
{
    menuBar_ = std::move(menus);
    return *this;
}

World& World::WithToolbarMenu(int icon, std::vector<PopupEntry> entries)
{
    // Zero and negative icons are ignored; cast to size_t, a negative one would ask for an
    // enormous vector.
    if (icon < 1)
        return *this;
    // Icon 15 on the default thirteen slots grows them to 16; 13 and 14 stay empty, which
    // ToolbarMenu reports as no menu.
    if (static_cast<size_t>(icon) >= toolbarMenus_.size())
        toolbarMenus_.resize(static_cast<size_t>(icon) + 1);
    toolbarMenus_[static_cast<size_t>(icon)] = std::move(entries);
    return *this;
}

World& World::WithParentalControls(bool offered)
{
    return WithParentalControlsAnswer(offered ? kCanSetParentalControls
                                              : kCannotSetParentalControls);
}

World& World::WithParentalControlsAnswer(std::string text)
{
    parentalControlsAnswer_ = std::move(text);
    return *this;
}

World& World::WithMailPreferences(std::array<bool, kMailPreferenceBoxes> checked)
{
    // Both arrays hold kMailPreferenceBoxes values, so the copy fits; element 0 is box 1.
    std::ranges::copy(checked, mailPreferences_);
    return *this;
}

World& World::WithHiddenMenuWindow()
{
    hiddenMenuWindow_ = true;
    return *this;
}

World& World::WithWindow(WindowShape shape)
{
    extraWindows_.push_back(std::move(shape));
    return *this;
}

// This and the calls below each set one field and leave the others, so several kinds of
// misbehaviour can be combined in one chain. A repeated call with seconds replaces the earlier
// time.
World& World::NeverAnswering()
{
    misbehaviour_.neverAnswers = true;
    return *this;
}

World& World::OpeningWindowsLate(double seconds)
{
    misbehaviour_.opensWindowsLate = seconds;
    return *this;
}

World& World::WithBoxesThatStay()
{
    misbehaviour_.boxStays = true;
    return *this;
}

World& World::IgnoringDeleteClicks()
{
    misbehaviour_.clickRemovesNothing = true;
    return *this;
}

// Stored for the client's windows to read through Misbehaviours. The world's own actions do not
// look at these fields: DeleteMail takes the item out at once, whatever delay is set here.
World& World::RemovingMailLate(double seconds)
{
    misbehaviour_.removesMailLate = seconds;
    return *this;
}

World& World::FocusingBoxesOnTheFirstClick()
{
    misbehaviour_.firstClickFocuses = true;
    return *this;
}

World& World::KeepingMemberWindowsOpen()
{
    misbehaviour_.memberWindowsStay = true;
    return *this;
}

World& World::WithRecordsPointingAnywhere()
{
    misbehaviour_.recordsPointAnywhere = true;
    return *this;
}

World& World::ClosingWindowsAfter(double seconds)
{
    misbehaviour_.closesWindowsAfter = seconds;
    return *this;
}

World& World::RefusingToBeOpened()
{
    misbehaviour_.refusesOpening = true;
    return *this;
}

World& World::FillingBoxesLate(double seconds)
{
    misbehaviour_.fillsBoxesLate = seconds;
    return *this;
}

World& World::BuildingWindowsControlByControl()
{
    misbehaviour_.buildsWindowsControlByControl = true;
    return *this;
}

World& World::OpeningModalDialogs()
{
    misbehaviour_.opensModalDialogs = true;
    return *this;
}

}  // namespace velkor::standin
