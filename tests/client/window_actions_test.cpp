/*
 * Checks the small operations on single windows: clicking, pressing space, hiding, unhiding and
 * closing. Clicks and key presses are sent, so their effects can be checked at once, while the
 * close is posted and has to be waited for. The tests share a world with one window, whose
 * controls are looked up by class.
 */
#include "client/window_actions.h"

#include <gtest/gtest.h>

#include "platform/user32.h"
#include "platform/wait.h"
#include "platform/win_constants.h"
#include "tests/support/client_harness.h"
#include "tests/support/client_windows.h"
#include "tests/support/message_log.h"

namespace velkor {
namespace {

using sim::Delivery;
using test::ClientHarness;
using test::LoggedMessage;
using test::MessagesTo;
using test::RunAtEveryLatency;

// A "Prefs" window with an icon (the world notes its presses) and a check box.
standin::World PrefsWorld()
{
    return standin::World().SignedOnAs("Velkor").WithWindow(
        {"AOL Child", "Prefs", {{"_AOL_Icon", "", {}, {}}, {"_AOL_Checkbox", "", {}, {}}}, {}});
}

// Searches anew on each call and gives null once the window is gone, which the wait after
// PostClose relies on.
HWND Prefs() { return test::FindMdiChild("Prefs"); }

TEST(WindowActions, ClickAndSpaceSendTheirPairsOfMessages)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            const HWND icon = FindWindowExA(Prefs(), nullptr, "_AOL_Icon", nullptr);
            const HWND box = FindWindowExA(Prefs(), nullptr, "_AOL_Checkbox", nullptr);
            ClickWindow(icon);
            PressSpace(icon);
            ClickWindow(box);
            // Sent, so handled by the time each operation returns.
            EXPECT_EQ(harness.World().IconsPressed(), (std::vector<std::string>{"Prefs", "Prefs"}));
            EXPECT_TRUE(harness.IsChecked(box));
            const std::vector<LoggedMessage> expected = {
                {"_AOL_Icon", WM_LBUTTONDOWN, 0, 0, "", Delivery::Sent},
                {"_AOL_Icon", WM_LBUTTONUP, 0, 0, "", Delivery::Sent},
                {"_AOL_Icon", WM_KEYDOWN, VK_SPACE, 0, "", Delivery::Sent},
                {"_AOL_Icon", WM_KEYUP, VK_SPACE, 0, "", Delivery::Sent},
            };
            EXPECT_EQ(MessagesTo(harness.Windows(), icon), expected);
            return harness.WindowTree();
        },
        PrefsWorld());
}

TEST(WindowActions, HideUnhideAndPostClose)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            const HWND prefs = Prefs();
            const HWND icon = FindWindowExA(prefs, nullptr, "_AOL_Icon", nullptr);
            HideWindow(prefs);
            // IsWindowVisible is true only if the window and all its parents are visible, so the
            // icon shows the effect although only its parent was hidden.
            EXPECT_EQ(IsWindowVisible(icon), 0);
            UnhideWindow(prefs);
            EXPECT_EQ(IsWindowVisible(icon), 1);

            PostClose(prefs);
            EXPECT_TRUE(
                harness.Windows().IsWindow(prefs));  // posted: it closes when the client handles it
            // Waiting lets the simulated client handle the posted WM_CLOSE.
            EXPECT_TRUE(WaitUntil([] { return Prefs() == nullptr; }));
            EXPECT_EQ(
                MessagesTo(harness.Windows(), prefs),
                (std::vector<LoggedMessage>{{"AOL Child", WM_CLOSE, 0, 0, "", Delivery::Posted}}));

            // Null windows must be ignored: the record still holds just the one WM_CLOSE
            // afterwards. That count also shows that hiding and unhiding record no message.
            ClickWindow(nullptr);
            PressSpace(nullptr);
            HideWindow(nullptr);
            PostClose(nullptr);
            EXPECT_EQ(harness.Windows().Record().size(), 1u);
            return harness.WindowTree();
        },
        PrefsWorld());
}

}  // namespace
}  // namespace velkor
