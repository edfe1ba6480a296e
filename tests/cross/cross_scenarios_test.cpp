// The shared scenarios on the real window system: the stand-in runs as velkor-standin.exe, a
// process of its own, and the automation drives it from this one.
#include <gtest/gtest.h>

#include "base/encoding.h"
#include "platform/wait.h"
#include "tests/cross/standin_process.h"
#include "tests/scenarios/scenarios.h"
#include "win32/backend.h"

namespace velkor::test {
namespace {

std::string Number(HWND window) { return std::to_string(reinterpret_cast<std::uintptr_t>(window)); }

// Answers the scenarios' questions by asking the other process: each method sends a command word
// with its arguments as strings and turns the returned lines into the type the scenario expects.
class StandInClient final : public ClientUnderTest {
public:
    explicit StandInClient(StandInProcess& process) : process_(process) {}

    std::vector<std::string> LinesSaidBy(const std::string& screenName) override
    {
        return process_.Ask({"lines-said-by", screenName});
    }
    std::vector<std::string> IconsPressed() override { return process_.Ask({"icons-pressed"}); }
    std::vector<std::string> OpenWindows() override { return process_.Ask({"open-windows"}); }
    std::vector<unsigned> CommandsRun() override
    {
        std::vector<unsigned> ids;
        // std::stoul throws on a line that does not start with a number, so a malformed answer
        // ends the test instead of counting as a command.
        for (const std::string& id : process_.Ask({"commands-run"}))
            ids.push_back(static_cast<unsigned>(std::stoul(id)));
        return ids;
    }
    std::vector<Text> ChatLines() override
    {
        std::vector<Text> lines;
        // The lines arrive as ANSI bytes and are converted here, whereas LinesSaidBy hands its
        // bytes on unchanged.
        for (const std::string& line : process_.Ask({"chat-lines"}))
            lines.push_back(AnsiToText(line));
        return lines;
    }
    std::string TextOf(HWND control) override
    {
        const std::vector<std::string> answer = process_.Ask({"text-of", Number(control)});
        // An answer without lines means an empty text; front() on an empty vector would be
        // undefined.
        return answer.empty() ? "" : answer.front();
    }
    bool IsChecked(HWND checkBox) override
    {
        // True only for an answer of exactly one line, "1"; an empty answer counts as unchecked.
        return process_.Ask({"is-checked", Number(checkBox)}) == std::vector<std::string>{"1"};
    }
    bool IsIgnored(const std::string& screenName) override
    {
        return process_.Ask({"is-ignored", screenName}) == std::vector<std::string>{"1"};
    }
    std::vector<std::string> InstantMessagesSent() override
    {
        return process_.Ask({"instant-messages-sent"});
    }
    bool MailPreference(int box) override
    {
        return process_.Ask({"mail-preference", std::to_string(box)}) ==
               std::vector<std::string>{"1"};
    }
    void MemberSays(const std::string& member, const std::string& text) override
    {
        process_.Ask({"member-says", member, text});
    }

private:
    // Not owned: the process must outlive this object.
    StandInProcess& process_;
};

class CrossProcess : public ::testing::TestWithParam<ScenarioRun> {};

TEST_P(CrossProcess, RunsAgainstTheStandInProgram)
{
    const ScenarioRun& run = GetParam();
    // The order of these locals matters, as they are destroyed in reverse: the client goes before
    // the process it refers to, and the backend goes last.
    win32::Backend backend;
    const ScopedWaitLimit limit(10);
    StandInProcess standIn(run.world);
    ASSERT_TRUE(standIn.Running());
    StandInClient client(standIn);
    run.scenario->run(client);
}

// Makes one test for each scenario run, named after it; GoogleTest needs these names to be unique.
INSTANTIATE_TEST_SUITE_P(Wine, CrossProcess, ::testing::ValuesIn(ScenarioRuns()),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace velkor::test
