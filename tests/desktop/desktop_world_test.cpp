// The desktop program's default world: a signed-on newcomer in a room whose members talk.
#include "desktop/desktop_world.h"

#include <gtest/gtest.h>

#include "client/pause.h"
#include "platform/user32.h"
#include "tests/support/client_harness.h"

namespace velkor {
namespace {

TEST(DesktopWorld, NewcomerInTownSquareWhereMembersSayALineNowAndThen)
{
    test::ClientHarness harness(DesktopWorld());
    // The greeting and the room are children of the frame's MDI client, not top-level windows.
    const HWND mdi =
        FindWindowExA(FindWindowA("AOL Frame25", nullptr), nullptr, "MDIClient", nullptr);
    EXPECT_TRUE(FindWindowExA(mdi, nullptr, "AOL Child", "Welcome, Newcomer!"));
    EXPECT_TRUE(FindWindowExA(mdi, nullptr, "AOL Child", "Town Square"));
    // A reference, so that lines said during the pause show up in it.
    const standin::Room& room = *harness.World().CurrentRoom();
    EXPECT_GE(room.people.size(), 4u);
    EXPECT_TRUE(room.lines.empty());

    // Two intervals bring two lines; the extra half second keeps the check clear of the moment a
    // line falls due and still short of the third.
    Pause(2 * kChatterEverySeconds + 0.5);
    ASSERT_EQ(room.lines.size(), 2u);
    for (const standin::ChatLine& line : room.lines)
        EXPECT_NE(line.sender, "Newcomer");
}

}  // namespace
}  // namespace velkor
