// Everything a test of the automation needs, installed for the life of one object: the simulated
// backend, a client started from a layout ("a client with a chat room with these people"), a fake
// clock, a bound on every wait, and the program's own event queue behind DoEvents.
//
//     ClientHarness harness(sim::SignedOnClient("Velkor", "Lobby", {"Guest1"}));
//     SendChatText(u"hi");
//     EXPECT_EQ(harness.Client().ChatLines().back(), u"Velkor:\thi");
//
// A test of the desktop program passes its toolkit's event processing as programEvents instead of
// the queue. An empty layout (sim::ClientLayout{}) is a client that is not running.
//
// Every automation test runs its scenario at each of the client latencies, and each run must end
// in the same client state:
//
//     RunAtEveryLatency([](ClientHarness& harness) {
//         PostClose(SomeWindow());
//         WaitUntil([] { return !SomeWindow(); });
//         return harness.WindowTree();
//     }, layout);
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sim/aol_client.h"
#include "sim/backend.h"
#include "tests/support/event_queue.h"
#include "tests/support/fake_clock.h"

namespace velkor::testing {

// Long enough for any wait on a client that answers, short enough to end a test that waits on one
// that never does: the fake clock runs it through in moments.
constexpr double kTestWaitLimitSeconds = 30;

// The seconds the client takes to handle what is posted to it: none; a few event passes, shorter
// than any pause of the program; longer than the program's longest pause (2 seconds).
constexpr double kClientLatencies[] = {0, 0.005, 2.5};

class ClientHarness {
public:
    explicit ClientHarness(sim::ClientLayout layout = sim::SignedOnClient("Velkor"),
                           std::function<void()> programEvents = {});
    ~ClientHarness();
    ClientHarness(const ClientHarness&) = delete;
    ClientHarness& operator=(const ClientHarness&) = delete;

    sim::WindowSystem& Windows() { return backend_.Windows(); }
    sim::AolClient& Client() { return *client_; }
    FakeClock& Clock() { return clock_; }
    EventQueue& Events() { return events_; }
    void SetLatency(double seconds);

    // The state of every window, a line each in walk order, indented by depth: class, caption,
    // visibility, and what the window answers to WM_GETTEXT and BM_GETCHECK.
    std::vector<std::string> WindowTree();

private:
    FakeClock clock_;
    ScopedClock scopedClock_{clock_};
    EventQueue events_;
    sim::Backend backend_;
    std::optional<sim::AolClient> client_;
    std::optional<double> previousWaitLimit_;
};

// Runs scenario (ClientHarness& -> the state it ends in) once at each of kClientLatencies, on a
// harness made afresh from harnessArguments; expects every run to end in the state of the first,
// and gives that state. Failures inside a run name its latency.
template <class Scenario, class... HarnessArguments>
auto RunAtEveryLatency(Scenario&& scenario, const HarnessArguments&... harnessArguments)
{
    using State = decltype(scenario(std::declval<ClientHarness&>()));
    std::optional<State> first;
    for (double latency : kClientLatencies) {
        SCOPED_TRACE(::testing::Message() << "client latency " << latency << " s");
        ClientHarness harness(harnessArguments...);
        harness.SetLatency(latency);
        State state = scenario(harness);
        if (!first)
            first = std::move(state);
        else
            EXPECT_EQ(state, *first);
    }
    return *first;
}

}  // namespace velkor::testing
