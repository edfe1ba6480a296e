#include "platform/wait.h"

#include <gtest/gtest.h>

#include "base/do_events.h"
#include "platform/clock.h"
#include "tests/support/fake_clock.h"

namespace velkor {
namespace {

using test::FakeClock;

class WaitTest : public ::testing::Test {
protected:
    FakeClock fakeClock{100};
    ScopedClock scopedClock{&fakeClock};
};

TEST_F(WaitTest, PumpsBeforeEveryPassUntilTheConditionHolds)
{
    int pumps = 0;
    const ScopedEventPump pump([&] { ++pumps; });
    int passes = 0;
    EXPECT_TRUE(WaitUntil([&] { return ++passes == 3; }));
    EXPECT_EQ(pumps, 3);
    EXPECT_NEAR(fakeClock.Now(), 100.002,
                1e-9);  // a nap of 1 ms between passes, none after the last
}

TEST_F(WaitTest, HasNoLimitByDefaultAndStopsAtTheLimitWhenSet)
{
    int passes = 0;
    EXPECT_TRUE(WaitUntil([&] { return ++passes == 50000; }));  // 50 s of fake time

    const ScopedWaitLimit limit(2.0);
    EXPECT_FALSE(WaitUntil([] { return false; }));
    EXPECT_NEAR(fakeClock.Now(), 150.0 + 2.0, 0.002);
}

TEST_F(WaitTest, LimitIsMeasuredAcrossMidnight)
{
    fakeClock.Set(kSecondsPerDay - 0.5);
    const ScopedWaitLimit limit(1.0);
    EXPECT_FALSE(WaitUntil([] { return false; }));
    EXPECT_NEAR(fakeClock.Now(), 0.5, 0.002);
}

TEST_F(WaitTest, TheWaitWithoutEventsNeverPumpsYetNapsAndEndsAtTheLimit)
{
    int pumps = 0;
    const ScopedEventPump pump([&] { ++pumps; });
    int passes = 0;
    EXPECT_TRUE(WaitUntilWithoutEvents([&] { return ++passes == 3; }));
    EXPECT_NEAR(fakeClock.Now(), 100.002, 1e-9);

    const ScopedWaitLimit limit(2.0);
    EXPECT_FALSE(WaitUntilWithoutEvents([] { return false; }));
    EXPECT_NEAR(fakeClock.Now(), 100.002 + 2.0, 0.002);
    EXPECT_EQ(pumps, 0);
}

TEST_F(WaitTest, AnOperationsWaitsEndTogetherAtTheLimitCountedFromItsStart)
{
    const ScopedWaitLimit limit(2.0);
    {
        const OperationDeadline operation;
        EXPECT_FALSE(OperationTimeIsUp());
        EXPECT_TRUE(WaitUntil([&] { return fakeClock.Now() >= 101.5; }));
        {
            const OperationDeadline inner;  // shares what is left
            EXPECT_FALSE(WaitUntil([] { return false; }));
            EXPECT_NEAR(fakeClock.Now(), 102.0, 0.002);
        }
        EXPECT_TRUE(OperationTimeIsUp());
        EXPECT_FALSE(WaitUntil([] { return false; }));  // one pass, then no time is left
        EXPECT_NEAR(fakeClock.Now(), 102.0, 0.002);
    }
    EXPECT_FALSE(OperationTimeIsUp());
    EXPECT_FALSE(WaitUntil([] { return false; }));  // a wait on its own has the whole limit
    EXPECT_NEAR(fakeClock.Now(), 104.0, 0.004);
}

TEST_F(WaitTest, AnOperationWithABoundOfItsOwnEndsByItWithOrWithoutALimit)
{
    for (std::optional<double> seconds : {std::optional<double>(), std::optional<double>(30.0)}) {
        const ScopedWaitLimit limit(seconds);
        const double start = fakeClock.Now();
        const OperationDeadline operation(10);
        EXPECT_FALSE(WaitUntil([] { return false; }));
        EXPECT_NEAR(fakeClock.Now() - start, 10.0, 0.002);
    }
    const ScopedWaitLimit limit(1.0);  // a shorter limit ends it first
    const double start = fakeClock.Now();
    const OperationDeadline operation(10);
    EXPECT_FALSE(WaitUntil([] { return false; }));
    EXPECT_NEAR(fakeClock.Now() - start, 1.0, 0.002);
}

TEST(ElapsedSeconds, CountsAcrossMidnight)
{
    EXPECT_DOUBLE_EQ(ElapsedSeconds(10.5, 12.0), 1.5);
    EXPECT_DOUBLE_EQ(ElapsedSeconds(86399.5, 0.25), 0.75);
    EXPECT_DOUBLE_EQ(ElapsedSeconds(7.0, 7.0), 0.0);
}

TEST(SystemClock, ReadsSecondsSinceMidnight)
{
    SystemClock clock;
    const double now = clock.SecondsSinceMidnight();
    EXPECT_GE(now, 0.0);
    EXPECT_LT(now, kSecondsPerDay);
}

}  // namespace
}  // namespace velkor
