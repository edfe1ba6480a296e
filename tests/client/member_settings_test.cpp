/*
 * Runs the operations that read a member's profile, set the mail preferences and ask about
 * parental controls against a simulated client. A test describes the client as a World, starts a
 * harness on it, calls the operation, then checks the result, the messages the harness recorded
 * and the windows left open. Tests where the client answers go through RunAtEveryLatency, while
 * those where a window or an answer fails to come build one harness per world. The list of open
 * windows must be taken before the call, because it is what the client has to get back to
 * afterwards.
 */
#include "client/member_settings.h"

#include <gtest/gtest.h>

#include <array>

#include "client/pause.h"
#include "platform/wait.h"
#include "platform/win_constants.h"
#include "tests/support/client_harness.h"

namespace velkor {
namespace {

using standin::MemberIs;
using standin::Opens;
using standin::PopupEntry;
using standin::PopupOpened;
using standin::World;
using test::ClientHarness;
using test::DefaultWorld;
using test::kTestWaitLimitSeconds;
using test::RunAtEveryLatency;
using Names = std::vector<std::string>;
using Boxes = std::array<bool, standin::kMailPreferenceBoxes>;

// The captions of the windows the program posted WM_CLOSE to, in order.
Names ClosesPosted(ClientHarness& harness)
{
    // The caption comes from the record itself, so a window that has since closed can still be
    // named. Order and repeats are kept: closing a window twice would list it twice and fail the
    // comparisons below.
    Names captions;
    for (const sim::MessageRecord& record : harness.Windows().Record())
        if (record.message == WM_CLOSE && record.delivery == sim::Delivery::Posted)
            captions.push_back(record.caption);
    return captions;
}

std::vector<WPARAM> CheckStatesSet(ClientHarness& harness)
{
    // The raw wParam is kept rather than a bool, so a test can tell the check state -1 from 1.
    std::vector<WPARAM> states;
    for (const sim::MessageRecord& record : harness.Windows().Record())
        if (record.message == BM_SETCHECK)
            states.push_back(record.wParam);
    return states;
}

int ClicksSentTo(ClientHarness& harness, const std::string& className)
{
    // Adds one for each button-down that was sent. Posted clicks are left out, and so are
    // button-ups, so a full click counts once.
    int clicks = 0;
    for (const sim::MessageRecord& record : harness.Windows().Record())
        clicks += record.message == WM_LBUTTONDOWN && record.delivery == sim::Delivery::Sent &&
                  record.className == className;
    return clicks;
}

Boxes MailPreferences(ClientHarness& harness)
{
    Boxes boxes{};
    // The World numbers the boxes from 1 and the array from 0: box 6 lands in boxes[5].
    for (int box = 1; box <= standin::kMailPreferenceBoxes; ++box)
        boxes[static_cast<size_t>(box - 1)] = harness.World().MailPreference(box);
    return boxes;
}

// Waits until the client's open windows are those it had before the operation.
void ExpectWindowsBackTo(ClientHarness& harness, const Names& before)
{
    // WM_CLOSE is posted, so a window may still be open when the operation returns; hence the
    // wait. The second check compares again so that a failure prints both lists. The lists are
    // compared in order.
    EXPECT_TRUE(WaitUntil([&] { return harness.World().OpenWindows() == before; }));
    EXPECT_EQ(harness.World().OpenWindows(), before);
}

// A toolbar menu whose entries open nothing.
std::vector<PopupEntry> DeadMenu()
{
    return {{{"One", 1}, {}}, {{"Two", 2}, {}}, {{"Three", 3}, {}}, {{"Four", 4}, {}}};
}

World WithProfiles()
{
    // Guest1 has a profile of two lines and Guest2 has none, which gives the tests both outcomes
    // of a profile request.
    return DefaultWorld()
        .WithMember("Guest1", MemberIs::Online, "Likes chat\r\nand tea")
        .WithMember("Guest2", MemberIs::Online);
}

TEST(GetMemberProfile, GivesTheProfileTextAndClosesBothWindows)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            const Names before = harness.World().OpenWindows();
            // The name is given in another letter case and with a blank, yet has to find Guest1.
            // The line break inside the profile must come back unchanged as "\r\n".
            EXPECT_EQ(GetMemberProfile(u"guest 1"), u"Likes chat\r\nand tea");
            // The order matters: the profile window is closed first, then the request window it
            // came from.
            EXPECT_EQ(ClosesPosted(harness), (Names{"Member Profile", "Get a Member's Profile"}));
            // The first number is the toolbar menu, the same 10 that WithToolbarMenu replaces
            // further down. A single entry means the menu was opened just once.
            EXPECT_EQ(harness.World().PopupsOpened(), (std::vector<PopupOpened>{{10, 1023, 767}}));
            ExpectWindowsBackTo(harness, before);
            return harness.WindowTree();
        },
        WithProfiles());
}

TEST(GetMemberProfile, AMemberWithoutAProfileDismissesTheBoxAndClosesOnlyTheRequest)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            const Names before = harness.World().OpenWindows();
            // kNoProfile tells "this member has no profile" apart from the empty text, which
            // stands for a window that did not come.
            EXPECT_EQ(GetMemberProfile(u"Guest2"), kNoProfile);
            // The "America Online" box must not be listed here: it goes by its button, and a
            // WM_CLOSE posted to it would add a second caption.
            EXPECT_EQ(ClosesPosted(harness), Names{"Get a Member's Profile"});
            EXPECT_FALSE(harness.World().IsOpen("America Online"));  // "OK" was pressed at once
            ExpectWindowsBackTo(harness, before);
            return harness.WindowTree();
        },
        WithProfiles());
}

TEST(GetMemberProfile, GivesTheEmptyTextWhenAWindowNeverComes)
{
    const World worlds[] = {
        WithProfiles().NeverAnswering(),
        WithProfiles().WithToolbarMenu(10, DeadMenu()),  // the request window never opens
    };
    for (const World& world : worlds) {
        ClientHarness harness(world);
        // Read after the harness is built, so that only the operation itself is timed.
        const double start = harness.TestClock().Now();
        EXPECT_EQ(GetMemberProfile(u"Guest1"), u"");
        // The limit covers the whole call, not one wait within it; the extra second leaves room
        // for the steps around the waiting.
        EXPECT_LT(harness.TestClock().Now() - start, kTestWaitLimitSeconds + 1);
        EXPECT_TRUE(ClosesPosted(harness).empty());
    }
}

TEST(SetMailPreferences, UnchecksTheFirstAndSixthChecksTheSecondAndLeavesTheRest)
{
    // Only boxes 1, 2 and 6 may differ between before and after. In the first case boxes 3 to 5
    // stay checked, in the second they keep their mixed states, and in the third the boxes are
    // already as wanted.
    const struct {
        Boxes before;
        Boxes after;
    } cases[] = {
        {{true, false, true, true, true, true}, {false, true, true, true, true, false}},
        {{true, false, false, true, false, true}, {false, true, false, true, false, false}},
        {{false, true, false, false, false, false}, {false, true, false, false, false, false}},
    };
    for (const auto& c : cases)
        RunAtEveryLatency(
            [&c](ClientHarness& harness) {
                const Names before = harness.World().OpenWindows();
                SetMailPreferences();
                EXPECT_EQ(MailPreferences(harness), c.after);
                // The three states are set whatever the boxes held before: even the third case,
                // where nothing has to change, expects 0, -1, 0. The order is box 1, box 2, box 6.
                EXPECT_EQ(CheckStatesSet(harness),
                          (std::vector<WPARAM>{0, static_cast<WPARAM>(-1), 0}));
                // WM_CLOSE goes to the Preferences window alone, yet the check of the open windows
                // below also needs the modal with the boxes to be gone.
                EXPECT_EQ(ClosesPosted(harness), Names{"Preferences"});
                EXPECT_EQ(harness.World().PopupsOpened(),
                          (std::vector<PopupOpened>{{6, 1023, 767}}));
                ExpectWindowsBackTo(harness, before);
                return harness.WindowTree();
            },
            DefaultWorld().WithMailPreferences(c.before));
}

TEST(SetMailPreferences, KeepsClickingUntilASlowClientShowsTheModalOnce)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            const Names before = harness.World().OpenWindows();
            // With a click every 0.6 s, those at 0, 0.6, 1.2 and 1.8 s come before a window that
            // takes 2 s, which gives the least count of 4 below.
            SetMailPreferences();
            // The client takes 2 s for each window; the icon is clicked every 0.6 s till then.
            EXPECT_GE(ClicksSentTo(harness, "_AOL_Icon"), 4);
            EXPECT_EQ(MailPreferences(harness), (Boxes{false, true, false, false, false, false}));
            ExpectWindowsBackTo(harness, before);
            Pause(10);  // the clicks asked for one modal only: no other comes late
            // Compared at once instead of waited for: a second modal that is open at this moment
            // has to fail the test.
            EXPECT_EQ(harness.World().OpenWindows(), before);
            return harness.WindowTree();
        },
        DefaultWorld().OpeningWindowsLate(2));
}

TEST(SetMailPreferences, ChangesNothingWhenAWindowNeverComes)
{
    // Boxes 1, 2 and 6 each start opposite to what the operation would set, so even a partly
    // finished run would show.
    const Boxes checked{true, false, true, true, true, true};
    const World worlds[] = {
        DefaultWorld().WithMailPreferences(checked).NeverAnswering(),
        DefaultWorld().WithMailPreferences(checked).WithToolbarMenu(6, DeadMenu()),
    };
    for (const World& world : worlds) {
        ClientHarness harness(world);
        SetMailPreferences();
        EXPECT_EQ(MailPreferences(harness), checked);
        // Catches a BM_SETCHECK to some box even where it would leave the preferences looking the
        // same.
        EXPECT_TRUE(CheckStatesSet(harness).empty());
    }
}

// The client answers a click that opens a modal box only once the box has closed, which only the
// operation itself does: each operation still gets its answer, well within its wait limit.
TEST(MemberSettings, ModalBoxesThatAnswerTheirClickOnlyOnceClosedEndWithinTheLimit)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            const Names before = harness.World().OpenWindows();
            // One start serves four calls, so together they must take less than a single wait
            // limit. An operation that waited for its click to be answered before closing the box
            // would use up that time.
            const double start = harness.TestClock().Now();
            EXPECT_EQ(GetMemberProfile(u"Guest1"), u"Likes chat\r\nand tea");
            EXPECT_EQ(GetMemberProfile(u"Guest2"), kNoProfile);
            SetMailPreferences();
            EXPECT_TRUE(CanSetParentalControls());
            EXPECT_LT(harness.TestClock().Now() - start, kTestWaitLimitSeconds);
            EXPECT_EQ(MailPreferences(harness), (Boxes{false, true, false, false, false, false}));
            ExpectWindowsBackTo(harness, before);
            return harness.WindowTree();
        },
        WithProfiles().WithParentalControls(true).OpeningModalDialogs());
}

TEST(CanSetParentalControls, IsTrueForExactlyTheOfferOnceLineBreaksAreTakenOut)
{
    // The answer must equal "Set Parental Controls" exactly, letter case included, after each "\r"
    // and "\n" is dropped, wherever it stands. "Set Parental\r\nControls" becomes "Set
    // ParentalControls" and fails, while a blank before the break leaves the words apart and
    // passes.
    const struct {
        std::string answer;
        bool offered;
    } cases[] = {
        {"Set Parental Controls", true},
        {"Set Parental Controls\r\n", true},
        {"\nSet Parental Controls\r", true},
        {"Set Parental\r\nControls", false},  // nothing takes the place of the line break
        {"Set Parental \r\nControls", true},
        {"set parental controls", false},
        {"Set Parental Controls.", false},
        {"Parental Controls can only be set\r\nby the master screen name.", false},
    };
    for (const auto& c : cases)
        RunAtEveryLatency(
            [&c](ClientHarness& harness) {
                const Names before = harness.World().OpenWindows();
                EXPECT_EQ(CanSetParentalControls(), c.offered) << c.answer;
                // Both windows are closed whatever the answer was, the answer box before the
                // window that asked for it.
                EXPECT_EQ(ClosesPosted(harness), (Names{"America Online", "Parental Controls"}));
                ExpectWindowsBackTo(harness, before);
                return harness.WindowTree();
            },
            DefaultWorld().WithParentalControlsAnswer(c.answer));
}

TEST(CanSetParentalControls, IsFalseWhenNoAnswerComes)
{
    // The two worlds fail at different points: in the first the client does not respond, in the
    // second an answer comes but its text is empty.
    const World worlds[] = {
        DefaultWorld().NeverAnswering(),
        DefaultWorld().WithParentalControlsAnswer(""),  // an answer that says nothing
    };
    for (const World& world : worlds) {
        ClientHarness harness(world);
        const Names before = harness.World().OpenWindows();
        const double start = harness.TestClock().Now();
        EXPECT_FALSE(CanSetParentalControls());
        EXPECT_LT(harness.TestClock().Now() - start, kTestWaitLimitSeconds + 2);
        // Giving up must not leave windows behind: what the operation opened before the wait ran
        // out has to be closed too.
        ExpectWindowsBackTo(harness, before);
    }
}

}  // namespace
}  // namespace velkor
