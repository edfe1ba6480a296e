/*
 * Checks how long a pause lasts and what goes on while it runs, using a test clock that can be
 * set, made coarse or turned back. Pause takes a first reading, then lets events and naps pass
 * between further readings until enough time has added up. Tests post events beforehand to act
 * from inside the pause, since Pause itself does not return until it is over. They then look at
 * the last readings or count them.
 */
#include "client/pause.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "client/chat_room.h"
#include "platform/clock.h"
#include "platform/user32.h"
#include "platform/wait.h"
#include "platform/win_constants.h"
#include "tests/support/client_harness.h"
#include "tests/support/client_windows.h"

namespace velkor {
namespace {

using test::ClientHarness;

TEST(Pause, EndsAtTheFirstReadingAtLeastTheSecondsAfterItsStart)
{
    struct Case {
        double start;
        double seconds;
        double end;
    };
    // The end is a time of day, so it starts again from 0 at midnight: 0.4 s before midnight plus
    // 1 s gives 0.6.
    const Case cases[] = {
        {10.4, 2, 12.4},
        {10.6, 0.7, 11.3},
        {10.0, 0.5, 10.5},
        {10.999, 1, 11.999},
        {0.1, 0.2, 0.3},  // 0.3 - 0.1 is a hair less than 0.2: the next microsecond ends it
        {kSecondsPerDay - 0.4, 1, 0.6},  // across midnight
        {kSecondsPerDay - 1, 1, 0},
    };
    // Readings come an event pass and a nap apart, so the end is the first one at or after c.end.
    const double pass = sim::WindowSystem::kEventPassSeconds + kLongestNapSeconds;
    for (const Case& c : cases) {
        ClientHarness harness;
        harness.TestClock().Set(c.start);
        Pause(c.seconds);
        const double end = harness.TestClock().Now();
        // This check and the next close in on the end from both sides: the last reading is late
        // enough and the one before it was not. ElapsedSeconds is used instead of a subtraction
        // because two cases cross midnight.
        EXPECT_GE(ElapsedSeconds(c.start, end), c.seconds) << c.start << " + " << c.seconds;
        EXPECT_LT(ElapsedSeconds(c.start, harness.TestClock().PreviousReading()), c.seconds)
            << c.start;
        EXPECT_NEAR(ElapsedSeconds(c.end, end), 0, pass) << c.start << " + " << c.seconds;
    }
}

TEST(Pause, WithACoarseClockEndsAtTheFirstReadingPastTheTime)
{
    ClientHarness harness;
    harness.TestClock().Set(10.6);
    harness.TestClock().SetStepPerReading(0.3);  // readings 10.6, 10.9, 11.2, 11.5, ...
    // The readings after the start are 0.3, 0.6 and 0.9 s on. The last is the first to reach 0.7,
    // which makes four with the start.
    Pause(0.7);
    EXPECT_EQ(harness.TestClock().Readings(), 4);
}

TEST(Pause, WithinAnOperationEndsWhenTheOperationsTimeIsUp)
{
    ClientHarness harness;
    const ScopedWaitLimit limit(1.0);
    const double start = harness.TestClock().Now();
    // Must stay alive over both pauses, as they share its one second: the first uses 0.6 s and
    // leaves 0.4 s for the second.
    const OperationDeadline operation;
    Pause(0.6);
    Pause(0.6);
    EXPECT_NEAR(harness.TestClock().Now() - start, 1.0, 0.002);
}

TEST(Pause, LongerThanADayEndsAfterTheRequestedTime)
{
    ClientHarness harness;
    harness.TestClock().SetStepPerReading(3600);  // readings an hour apart
    int passes = 0;
    // Posts itself again on each run, so it counts the event passes. Past 100 it throws, which
    // turns an endless pause into a failed test instead of one that hangs.
    std::function<void()> reaper = [&] {
        if (++passes > 100)
            throw std::runtime_error("the pause does not end");
        harness.Events().Post(reaper);
    };
    harness.Events().Post(reaper);
    // After 25 hours the clock shows only one hour more than at the start. The time has to be
    // added up from reading to reading, as a comparison with the start alone could not reach more
    // than a day.
    EXPECT_NO_THROW(Pause(25 * 3600.0));
    EXPECT_EQ(harness.TestClock().Readings(), 26);  // the start, then one per hour up to the 25th
}

TEST(Pause, AClockSetBackNeverEndsItEarly)
{
    // Time counted before a jump back is kept and the jump adds nothing. In "a second back", 1.5 s
    // have passed at 36001.5, the clock goes to 36000.5, and the missing 0.5 s end the pause at
    // 36001. From 1800 an hour back wraps to 84600, which must not pass for 23 hours forward.
    struct Case {
        const char* what;
        double start;
        double setAt;  // once the clock reads this, it is set to setTo
        double setTo;
        double end;
    };
    // Each a pause of 2 seconds; the end is the first reading at least 2 seconds of the clock's
    // going forward after the start (within a nap).
    const Case cases[] = {
        {"an hour back at once", 36000, 36000, 32400, 32402},
        {"an hour back halfway", 36000, 36001, 32401, 32402},
        {"back past midnight", 1800, 1800, 84600, 84602},
        {"back just before midnight", kSecondsPerDay - 1, kSecondsPerDay - 1, 82800, 82802},
        {"a second back", 36000, 36001.5, 36000.5, 36001},
        {"an hour forward counts as passed", 36000, 36000, 39600, 39600},
    };
    for (const Case& c : cases) {
        ClientHarness harness;
        harness.TestClock().Set(c.start);
        bool set = false;
        std::function<void()> setter = [&] {
            // Some jumps land at or after setAt, such as 1800 to 84600. Without the flag the clock
            // would be set again on each pass and the pause could not end.
            if (!set && harness.TestClock().Now() >= c.setAt) {
                harness.TestClock().Set(c.setTo);
                set = true;
            }
            harness.Events().Post(setter);
        };
        harness.Events().Post(setter);
        Pause(2);
        // Shows that the jump did happen during the pause; otherwise the checks below would test
        // something else.
        EXPECT_TRUE(set) << c.what;
        EXPECT_NEAR(harness.TestClock().Now(), c.end, 2e-3) << c.what;
        EXPECT_GE(harness.TestClock().Now(), c.end) << c.what;
    }
}

TEST(Pause, OfZeroOrLessReadsTheClockOnceAndHandlesNoEvents)
{
    // The one reading is the start. NaN compares false with everything, so a loop that runs until
    // enough time has passed would not end on it.
    for (double seconds : {0.0, -1.0, std::nan("")}) {
        ClientHarness harness;
        bool ran = false;
        harness.Events().Post([&] { ran = true; });
        Pause(seconds);
        EXPECT_EQ(harness.TestClock().Readings(), 1) << seconds;
        EXPECT_FALSE(ran);
    }
}

TEST(Pause, RunsTheProgramsEventsWhileItWaits)
{
    test::RunAtEveryLatency([](ClientHarness& harness) {
        double ranAt = -1;
        // Posted before the clock is set, yet it runs only once Pause handles events, so it sees a
        // time near 100. The -1 would remain if it did not run.
        harness.Events().Post([&] {
            ranAt = harness.TestClock().Now();
            // Sending from inside the pause has to work in full: the line must be in the chat when
            // Pause returns, and the pause must still last its 2 s.
            SendChatText(u"sent from a click inside the pause");
        });
        harness.TestClock().Set(100);
        Pause(2);
        EXPECT_NEAR(ranAt, 100,
                    sim::WindowSystem::kEventPassSeconds + 1e-9);  // in the first event pass
        EXPECT_EQ(harness.ChatLines().back(), u"Velkor:\tsent from a click inside the pause");
        EXPECT_GE(harness.TestClock().Now(), 102);
        EXPECT_LT(harness.TestClock().PreviousReading(), 102);
        return harness.WindowTree();
    });
}

TEST(Pause, LetsTheClientHandleWhatWasPostedOnceItsLatencyHasPassed)
{
    for (double latency : test::kClientLatencies) {
        ClientHarness harness;
        harness.SetLatency(latency);
        const HWND welcome = test::FindMdiChild("Welcome, Velkor!");
        PostMessageA(welcome, WM_CLOSE, 0, 0);
        // With no latency there is no halfway point at which the window must still be open, so
        // only the second pause applies.
        if (latency > 0) {
            Pause(latency / 2);
            EXPECT_TRUE(harness.Windows().IsWindow(welcome)) << latency;
        }
        // The two pauses add up to the latency plus 0.01 s, a small margin for the client to
        // handle the message.
        Pause(latency / 2 + 0.01);
        EXPECT_FALSE(harness.Windows().IsWindow(welcome)) << latency;
    }
}

}  // namespace
}  // namespace velkor
