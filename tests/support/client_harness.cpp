#include "tests/support/client_harness.h"

namespace velkor::test {

ClientHarness::ClientHarness(sim::ClientLayout layout, std::function<void()> programEvents)
    : client_(backend_.Windows(), std::move(layout)),
      pump_(backend_.Pump(programEvents ? std::move(programEvents)
                                        : [this] { events_.RunPending(); }))
{
}

}  // namespace velkor::test
