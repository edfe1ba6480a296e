// Everything a test of the automation needs, installed for the life of one object: the simulated
// backend, the stand-in client started in a process of its own on a world the test describes, a
// fake clock, a bound on every wait, and the program's own event queue behind DoEvents.
//
//     ClientHarness harness(standin::World().SignedOnAs("Velkor").InRoom("Lobby", {"Guest1"}));
//     SendChatText(u"hi");
//     EXPECT_EQ(harness.World().LinesSaidBy("Velkor"), std::vector<std::string>{"hi"});
//
// A test of the desktop program passes its toolkit's event processing as programEvents instead of
// the queue. Without a world (std::nullopt) no client is running.
//
// Every automation test runs its scenario at each of the client latencies and each event pass
// cost, and each run must end in the same client state:
//
//     RunAtEveryLatency([](ClientHarness& harness) {
//         PostClose(SomeWindow());
//         WaitUntil([] { return !SomeWindow(); });
//         return harness.WindowTree();
//     }, world);
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/do_events.h"
#include "base/text.h"
#include "platform/wait.h"
#include "sim/backend.h"
#include "standin/standin.h"
#include "standin/world.h"
#include "tests/support/event_queue.h"
#include "tests/support/fake_clock.h"

namespace velkor::test {

// Long enough for any wait on a client that answers, short enough to end a test that waits on one
// that never does: the fake clock runs it through in moments.
constexpr double kTestWaitLimitSeconds = 30;

// The seconds the client takes to handle what is posted to it: none; a few event passes, shorter
// than any pause of the program; longer than the program's longest pause (2 seconds).
constexpr double kClientLatencies[] = {0, 0.005, 2.5};
// What an event pass of the program costs on the clock: a pass of a toolkit with work to do; an
// empty pass of a real window system. Code that counts passes where it means time fails at one.
constexpr double kEventPassCosts[] = {1e-3, 5e-6};

// The stand-in program's "town-square": signed on as "Velkor" in "Town Square" with "Guest1" and
// "Guest2".
standin::World DefaultWorld();

class ClientHarness {
public:
    explicit ClientHarness(std::optional<standin::World> world = DefaultWorld(),
                           std::function<void()> programEvents = {});
    ~ClientHarness();
    ClientHarness(const ClientHarness&) = delete;
    ClientHarness& operator=(const ClientHarness&) = delete;

    sim::WindowSystem& Windows() { return backend_.Windows(); }
    // The client's world: what it shows, and what happened. Only while a client runs.
    standin::World& World() { return *world_; }
    DWORD ClientProcess() const { return process_; }
    // Changes the world from outside the client (a member says a line, an IM arrives), as the
    // client's process; the client shows the change at once.
    void FromOutside(const std::function<void(standin::World&)>& change);
    // The lines of the user's room as its transcript shows them: sender, ":", a tab, the text.
    std::vector<Text> ChatLines() const;
    // What a control of the client holds and whether a check box is checked, as the client itself
    // reads them (nothing is recorded, no time passes, no turn is taken).
    std::string TextOf(HWND control);
    bool IsChecked(HWND checkBox);

    // Whether the client is still putting controls into windows it opened (see standin.h).
    bool ClientBuilding() const { return standIn_ && standIn_->Building(); }

    FakeClock& TestClock() { return clock_; }
    EventQueue& Events() { return events_; }
    void SetLatency(double seconds);
    void SetEventPassCost(double seconds) { Windows().SetEventPassCost(seconds); }

    // The state of every window, a line each in walk order, indented by depth: class, caption,
    // visibility, and what the window answers to WM_GETTEXT and BM_GETCHECK.
    std::vector<std::string> WindowTree();

private:
    FakeClock clock_;
    ScopedClock scopedClock_{&clock_};
    ScopedWaitLimit waitLimit_{kTestWaitLimitSeconds};
    EventQueue events_;
    sim::Backend backend_;
    std::optional<standin::World> world_;
    std::unique_ptr<standin::StandIn> standIn_;
    DWORD process_ = 0;
    ScopedEventPump pump_;
};

// Runs scenario (ClientHarness& -> the state it ends in) once at each of kClientLatencies with
// each of kEventPassCosts, on a harness made afresh from harnessArguments; expects every run to
// end in the state of the first, and gives that state. Failures inside a run name its latency and
// pass cost.
template <class Scenario, class... HarnessArguments>
auto RunAtEveryLatency(Scenario&& scenario, const HarnessArguments&... harnessArguments)
{
    using State = decltype(scenario(std::declval<ClientHarness&>()));
    std::optional<State> first;
    for (double passCost : kEventPassCosts)
        for (double latency : kClientLatencies) {
            SCOPED_TRACE(::testing::Message()
                         << "client latency " << latency << " s, event pass " << passCost << " s");
            ClientHarness harness(harnessArguments...);
            harness.SetLatency(latency);
            harness.SetEventPassCost(passCost);
            State state = scenario(harness);
            if (!first)
                first = std::move(state);
            else
                EXPECT_EQ(state, *first);
        }
    return *first;
}

}  // namespace velkor::test
