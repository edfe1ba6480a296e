// Every operation that waits for the client ends within the wait limit as a whole, however many of
// its steps wait or pause: against a client that answers, slowly or not at all, at every latency.
#include <gtest/gtest.h>

#include <functional>

#include "client/chat_reading.h"
#include "client/instant_messages.h"
#include "client/mail_compose.h"
#include "client/member_settings.h"
#include "client/member_window.h"
#include "client/toolbar_menus.h"
#include "platform/clock.h"
#include "platform/wait.h"
#include "tests/support/client_harness.h"

namespace velkor {
namespace {

using standin::World;
using test::ClientHarness;
using test::DefaultWorld;

constexpr double kLimitSeconds = 5;
// What an operation may take past its limit: the last pass of a wait and the steps after it, each
// a few calls and event passes.
constexpr double kLastStepsSeconds = 0.05;

const struct {
    const char* name;
    std::function<void()> run;
} kOperations[] = {
    {"SendMail", [] { SendMail(u"Guest1", u"Hi", u"A line"); }},
    {"ForwardMail", [] { ForwardMail(u"Guest2", u"See below", true); }},
    {"CloseMailWindows", [] { CloseMailWindows(); }},
    {"SendInstantMessage", [] { SendInstantMessage(u"Guest1", u"hi"); }},
    {"IsOnline", [] { IsOnline(u"Guest1"); }},
    {"IsScreenNameAlive", [] { IsScreenNameAlive(u"Guest1"); }},
    {"GetMemberProfile", [] { GetMemberProfile(u"Guest1"); }},
    {"SetMailPreferences", [] { SetMailPreferences(); }},
    {"CanSetParentalControls", [] { CanSetParentalControls(); }},
    {"ToolbarMenuSecondEntry", [] { ToolbarMenuSecondEntry(); }},
    {"TickChatMember", [] { TickChatMember(0); }},
    {"WaitForChatRoom",
     [] {
         Text room = u"Nowhere";
         WaitForChatRoom(room);
     }},
};

World Answering() { return DefaultWorld().ReadingMail({"1/3", "Friend", "Lunch?", "At noon"}); }

const struct {
    const char* name;
    World world;
} kWorlds[] = {
    {"answering", Answering()},
    {"never answering", Answering().NeverAnswering()},
    {"opening windows late", Answering().OpeningWindowsLate(60)},
    {"closing windows late", Answering().ClosingWindowsAfter(60)},
    {"with boxes that stay", Answering().WithBoxesThatStay()},
    {"filling boxes late", Answering().FillingBoxesLate(60)},
    {"refusing to be opened", Answering().RefusingToBeOpened()},
};

TEST(WaitLimit, BoundsEachOperationAsAWholeAtEveryLatencyAndAgainstEveryMisbehaviour)
{
    for (const auto& world : kWorlds)
        for (double latency : test::kClientLatencies)
            for (double passCost : test::kEventPassCosts)
                for (const auto& operation : kOperations) {
                    SCOPED_TRACE(::testing::Message()
                                 << operation.name << ", " << world.name << ", client latency "
                                 << latency << " s, event pass " << passCost << " s");
                    ClientHarness harness(world.world);
                    harness.SetLatency(latency);
                    harness.SetEventPassCost(passCost);
                    const ScopedWaitLimit limit(kLimitSeconds);
                    const double start = harness.TestClock().Now();
                    operation.run();
                    EXPECT_LE(ElapsedSeconds(start, harness.TestClock().Now()),
                              kLimitSeconds + kLastStepsSeconds);
                }
}

}  // namespace
}  // namespace velkor
