#include "desktop/client_turns.h"

#include <gtest/gtest.h>
#include <QTest>

#include "desktop/desktop_world.h"
#include "tests/desktop/qt_test_support.h"

namespace velkor {
namespace {

// Qt's event loop alone, as when the program waits for the user, gives the client no turn; with
// the turns running the member whose line is due says it.
TEST(ClientTurns, TheMembersChatOnWhileTheProgramWaitsForTheUser)
{
    TestApp();
    test::ClientHarness harness(DesktopWorld(), QtClientHarness::ProcessQtEvents);
    const standin::Room& room = *harness.World().CurrentRoom();
    harness.TestClock().Advance(kChatterEverySeconds + 0.5);
    QTest::qWait(2 * kClientTurnMilliseconds);
    EXPECT_TRUE(room.lines.empty());

    const ClientTurns turns(harness.Windows());
    EXPECT_TRUE(QTest::qWaitFor([&] { return room.lines.size() == 1; }, 1000));
}

}  // namespace
}  // namespace velkor
