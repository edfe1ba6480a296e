// The shared scenarios on the simulated window system, at every client latency.
#include <gtest/gtest.h>

#include "standin_program/world_answers.h"
#include "standin_program/worlds.h"
#include "tests/scenarios/scenarios.h"
#include "tests/support/client_harness.h"

namespace velkor::test {
namespace {

// Runs the shared scenarios against the simulated client, inside the test program itself. For each
// latency the runner passes in a harness. The test body wraps it in an adapter, lets the scenario
// drive the client, and returns the window tree as the state the run ended in. The adapter keeps
// no state: it answers the scenario's questions from the harness and from the world the harness
// holds.
class SimulatedClient final : public ClientUnderTest {
public:
    explicit SimulatedClient(ClientHarness& harness) : harness_(harness) {}

    std::vector<std::string> LinesSaidBy(const std::string& screenName) override
    {
        return harness_.World().LinesSaidBy(screenName);
    }
    std::vector<std::string> IconsPressed() override { return harness_.World().IconsPressed(); }
    std::vector<std::string> OpenWindows() override { return harness_.World().OpenWindows(); }
    std::vector<unsigned> CommandsRun() override { return harness_.World().CommandsRun(); }
    std::vector<Text> ChatLines() override { return harness_.ChatLines(); }
    std::string TextOf(HWND control) override { return harness_.TextOf(control); }
    bool IsChecked(HWND checkBox) override { return harness_.IsChecked(checkBox); }
    bool IsIgnored(const std::string& screenName) override
    {
        return harness_.World().IsIgnored(screenName);
    }
    std::vector<std::string> InstantMessagesSent() override
    {
        return standin::InstantMessagesSentLines(harness_.World());
    }
    bool MailPreference(int box) override { return harness_.World().MailPreference(box); }
    void MemberSays(const std::string& member, const std::string& text) override
    {
        // The line is spoken from outside the client, as another member would do it, and not
        // through the client's controls.
        harness_.FromOutside([&](standin::World& world) { world.MemberSays(member, text); });
    }

private:
    // Borrowed, not owned: the harness must outlive the adapter.
    ClientHarness& harness_;
};

class SharedScenario : public ::testing::TestWithParam<ScenarioRun> {};

TEST_P(SharedScenario, EndsAlikeAtEveryClientLatency)
{
    const ScenarioRun& run = GetParam();
    RunAtEveryLatency(
        [&](ClientHarness& harness) {
            SimulatedClient client(harness);
            run.scenario->run(client);
            // A scenario may return while the client is still building windows. A tree taken at
            // that moment would depend on the latency, so the building has to end first.
            EXPECT_TRUE(WaitUntil([&] { return !harness.ClientBuilding(); }));
            return harness.WindowTree();
        },
        standin::NamedWorld(run.world));
}

// The run's name becomes part of the test's name, so names must be unique and hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Simulated, SharedScenario, ::testing::ValuesIn(ScenarioRuns()),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace velkor::test
