/*
 * Checks how a member's window is found and how a member of the chat room gets ignored by ticking
 * the box in that window. Ticking selects the member in the people list, double-clicks the list,
 * waits for the member window, clicks its check box until it is checked and closes the window;
 * ticking by name first looks up the index. The tests compare the actions logged by the harness
 * with an expected list and ask the World who is ignored. Others time the call against the test
 * clock, to show that each wait ends when the client stays silent or a window misbehaves.
 */
#include "client/member_window.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "client/window_text.h"
#include "platform/user32.h"
#include "platform/win_constants.h"
#include "tests/support/client_harness.h"
#include "tests/support/client_windows.h"
#include "tests/support/message_log.h"

namespace velkor {
namespace {

using sim::Delivery;
using standin::Holding;
using standin::WindowShape;
using standin::World;
using test::ClientHarness;
using test::DefaultWorld;
using test::kTestWaitLimitSeconds;
using test::LoggedMessage;
using test::RunAtEveryLatency;
using Log = std::vector<LoggedMessage>;

// What the program did to the client's windows, leaving out what it read from them.
Log Actions(ClientHarness& harness)
{
    // How often the program polls a box or the list can change with the client's speed. Without
    // those reads one expected list, such as kTickSecond, holds at every latency.
    Log actions;
    for (const LoggedMessage& message : test::MessageLog(harness.Windows()))
        if (message.message != BM_GETCHECK && message.message != LB_GETCOUNT &&
            message.message != LB_GETITEMDATA)
            actions.push_back(message);
    return actions;
}

// The second member has index 1, as list box indexes start at 0. The selection is sent, so it is
// in place before the double click on the list is posted. Down and up together are one click on
// the box, and WM_CLOSE comes last, once the box has been dealt with.
const Log kTickSecond = {
    {"_AOL_Listbox", LB_SETCURSEL, 1, 0, "", Delivery::Sent},
    {"_AOL_Listbox", WM_LBUTTONDBLCLK, 0, 0, "", Delivery::Posted},
    {"_AOL_Checkbox", WM_LBUTTONDOWN, 0, 0, "", Delivery::Posted},
    {"_AOL_Checkbox", WM_LBUTTONUP, 0, 0, "", Delivery::Posted},
    {"AOL Child", WM_CLOSE, 0, 0, "", Delivery::Posted},
};

TEST(FindMemberWindow, TakesTheFirstChildWithCheckBoxStaticGlyphAndTwoIcons)
{
    // The first two windows each lack one needed child, a second icon or the glyph, and have to be
    // passed over. The third holds the full set in another order and with class names in other
    // letter case, so neither may matter to the search.
    const World world =
        World()
            .SignedOnAs("Velkor")
            .WithWindow(Holding("AOL Child", "One icon",
                                {"_AOL_Checkbox", "_AOL_Static", "_AOL_Glyph", "_AOL_Icon"}))
            .WithWindow(Holding("AOL Child", "No glyph",
                                {"_AOL_Checkbox", "_AOL_Static", "_AOL_Icon", "_AOL_Icon"}))
            .WithWindow(
                Holding("AOL Child", "Member",
                        {"_AOL_Icon", "_aol_glyph", "_AOL_Static", "_AOL_Icon", "_AOL_CHECKBOX"}));
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            EXPECT_EQ(GetWindowCaption(FindMemberWindow()), u"Member");
            return harness.WindowTree();
        },
        world);
    // The windows of the default world include none with the full set of children, so the search
    // has to give null rather than the nearest match.
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            EXPECT_EQ(FindMemberWindow(), nullptr);
            return harness.WindowTree();
        },
        DefaultWorld());
}

TEST(TickChatMember, ChecksTheMembersBoxWithOneClickAndClosesTheWindow)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            TickChatMember(1);
            EXPECT_TRUE(harness.World().IsIgnored("Guest2"));
            EXPECT_FALSE(harness.World().IsIgnored("Guest1"));
            // Looked up without waiting: TickChatMember must return only after the client has
            // closed the window, or the next call could find the old one.
            EXPECT_EQ(FindMemberWindow(), nullptr);
            // Comparing the whole list also rules out a second click, which would uncheck the box
            // again.
            EXPECT_EQ(Actions(harness), kTickSecond);
            return harness.WindowTree();
        },
        DefaultWorld());
}

TEST(TickChatMember, TicksOneMemberAfterAnotherAndNeverClicksACheckedBox)
{
    World alreadyIgnoring = DefaultWorld();
    // Guest1's box therefore opens checked, and the first call below must leave it alone.
    alreadyIgnoring.SetIgnored("Guest1", true);
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            TickChatMember(0);
            TickChatMember(1);
            TickChatMember(1);  // its box opens checked
            EXPECT_TRUE(harness.World().IsIgnored("Guest1"));
            EXPECT_TRUE(harness.World().IsIgnored("Guest2"));
            // Button-ups are counted, one per click. The calls for members 0, 1 and 1 give 0 + 1 +
            // 0 clicks, since a click on a checked box would lift the ignore.
            size_t clicks = 0;
            for (const LoggedMessage& message : Actions(harness))
                clicks += message.message == WM_LBUTTONUP;
            EXPECT_EQ(clicks, 1u);  // Guest2's box, once
            return harness.WindowTree();
        },
        alreadyIgnoring);
}

TEST(TickChatMember, DoesNothingForAnIndexOutsideThePeopleList)
{
    for (int index : {3, 4, 100, -1})
        RunAtEveryLatency(
            [index](ClientHarness& harness) {
                const double start = harness.TestClock().Now();
                TickChatMember(index);
                // A hundredth of a second is far less than a wait for a window, so the index has
                // to be turned down before anything is waited for.
                EXPECT_LT(harness.TestClock().Now() - start, 0.01) << index;
                EXPECT_TRUE(Actions(harness).empty());
                return harness.WindowTree();
            },
            DefaultWorld());
    // Without a room there is no people list to ask. The full message log is checked here, not
    // Actions, so even a read such as LB_GETCOUNT would fail the test.
    ClientHarness noRoom(World().SignedOnAs("Velkor"));
    TickChatMember(0);
    EXPECT_TRUE(test::MessageLog(noRoom.Windows()).empty());
}

TEST(TickChatMember, EndsWhenTheMemberWindowNeverOpensOrGoesBeforeItIsChecked)
{
    // A client that never answers opens no member window: the wait for it ends at its limit and
    // nothing is clicked or closed.
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            const double start = harness.TestClock().Now();
            TickChatMember(0);
            // The lower bound shows that the call really waited for the window up to the limit
            // instead of giving up early.
            EXPECT_GE(harness.TestClock().Now() - start, kTestWaitLimitSeconds);
            EXPECT_LT(harness.TestClock().Now() - start, kTestWaitLimitSeconds + 1);
            // Without a member window there is no box to click and nothing to close, so the log
            // stops after the first two entries of the usual five.
            EXPECT_EQ(Actions(harness).size(), 2u);  // select, double click
            return harness.WindowTree();
        },
        DefaultWorld().NeverAnswering());
    // A member window that closes a second after it opens: at the slowest client the click comes
    // too late, and the clicking ends with the box gone.
    ClientHarness harness(DefaultWorld().ClosingWindowsAfter(1));
    // The latency has to be set before the call, as it decides that the click arrives after the
    // window has gone.
    harness.SetLatency(test::kClientLatencies[2]);
    const double start = harness.TestClock().Now();
    TickChatMember(0);
    // The box can no longer become checked, so clicking until it is would go on forever if the
    // loss of the window did not end it.
    EXPECT_LT(harness.TestClock().Now() - start, 10);
    EXPECT_FALSE(harness.World().IsIgnored("Guest1"));
    EXPECT_EQ(FindMemberWindow(), nullptr);
}

TEST(TickChatMember, ClicksAgainWhenAClickChangedNothingWithinItsBound)
{
    // The member window's box stays unchecked after its first click, which only takes the focus.
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            const double start = harness.TestClock().Now();
            TickChatMember(0);
            EXPECT_TRUE(harness.World().IsIgnored("Guest1"));
            // The second click may come only after the first has had its full bound to take
            // effect; a hurried one could undo a tick that was merely slow to show.
            EXPECT_GE(harness.TestClock().Now() - start, kMemberWindowAnswerSeconds);
            EXPECT_LT(harness.TestClock().Now() - start, kTestWaitLimitSeconds);
            // Exactly two clicks: the first takes the focus and the second checks the box. A third
            // would uncheck it.
            EXPECT_EQ(std::ranges::count_if(Actions(harness),
                                            [](const LoggedMessage& m) {
                                                return m.className == "_AOL_Checkbox" &&
                                                       m.message == WM_LBUTTONUP;
                                            }),
                      2);
            return harness.WindowTree();
        },
        DefaultWorld().FocusingBoxesOnTheFirstClick());
}

TEST(TickChatMember, EndsWithinItsBoundWhenTheMemberWindowStaysOpen)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            const double start = harness.TestClock().Now();
            TickChatMember(0);
            const double seconds = harness.TestClock().Now() - start;
            // The tick itself works in this world; it is the closing that does not, and that must
            // not cost the result.
            EXPECT_TRUE(harness.World().IsIgnored("Guest1"));
            EXPECT_NE(FindMemberWindow(), nullptr);
            // The window stays open, so waiting for it to go takes at least one full bound before
            // the call gives up.
            EXPECT_GE(seconds, kMemberWindowAnswerSeconds);
            EXPECT_LT(seconds, 2 * kMemberWindowAnswerSeconds + 3);
            return harness.WindowTree();
        },
        DefaultWorld().KeepingMemberWindowsOpen());
}

TEST(TickChatMemberByName, FindsTheNameInAnyLetterCaseButNeverTheUsersOwn)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            TickChatMemberByName(u"gUEST2");
            EXPECT_TRUE(harness.World().IsIgnored("Guest2"));
            // The same list as for TickChatMember(1): the name was turned into index 1 and the
            // ticking took its usual course.
            EXPECT_EQ(Actions(harness), kTickSecond);
            // The record keeps growing within one harness. Without clearing it, the first tick
            // would still be there when the check below asks for no actions.
            harness.Windows().ClearRecord();
            // The user's own entry is passed over however the name is typed, and neither an
            // unknown name nor the empty one may pick a member.
            for (const char16_t* name : {u"Velkor", u"velkor", u"Nobody", u""})
                TickChatMemberByName(name);
            EXPECT_FALSE(harness.World().IsIgnored("Velkor"));
            EXPECT_TRUE(Actions(harness).empty());
            return harness.WindowTree();
        },
        DefaultWorld());
}

TEST(TickChatMemberByName, TicksTheFirstMatchThatIsNotExactlyTheUsersName)
{
    // "VELKOR" matches "velkor" and differs from the user's "Velkor" in letter case.
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            TickChatMemberByName(u"velkor");
            const Log actions = Actions(harness);
            EXPECT_FALSE(actions.empty());
            // EXPECT_FALSE lets the test go on after a failure, and front() of an empty vector is
            // undefined.
            if (!actions.empty()) {
                // Index 1 is "VELKOR" in the room given below. Only the exact spelling of the
                // user's name is skipped, while the search itself ignores letter case.
                EXPECT_EQ(actions.front(),
                          (LoggedMessage{"_AOL_Listbox", LB_SETCURSEL, 1, 0, "", Delivery::Sent}));
            }
            return harness.WindowTree();
        },
        World().SignedOnAs("Velkor").InRoom("Lobby", {"Guest1", "VELKOR"}));
}

TEST(TickChatMemberByName, TicksNobodyWhenTheClientCannotBeOpened)
{
    // Guest1 is in the room, but a name has to be read from the client before it can match. When
    // that fails the call must end without selecting anyone.
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            TickChatMemberByName(u"Guest1");
            EXPECT_FALSE(harness.World().IsIgnored("Guest1"));
            EXPECT_TRUE(Actions(harness).empty());
            return harness.WindowTree();
        },
        DefaultWorld().RefusingToBeOpened());
}

}  // namespace
}  // namespace velkor
