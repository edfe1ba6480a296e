// The stand-in's world on its own: what its descriptions hold and how it answers what the user
// does through the client.
#include "standin/world.h"

#include <gtest/gtest.h>

namespace velkor::standin {
namespace {

using Lines = std::vector<std::string>;

// Calls the world directly, with no windows or messages, so each answer is there as soon as the
// call returns. A world is described by chained calls on a fresh World, then changed by the calls
// that stand for the user or for other members, and finally read back through its records. Those
// records build up over a test, so later expectations often depend on the order of earlier calls.
// Names are matched without regard to letter case or blanks, but several records keep the spelling
// they were given.
TEST(World, DescribesTheSignedOnUserInARoom)
{
    const World world = World().SignedOnAs("Velkor").InRoom("Lobby", {"Guest1", "Guest2"});
    EXPECT_EQ(world.ScreenName(), "Velkor");
    ASSERT_NE(world.CurrentRoom(), nullptr);
    EXPECT_EQ(world.CurrentRoom()->name, "Lobby");
    // The user is put after the people named in the description, although signing on came first.
    EXPECT_EQ(world.CurrentRoom()->people, (Lines{"Guest1", "Guest2", "Velkor"}));
    ASSERT_NE(world.FindMember("guest 1"), nullptr);  // blanks and letter case do not count
    EXPECT_TRUE(world.FindMember("Guest1")->online);
    EXPECT_EQ(world.FindMember("Nobody"), nullptr);
}

TEST(World, IgnoredMembersMatchWithoutLetterCaseOrBlanks)
{
    World world = World().SignedOnAs("Velkor").InRoom("Lobby", {"Guest One", "Guest2"});
    world.SetIgnored("guestone", true);
    world.SetIgnored("GUEST ONE", true);  // once is enough
    EXPECT_TRUE(world.IsIgnored("Guest One"));
    EXPECT_FALSE(world.IsIgnored("Guest2"));
    // Undoes both calls above at once: being ignored is a yes or no, not a count, and the spelling
    // need not match the one used to set it.
    world.SetIgnored("Guest One", false);
    EXPECT_FALSE(world.IsIgnored("guestone"));
}

TEST(World, LinesSaidByTheUserAndByMembers)
{
    World world = World().SignedOnAs("Velkor").InRoom("Lobby", {"Guest1"});
    EXPECT_TRUE(world.Say("hi"));
    // An empty line is refused, and the list checked below shows that it leaves no trace.
    EXPECT_FALSE(world.Say(""));
    world.MemberSays("Guest1", "hello");
    world.MemberSays("Stranger", "who is here?");  // joins the room first, before the user
    EXPECT_EQ(world.LinesSaidBy("Velkor"), Lines{"hi"});
    EXPECT_EQ(world.LinesSaidBy("guest1"), Lines{"hello"});
    EXPECT_EQ(world.CurrentRoom()->people, (Lines{"Guest1", "Stranger", "Velkor"}));

    // Signed on but in no room, so there is nowhere for a line to go.
    World nowhere = World().SignedOnAs("Velkor");
    EXPECT_FALSE(nowhere.Say("hi"));
    // The version is taken before the call so that an unchanged value proves the line was dropped
    // without altering the world.
    const auto version = nowhere.Version();
    nowhere.MemberSays("Guest1", "hello");
    EXPECT_EQ(nowhere.Version(), version);
}

TEST(World, EnteringARoomLeavesTheOldOneAndAFullRoomRefuses)
{
    World world = World()
                      .SignedOnAs("Velkor")
                      .InRoom("Lobby", {"Guest1"})
                      .WithRoom("Full House", {"A", "B"}, 2);
    // Two people in a room for two make it full. The refusal must leave the user where they were,
    // in the Lobby.
    EXPECT_EQ(world.Enter("fullhouse"), EnterResult::Full);
    EXPECT_EQ(world.CurrentRoom()->name, "Lobby");
    EXPECT_EQ(world.Enter("Town Square"), EnterResult::Entered);  // unknown rooms are made
    EXPECT_EQ(world.CurrentRoom()->name, "Town Square");
    // The room that was left still exists and keeps its other people; only the user is gone from
    // it.
    EXPECT_EQ(world.FindRoom("Lobby")->people, Lines{"Guest1"});
    // Entering the room one is already in succeeds, and the user must not be listed twice.
    EXPECT_EQ(world.Enter("town square"), EnterResult::Entered);
    EXPECT_EQ(world.CurrentRoom()->people, Lines{"Velkor"});
}

TEST(World, KeywordsOpenRoomsInstantMessagesAndParentalControls)
{
    World world = World().SignedOnAs("Velkor").InRoom("Lobby").WithRoom("Packed", {"A"}, 1);
    struct Case {
        std::string keyword;
        KeywordResult::Kind kind;
        std::string name;
    };
    // The cases run in order against one world, and the checks after the loop rely on what they
    // leave behind. A link whose first part is not a number counts as an ordinary keyword and
    // keeps its whole text as the name.
    const Case cases[] = {
        {"aol://2719:61-2-Town Square 1 ", KeywordResult::EnteredRoom,
         "Town Square 1"},  // the blank typed last
        {"aol://2719:2-2-packed", KeywordResult::RoomFull, "packed"},
        {"aol://2719:x-2-Lobby", KeywordResult::Visited, "aol://2719:x-2-Lobby"},
        {"aol://9293:Guest 1", KeywordResult::SendInstantMessage, "Guest 1"},
        {"aol://4344:1580.prntcon.12263709.564517913", KeywordResult::ParentalControls, ""},
        {"  news ", KeywordResult::Visited, "news"},
    };
    for (const Case& c : cases) {
        const KeywordResult result = world.GoKeyword(c.keyword);
        EXPECT_EQ(result.kind, c.kind) << c.keyword;
        EXPECT_EQ(result.name, c.name) << c.keyword;
    }
    // Still the room from the first case: the full room that came next did not move the user, and
    // none of the later cases enters one.
    EXPECT_EQ(world.CurrentRoom()->name, "Town Square 1");
    // Only keywords with the result Visited are recorded, so the links that were acted on are
    // missing here.
    EXPECT_EQ(world.KeywordsVisited(), (Lines{"aol://2719:x-2-Lobby", "news"}));
}

TEST(World, InstantMessagesGoToMembersOnlineAndAcceptingThem)
{
    World world = World()
                      .SignedOnAs("Velkor")
                      .WithMember("Online")
                      .WithMember("Away", MemberIs::Offline)
                      .WithMember("Busy", MemberIs::RefusingIms);
    EXPECT_EQ(world.SendInstantMessage("online", "hi"), ImResult::Sent);
    EXPECT_EQ(world.SendInstantMessage("Away", "hi"), ImResult::NotOnline);
    EXPECT_EQ(world.SendInstantMessage("Busy", "hi"), ImResult::NotOnline);
    // Somebody unknown, and in the next line the user's own name, get the same answer as a member
    // who is away.
    EXPECT_EQ(world.SendInstantMessage("Nobody", "hi"), ImResult::NotOnline);
    EXPECT_EQ(world.SendInstantMessage("Velkor", "hi"), ImResult::NotOnline);

    // With a name after the comma the switch applies to that member alone; without one, as further
    // down, it applies to everybody.
    EXPECT_EQ(world.SendInstantMessage("$IM_OFF, Online", "=)"), ImResult::SwitchedOff);
    EXPECT_FALSE(world.CanReceiveIms("Online"));
    EXPECT_EQ(world.SendInstantMessage("$IM_ON, Online", "=)"), ImResult::SwitchedOn);
    EXPECT_TRUE(world.CanReceiveIms("Online"));
    EXPECT_EQ(world.SendInstantMessage("$IM_OFF", "=)"), ImResult::SwitchedOff);
    EXPECT_FALSE(world.InstantMessagesOn());
    // While messages are off a delivery leaves no conversation waiting to be shown.
    world.DeliverInstantMessage("Online", "not shown while IMs are off");
    EXPECT_TRUE(world.TakeUnshownConversations().empty());
    EXPECT_EQ(world.SendInstantMessage("$IM_ON", "=)"), ImResult::SwitchedOn);

    // The switches are recorded like messages, while the four attempts that were answered
    // NotOnline are not. The recipient stays as typed, "online" and not "Online".
    EXPECT_EQ(world.InstantMessagesSent(), (std::vector<InstantMessage>{{"online", "hi"},
                                                                        {"$IM_OFF, Online", "=)"},
                                                                        {"$IM_ON, Online", "=)"},
                                                                        {"$IM_OFF", "=)"},
                                                                        {"$IM_ON", "=)"}}));
}

TEST(World, IncomingInstantMessagesJoinTheirConversation)
{
    World world = World().SignedOnAs("Velkor").WithMember("Guest1");
    world.SendInstantMessage("Guest1", "hi");
    world.DeliverInstantMessage("guest1", "hello");
    world.DeliverInstantMessage("Guest1", "are you there?");
    world.DeliverInstantMessage("Newcomer", "hey");
    // Two messages from one member make one entry, spelled as in the first delivery, and entries
    // keep the order in which they arrived.
    EXPECT_EQ(world.TakeUnshownConversations(), (Lines{"guest1", "Newcomer"}));
    // Taking the list also empties it, so each conversation is handed out for showing once.
    EXPECT_TRUE(world.TakeUnshownConversations().empty());
    ASSERT_NE(world.FindConversation("Guest1"), nullptr);
    // The user's own earlier message opens the conversation, and each line keeps the sender's name
    // as it was given with that line.
    EXPECT_EQ(world.FindConversation("Guest1")->lines,
              (std::vector<ChatLine>{
                  {"Velkor", "hi"}, {"guest1", "hello"}, {"Guest1", "are you there?"}}));
}

TEST(World, MailToRefusedOrUnknownRecipientsIsNotSent)
{
    World world =
        World().SignedOnAs("Velkor").WithMember("Friend").Refusing("Blocked", "Mail refused");
    // Every refused recipient is reported in the order written, with a reason. Friend is absent
    // from the list because nothing is wrong with that name, yet the mail does not go to Friend
    // either.
    EXPECT_EQ(world.SendMail("*, Friend, Blocked, Nobody", "You alive?", "=)"),
              (std::vector<Refusal>{{"*", "Not a valid screen name"},
                                    {"Blocked", "Mail refused"},
                                    {"Nobody", kNoSuchMember}}));
    EXPECT_TRUE(world.MailSent().empty());
    EXPECT_TRUE(world.SendMail("friend", "Hello", "body").empty());
    EXPECT_EQ(world.MailSent(), (std::vector<SentMail>{{"friend", "Hello", "body"}}));
}

TEST(World, DeletedMailLeavesItsListAndIsRecorded)
{
    const std::vector<Mail> saved = {
        {"1/1", "A", "one", ""}, {"1/2", "B", "two", ""}, {"1/3", "C", "three", ""}};
    World world = World().SignedOnAs("Velkor").WithMail(MailList::Saved, saved);
    // Positions count from 0, so this removes the second mail, "two".
    EXPECT_TRUE(world.DeleteMail(MailList::Saved, 1));
    // Two mails are left, at 0 and 1, so position 2 no longer exists. The next call fails because
    // its list was never given any mail.
    EXPECT_FALSE(world.DeleteMail(MailList::Saved, 2));
    EXPECT_FALSE(world.DeleteMail(MailList::Page1, 0));
    EXPECT_EQ(world.MailIn(MailList::Saved), (std::vector<Mail>{saved[0], saved[2]}));
    EXPECT_EQ(world.MailDeleted(), std::vector<Mail>{saved[1]});
}

TEST(World, MenusAndToolbarPopupsAreData)
{
    World world = World().SignedOnAs("Velkor");
    // Guards the indexing in the next line.
    ASSERT_FALSE(world.MenuBar().empty());
    const Command& first = world.MenuBar()[0].items[0].command;
    // Compares addresses: FindCommand points at the entry held in the menu and does not return a
    // copy.
    EXPECT_EQ(world.FindCommand(first.id), &first);
    EXPECT_EQ(world.ToolbarMenu(6)[2].command.opens, Opens::Preferences);  // three presses down
    const auto& people = world.ToolbarMenu(10);
    // Counting back from the end matches pressing Up, which starts at the last entry: the second
    // press reaches the one before it.
    EXPECT_EQ(people[people.size() - 2].command.opens, Opens::ProfileRequest);  // two presses up
    EXPECT_FALSE(world.ToolbarMenu(3).back().submenu.empty());
    // An icon without a menu and, in the next line, a number far beyond the toolbar both give an
    // empty menu, so callers need not check the number first.
    EXPECT_TRUE(world.ToolbarMenu(1).empty());
    EXPECT_TRUE(world.ToolbarMenu(99).empty());
    // FindCommand has to look inside submenus as well, not just at the top entries.
    const unsigned submenuCommand = world.ToolbarMenu(3).back().submenu[0].command.id;
    EXPECT_EQ(world.FindCommand(submenuCommand)->opens, Opens::ParentalControls);
    EXPECT_EQ(world.FindCommand(0), nullptr);  // a submenu has no command

    // The inner braces are one entry: its command, with text, number and what it opens, followed
    // by an empty submenu. FindCommand has to find it at once.
    world.WithToolbarMenu(2, {{{"Only", 77, Opens::WriteMail}, {}}});
    EXPECT_EQ(world.FindCommand(77)->text, "Only");
    world.RunCommand(77);
    EXPECT_EQ(world.CommandsRun(), std::vector<unsigned>{77});
}

}  // namespace
}  // namespace velkor::standin
