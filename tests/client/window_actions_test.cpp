#include "client/window_actions.h"

#include <gtest/gtest.h>

#include "platform/user32.h"
#include "platform/win_constants.h"
#include "sim/client_layout.h"
#include "tests/support/client_harness.h"
#include "tests/support/message_log.h"

namespace velkor {
namespace {

using sim::Control;
using sim::Delivery;
using test::ClientHarness;
using test::LoggedMessage;
using test::MessagesTo;

struct Fixture {
    Fixture()
    {
        sim::WindowDescription iconDescription = Control("_AOL_Icon");
        iconDescription.onPress = [this](sim::AolClient&, HWND) { ++presses; };
        harness.emplace(sim::Layout(
            "Velkor", {sim::MainWindow(
                          {sim::AolChild("Prefs", {iconDescription, Control("_AOL_Checkbox")})})}));
        const HWND mdi =
            FindWindowExA(FindWindowA("AOL Frame25", nullptr), nullptr, "MDIClient", nullptr);
        prefs = FindWindowExA(mdi, nullptr, "AOL Child", "Prefs");
        icon = FindWindowExA(prefs, nullptr, "_AOL_Icon", nullptr);
        box = FindWindowExA(prefs, nullptr, "_AOL_Checkbox", nullptr);
    }
    int presses = 0;
    std::optional<ClientHarness> harness;
    HWND prefs, icon, box;
};

TEST(WindowActions, ClickAndSpaceSendTheirPairsOfMessages)
{
    Fixture f;
    ClickWindow(f.icon);
    PressSpace(f.icon);
    ClickWindow(f.box);
    EXPECT_EQ(f.presses, 2);
    EXPECT_TRUE(f.harness->Client().IsChecked(f.box));
    const std::vector<LoggedMessage> expected = {
        {"_AOL_Icon", WM_LBUTTONDOWN, 0, 0, "", Delivery::Sent},
        {"_AOL_Icon", WM_LBUTTONUP, 0, 0, "", Delivery::Sent},
        {"_AOL_Icon", WM_KEYDOWN, VK_SPACE, 0, "", Delivery::Sent},
        {"_AOL_Icon", WM_KEYUP, VK_SPACE, 0, "", Delivery::Sent},
    };
    EXPECT_EQ(MessagesTo(f.harness->Windows(), f.icon), expected);
}

TEST(WindowActions, HideUnhideAndPostClose)
{
    Fixture f;
    HideWindow(f.prefs);
    EXPECT_EQ(IsWindowVisible(f.icon), 0);
    UnhideWindow(f.prefs);
    EXPECT_EQ(IsWindowVisible(f.icon), 1);

    PostClose(f.prefs);
    EXPECT_TRUE(f.harness->Windows().IsWindow(f.prefs));  // closes on the client's turn
    const HWND mdi =
        FindWindowExA(FindWindowA("AOL Frame25", nullptr), nullptr, "MDIClient", nullptr);
    EXPECT_EQ(FindWindowExA(mdi, nullptr, "AOL Child", "Prefs"), nullptr);
    EXPECT_EQ(MessagesTo(f.harness->Windows(), f.prefs),
              (std::vector<LoggedMessage>{{"AOL Child", WM_CLOSE, 0, 0, "", Delivery::Posted}}));

    ClickWindow(nullptr);
    PressSpace(nullptr);
    HideWindow(nullptr);
    PostClose(nullptr);
    EXPECT_EQ(f.harness->Windows().Record().size(), 1u);
}

}  // namespace
}  // namespace velkor
