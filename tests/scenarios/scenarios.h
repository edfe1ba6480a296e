// Scenarios of the automation that run unchanged on the simulated window system and on the real
// one (the stand-in built for Windows, in a process of its own, under Wine): each drives the
// client through the automation and platform/ alone, and asks the client's world what happened
// through ClientUnderTest. Wherever the two window systems disagree, a scenario fails on one side.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "base/text.h"
#include "platform/win_types.h"

namespace velkor::test {

// What a scenario asks the client itself: its world's record, and its controls as it reads them.
class ClientUnderTest {
public:
    virtual ~ClientUnderTest() = default;
    virtual std::vector<std::string> LinesSaidBy(const std::string& screenName) = 0;
    virtual std::vector<std::string> IconsPressed() = 0;
    virtual std::vector<std::string> OpenWindows() = 0;
    virtual std::vector<unsigned> CommandsRun() = 0;
    // The lines of the user's room: sender, ":", a tab, the text.
    virtual std::vector<Text> ChatLines() = 0;
    virtual std::string TextOf(HWND control) = 0;
    virtual bool IsChecked(HWND checkBox) = 0;
    // Whether the user has ticked "Ignore Member" for the member.
    virtual bool IsIgnored(const std::string& screenName) = 0;
    // The instant messages sent: the addressee, ":", a tab, the text.
    virtual std::vector<std::string> InstantMessagesSent() = 0;
    // Whether the mail preference's box (1 to 6) is checked in the client's world.
    virtual bool MailPreference(int box) = 0;
    // A member says a line in the user's room; the client shows it at once.
    virtual void MemberSays(const std::string& member, const std::string& text) = 0;
};

struct Scenario {
    const char* name;
    const char* world;  // a world of standin::NamedWorld
    void (*run)(ClientUnderTest& client);
    bool meetsModals = false;  // runs on the world's modal form too
};

std::span<const Scenario> Scenarios();

// A scenario on a world: its own as named, the same world with its windows half-built
// (standin::kHalfBuilt; the run's name then ends in "_HalfBuilt"), and for a scenario that meets
// modals the world with modal dialogs (standin::kModal; "_Modal").
struct ScenarioRun {
    const Scenario* scenario;
    std::string world;
    std::string name;
};

// Every scenario on each of its worlds.
std::vector<ScenarioRun> ScenarioRuns();

// A scenario and a run by name in test output.
inline void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }
inline void PrintTo(const ScenarioRun& run, std::ostream* out) { *out << run.name; }

}  // namespace velkor::test
