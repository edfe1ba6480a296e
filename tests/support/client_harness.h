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
#pragma once

#include <functional>

#include "base/do_events.h"
#include "platform/wait.h"
#include "sim/aol_client.h"
#include "sim/backend.h"
#include "tests/support/event_queue.h"
#include "tests/support/fake_clock.h"

namespace velkor::test {

// Long enough for any wait on a client that answers, short enough to end a test that waits on one
// that never does: the fake clock runs it through in moments.
constexpr double kTestWaitLimitSeconds = 30;

class ClientHarness {
public:
    explicit ClientHarness(sim::ClientLayout layout = sim::SignedOnClient("Velkor"),
                           std::function<void()> programEvents = {});

    sim::WindowSystem& Windows() { return backend_.Windows(); }
    sim::AolClient& Client() { return client_; }
    FakeClock& TestClock() { return clock_; }
    EventQueue& Events() { return events_; }

private:
    FakeClock clock_;
    ScopedClock scopedClock_{&clock_};
    ScopedWaitLimit waitLimit_{kTestWaitLimitSeconds};
    EventQueue events_;
    sim::Backend backend_;
    sim::AolClient client_;
    ScopedEventPump pump_;
};

}  // namespace velkor::test
