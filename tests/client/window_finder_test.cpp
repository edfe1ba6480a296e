#include "client/window_finder.h"

#include <gtest/gtest.h>

#include <string>

#include "base/encoding.h"
#include "client/client_windows.h"
#include "client/instant_messages.h"
#include "client/window_text.h"
#include "platform/user32.h"
#include "tests/support/client_harness.h"
#include "tests/support/client_windows.h"
#include "tests/support/message_log.h"

namespace velkor {
namespace {

using standin::WindowShape;
using standin::World;
using test::ClientHarness;
using test::DefaultWorld;
using test::FindMdiChild;
using test::RunAtEveryLatency;

// A window captioned caption holding those controls, then that many icons, each icon captioned by
// its position.
WindowShape WithIcons(std::string caption, std::vector<std::string> controls, int icons)
{
    WindowShape shape{"AOL Child", std::move(caption), {}, {}};
    for (std::string& control : controls)
        shape.children.push_back({std::move(control), "", {}, {}});
    for (int icon = 1; icon <= icons; ++icon)
        shape.children.push_back({"_AOL_Icon", std::to_string(icon), {}, {}});
    return shape;
}

constexpr WindowDescription kHalf = MdiChild("Half");

TEST(Resolve, FindsTheNthChildOnlyWhenEveryStepFoundOne)
{
    ClientHarness harness(DefaultWorld().WithWindow(WithIcons("Half", {}, 4)));
    const HWND half = Resolve(kHalf);
    ASSERT_NE(half, nullptr);
    for (int position = 1; position <= 4; ++position) {
        const HWND icon = Resolve({&kHalf, "_AOL_Icon", nullptr, position});
        EXPECT_EQ(TextToAnsi(GetWindowCaption(icon)), std::to_string(position));
    }
    // Past the end the walk stops: it never comes round to the first icons again.
    for (int position : {5, 6, 9, 10})
        EXPECT_EQ(Resolve({&kHalf, "_AOL_Icon", nullptr, position}), nullptr) << position;
    EXPECT_EQ(Resolve({&kHalf, "_AOL_Icon", nullptr, 1, [](HWND) { return false; }}), nullptr);
    EXPECT_EQ(ResolveIn(nullptr, kMdiClient), nullptr);
}

// A client whose windows are still being made: the operations see a window before all its icons
// are there, and must neither type into it nor click another icon than theirs. Whether nothing
// reached the controls of the window captioned caption.
bool NothingReached(ClientHarness& harness, const char* caption)
{
    const HWND window = FindMdiChild(caption);
    for (HWND control = FindWindowExA(window, nullptr, nullptr, nullptr); control;
         control = FindWindowExA(window, control, nullptr, nullptr))
        if (!test::MessagesTo(harness.Windows(), control).empty())
            return false;
    return window != nullptr;
}

TEST(Resolve, AWindowWithFewerIconsThanAnOperationsIconIsNeverReady)
{
    for (int icons : {1, 3, 4, 5, 6, 7}) {
        SCOPED_TRACE(::testing::Message() << icons << " icons");
        RunAtEveryLatency(
            [](ClientHarness& harness) {
                SendInstantMessage(u"Guest1", u"hi");
                EXPECT_TRUE(NothingReached(harness, "Send Instant Message"));
                return harness.WindowTree();
            },
            DefaultWorld().NeverAnswering().WithWindow(
                WithIcons("Send Instant Message", {"RICHCNTL"}, icons)));
    }
}

}  // namespace
}  // namespace velkor
