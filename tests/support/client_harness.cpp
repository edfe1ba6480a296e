#include "tests/support/client_harness.h"

#include "platform/wait.h"

namespace velkor::test {

ClientHarness::ClientHarness(sim::ClientLayout layout, std::function<void()> programEvents)
    : previousWaitLimit_(WaitLimit())
{
    client_.emplace(backend_.Windows(), std::move(layout));
    if (!programEvents)
        programEvents = [this] { events_.RunPending(); };
    backend_.InstallEventPump(std::move(programEvents));
    SetWaitLimit(kTestWaitLimitSeconds);
}

ClientHarness::~ClientHarness()
{
    SetWaitLimit(previousWaitLimit_);
    client_.reset();
}

}  // namespace velkor::test
