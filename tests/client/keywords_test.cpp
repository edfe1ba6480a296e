/*
 * Checks how keywords and room links are typed into the client's keyword box. GoKeyword is tested
 * for its exact messages and for the visit that follows. The room functions are tested for the
 * link they make of a room name and for arriving in the room. The client acts on the keyword in
 * its own time, so the tests wait before reading where it went.
 */
#include "client/keywords.h"

#include <gtest/gtest.h>

#include "platform/wait.h"
#include "platform/win_constants.h"
#include "tests/support/client_harness.h"
#include "tests/support/message_log.h"

namespace velkor {
namespace {

using sim::Delivery;
using standin::World;
using test::ClientHarness;
using test::LoggedMessage;
using test::MessagesTo;
using test::RunAtEveryLatency;

World TwoRooms()
{
    // The user starts in Lobby, so being in Den later can only come from the link.
    return World().SignedOnAs("Velkor").InRoom("Lobby", {"Guest1"}).WithRoom("Den", {"Guest2"});
}

TEST(GoKeyword, SetsTheTextThenSendsABlankAndEnterToTheKeywordBox)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            GoKeyword(u"Weather");
            // The text has to be in place before the blank (32) and Enter (13) are sent, since
            // Enter makes the client read the box.
            const std::vector<LoggedMessage> expected = {
                {"Edit", WM_SETTEXT, 0, 0, "Weather", Delivery::Sent},
                {"Edit", WM_CHAR, 32, 0, "", Delivery::Sent},
                {"Edit", WM_CHAR, 13, 0, "", Delivery::Sent},
            };
            EXPECT_EQ(MessagesTo(harness.Windows(), FindKeywordBox()), expected);
            EXPECT_TRUE(WaitUntil([&] { return !harness.World().KeywordsVisited().empty(); }));
            // The blank sent before Enter does not show up in the keyword the client visits.
            EXPECT_EQ(harness.World().KeywordsVisited(), std::vector<std::string>{"Weather"});
            return harness.WindowTree();
        },
        TwoRooms());
}

TEST(GoKeyword, ReachesNoWindowWithoutTheClient)
{
    ClientHarness harness(std::nullopt);
    EXPECT_EQ(FindKeywordBox(), nullptr);
    GoKeyword(u"Weather");
    EXPECT_TRUE(harness.Windows().Record().empty());
}

TEST(RoomLinks, TypeTheirPrefixAndTheRoomNameUnchanged)
{
    // The capitals and blanks of "Town Square 1" have to come through as they are, with no
    // escaping as in a web address.
    const struct {
        void (*go)(const Text&);
        Text room;
        std::string typed;
    } cases[] = {
        {GoRoom2, u"lobby", "aol://2719:2-2-lobby"},
        {GoRoom61, u"lobby", "aol://2719:61-2-lobby"},
        {GoRoom21, u"Town Square 1", "aol://2719:21-2-Town Square 1"},
    };
    for (const auto& c : cases) {
        ClientHarness harness(TwoRooms());
        c.go(c.room);
        const std::vector<LoggedMessage> messages = MessagesTo(harness.Windows(), FindKeywordBox());
        // A fatal check, because front() below needs a message. The first one is the WM_SETTEXT
        // that carries the whole link.
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.front().text, c.typed);
    }
}

TEST(RoomLinks, EnterTheNamedRoom)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            GoRoom61(u"Den");
            EXPECT_TRUE(WaitUntil([&] {
                // The room can be null while the client has none, so the pointer is tested before
                // the name is read.
                const standin::Room* room = harness.World().CurrentRoom();
                return room && room->name == "Den";
            }));
            return harness.WindowTree();
        },
        TwoRooms());
}

}  // namespace
}  // namespace velkor
