/*
 * Checks how DoEvents finds its pump: installing one returns the pump it replaces, scoped pumps
 * undo themselves in reverse order, and a pump may be replaced during its own run. The pump is
 * shared by the tests, so each leaves none installed.
 */
#include "base/do_events.h"

#include <gtest/gtest.h>

#include <string>

namespace velkor {
namespace {

TEST(DoEvents, RunsTheInstalledPumpAndRestoresThePrevious)
{
    DoEvents();  // nothing installed: does nothing
    int outer = 0;
    int inner = 0;
    const EventPump none = InstallEventPump([&] { ++outer; });
    EXPECT_FALSE(none);
    DoEvents();
    EventPump previous = InstallEventPump([&] { ++inner; });
    DoEvents();
    DoEvents();
    // Puts the outer pump back for its second run; the empty pump installed next makes the last
    // DoEvents count nothing.
    InstallEventPump(std::move(previous));
    DoEvents();
    InstallEventPump({});
    DoEvents();
    EXPECT_EQ(outer, 2);
    EXPECT_EQ(inner, 2);
}

TEST(DoEvents, ScopedPumpsNestAndPutBackThePumpTheyReplaced)
{
    std::string runs;
    {
        const ScopedEventPump outer([&] { runs += 'o'; });
        DoEvents();
        {
            const ScopedEventPump inner([&] { runs += 'i'; });
            DoEvents();
        }
        DoEvents();
    }
    DoEvents();
    EXPECT_EQ(runs, "oio");
}

TEST(DoEvents, APumpMayReplaceItselfWhileItRuns)
{
    int runs = 0;
    InstallEventPump([&] {
        ++runs;
        InstallEventPump({});  // destroys this pump's own closure if DoEvents held it by reference
        ++runs;
    });
    DoEvents();
    DoEvents();
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace velkor
