// The stand-in client's world: who is signed on, who else exists, the rooms and what is said in
// them, keywords, menus, instant messages and mail. The stand-in's windows are drawn from it and
// act on it; a test describes a world in a few lines and asks it afterwards what happened:
//
//     World world = World().SignedOnAs("Velkor").InRoom("Lobby", {"Guest1", "Guest2"});
//     ... drive the client ...
//     EXPECT_EQ(world.LinesSaidBy("Velkor"), std::vector<std::string>{"hi"});
//
// Texts are bytes of the ANSI code page, as the client keeps them. Screen names and room names
// match without regard to letter case or blanks, as the service matches them.
//
// Its parts: the description of a world (world_description.cpp), what the world holds (world.cpp),
// what the user and the outside do to it (world_actions.cpp), and the record of what happened
// through the client's windows (world_record.h).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standin/names.h"
#include "standin/world_parts.h"
#include "standin/world_record.h"

namespace velkor::standin {

class World {
public:
    World();

    // --- Describing a world (each returns the world, so that calls chain).

    World& SignedOnAs(std::string screenName);
    // A member of the service; a later description of the same screen name replaces it.
    World& WithMember(std::string screenName, MemberIs state = MemberIs::Online,
                      std::optional<std::string> profile = std::nullopt);
    // A room with these people (members online, made when unknown); the user is not in it.
    World& WithRoom(std::string name, std::vector<std::string> people = {},
                    int capacity = kRoomCapacity);
    // The room as above, with the user entered into it (last in its people list).
    World& InRoom(std::string name, std::vector<std::string> people = {},
                  int capacity = kRoomCapacity);
    // The members' lines said in the user's room one at a time, one every so many seconds, in
    // turn, from the first again after the last.
    World& Chatting(double everySeconds, std::vector<ChatLine> lines);
    World& WithMail(MailList list, std::vector<Mail> mails);
    // A mail the user has open in a read-mail window when the client starts.
    World& ReadingMail(Mail mail);
    // Recipients the service refuses when mail is sent, with the reason it gives; its report names
    // them as written here.
    World& Refusing(std::string screenName, std::string reason = kNoSuchMember);
    World& WithMenuBar(std::vector<Menu> menus);
    World& WithToolbarMenu(int icon, std::vector<PopupEntry> entries);
    World& WithParentalControls(bool offered);
    // The text of the answer to whether parental controls can be set, as its window shows it.
    World& WithParentalControlsAnswer(std::string text);
    World& WithMailPreferences(std::array<bool, kMailPreferenceBoxes> checked);
    // The hidden top-level "#32768" the window system keeps before any menu opens.
    World& WithHiddenMenuWindow();
    // An extra window the client has open, as described (for windows of no area of the client).
    World& WithWindow(WindowShape shape);
    // The client's misbehaviour on purpose (see Misbehaviour).
    World& NeverAnswering();
    World& OpeningWindowsLate(double seconds);
    World& WithBoxesThatStay();
    World& IgnoringDeleteClicks();
    World& RemovingMailLate(double seconds);
    World& FocusingBoxesOnTheFirstClick();
    World& KeepingMemberWindowsOpen();
    World& WithRecordsPointingAnywhere();
    World& ClosingWindowsAfter(double seconds);
    World& RefusingToBeOpened();
    World& FillingBoxesLate(double seconds);
    World& BuildingWindowsControlByControl();
    World& OpeningModalDialogs();

    // --- What the world holds.

    const std::string& ScreenName() const { return screenName_; }
    bool SignedOn() const { return !screenName_.empty(); }
    const Member* FindMember(std::string_view screenName) const;
    const std::vector<Room>& Rooms() const { return rooms_; }
    const Room* FindRoom(std::string_view name) const;
    // The room the user is in, or nullptr.
    const Room* CurrentRoom() const;
    const std::vector<ChatLine>& Chatter() const { return chatter_; }
    double ChatterEverySeconds() const { return chatterEvery_; }
    const std::vector<Mail>& MailIn(MailList list) const;
    const std::vector<Mail>& MailOpen() const { return mailOpen_; }
    const std::vector<Menu>& MenuBar() const { return menuBar_; }
    // The entries of a toolbar icon's popup menu (counted from 1); empty for an icon without one.
    const std::vector<PopupEntry>& ToolbarMenu(int icon) const;
    // The command of that menu-bar or popup identifier, or nullptr.
    const Command* FindCommand(unsigned id) const;
    const std::string& ParentalControlsAnswer() const { return parentalControlsAnswer_; }
    bool HoldsHiddenMenuWindow() const { return hiddenMenuWindow_; }
    bool InstantMessagesOn() const { return imsOn_; }
    bool MailPreference(int box) const;  // boxes 1 to 6
    const std::vector<WindowShape>& ExtraWindows() const { return extraWindows_; }
    const Misbehaviour& Misbehaviours() const { return misbehaviour_; }
    // Grows with every change a window of the client may have to show.
    std::uint64_t Version() const { return version_; }

    // --- What the user does through the client's windows.

    // The user says text in the current room; false (nothing said) without a room or text.
    bool Say(std::string text);
    // The user asks to enter a room: entered (made when unknown), or refused because it is full.
    EnterResult Enter(std::string_view roomName);
    // The user types a keyword and presses Enter; says what the client is to open.
    KeywordResult GoKeyword(std::string_view keyword);
    void RunCommand(unsigned id);
    // Sends an instant message; the IM command screen names switch the IM setting instead.
    ImResult SendInstantMessage(std::string_view to, std::string text);
    // Whether the member is online and able to receive instant messages.
    bool CanReceiveIms(std::string_view screenName) const;
    // Sends mail to the comma-separated recipients; gives the refused ones (none: it went out).
    std::vector<Refusal> SendMail(std::string_view recipients, std::string subject,
                                  std::string body);
    // Deletes that item of a mail list; false for no such item.
    bool DeleteMail(MailList list, size_t index);
    void SetMailPreference(int box, bool checked);
    // The user ticks or clears "Ignore Member" for the member.
    void SetIgnored(std::string_view screenName, bool ignored);

    // --- What happens from outside the user's client.

    // A member says text in the user's room (the member joins it first when not in it).
    void MemberSays(std::string_view member, std::string text);
    // An instant message to the user; the client shows it in a conversation window.
    void DeliverInstantMessage(std::string from, std::string text);
    // Conversations whose newest line the client has not shown yet.
    std::vector<std::string> TakeUnshownConversations();

    // --- What happened: the lines, conversations and ignored members the world holds, and the
    // record of the rest (which the client's windows write as they are used).

    std::vector<std::string> LinesSaidBy(std::string_view screenName) const;  // in the current room
    const std::vector<ImConversation>& Conversations() const { return conversations_; }
    const ImConversation* FindConversation(std::string_view with) const;
    bool IsIgnored(std::string_view screenName) const;
    const WorldRecord& Record() const { return record_; }
    WorldRecord& Record() { return record_; }
    const std::vector<InstantMessage>& InstantMessagesSent() const
    {
        return record_.InstantMessagesSent();
    }
    const std::vector<SentMail>& MailSent() const { return record_.MailSent(); }
    const std::vector<Mail>& MailDeleted() const { return record_.MailDeleted(); }
    const std::vector<std::string>& KeywordsVisited() const { return record_.KeywordsVisited(); }
    const std::vector<unsigned>& CommandsRun() const { return record_.CommandsRun(); }
    const std::vector<std::string>& OpenWindows() const { return record_.OpenWindows(); }
    bool IsOpen(std::string_view caption) const { return record_.IsOpen(caption); }
    const std::vector<std::string>& IconsPressed() const { return record_.IconsPressed(); }
    const std::vector<PopupOpened>& PopupsOpened() const { return record_.PopupsOpened(); }

private:
    Member& EnsureMember(std::string_view screenName);
    Room& EnsureRoom(std::string_view name, int capacity = kRoomCapacity);
    Room* FindRoomToChange(std::string_view name);
    void LeaveCurrentRoom();
    ImConversation& EnsureConversation(std::string_view with);
    void Changed() { ++version_; }

    std::string screenName_;
    std::vector<Member> members_;
    std::vector<Room> rooms_;
    std::optional<size_t> currentRoom_;
    std::vector<ChatLine> chatter_;
    double chatterEvery_ = 0;
    std::vector<Mail> mail_[kMailLists];
    std::vector<Mail> mailOpen_;
    std::vector<Refusal> refused_;
    std::vector<Menu> menuBar_;
    std::vector<std::vector<PopupEntry>> toolbarMenus_;  // by icon, from 1
    std::string parentalControlsAnswer_;
    bool hiddenMenuWindow_ = false;
    bool imsOn_ = true;
    bool mailPreferences_[kMailPreferenceBoxes] = {};
    std::vector<WindowShape> extraWindows_;
    Misbehaviour misbehaviour_;
    std::uint64_t version_ = 0;

    std::vector<ImConversation> conversations_;
    std::vector<std::string> unshownConversations_;
    std::vector<std::string> ignored_;
    WorldRecord record_;
};

}  // namespace velkor::standin
