#include "client/window_actions.h"

#include <gtest/gtest.h>

#include "platform/user32.h"
#include "platform/win_constants.h"
#include "tests/support/client_harness.h"
#include "tests/support/message_log.h"

namespace velkor {
namespace {

using sim::Delivery;
using testing::ClientHarness;
using testing::LoggedMessage;
using testing::MessagesTo;

struct Fixture {
    Fixture()
    {
        harness.emplace(standin::World().SignedOnAs("Velkor").WithWindow(
            {"AOL Child", "Prefs", {{"_AOL_Icon", "", {}, {}}, {"_AOL_Checkbox", "", {}, {}}}, {}}));
        const HWND mdi = FindWindowExA(FindWindowA("AOL Frame25", nullptr), nullptr, "MDIClient", nullptr);
        prefs = FindWindowExA(mdi, nullptr, "AOL Child", "Prefs");
        icon_ = FindWindowExA(prefs, nullptr, "_AOL_Icon", nullptr);
        box = FindWindowExA(prefs, nullptr, "_AOL_Checkbox", nullptr);
    }
    std::optional<ClientHarness> harness;
    HWND prefs, icon_, box;
};

TEST(WindowActions, ClickAndSpaceSendTheirPairsOfMessages)
{
    Fixture f;
    ClickWindow(f.icon_);
    PressSpace(f.icon_);
    ClickWindow(f.box);
    EXPECT_EQ(f.harness->World().IconsPressed(), (std::vector<std::string>{"Prefs", "Prefs"}));
    EXPECT_EQ(SendMessageA(f.box, BM_GETCHECK, 0, 0), BST_CHECKED);
    const std::vector<LoggedMessage> expected = {
        {"_AOL_Icon", WM_LBUTTONDOWN, 0, 0, "", Delivery::Sent},
        {"_AOL_Icon", WM_LBUTTONUP, 0, 0, "", Delivery::Sent},
        {"_AOL_Icon", WM_KEYDOWN, VK_SPACE, 0, "", Delivery::Sent},
        {"_AOL_Icon", WM_KEYUP, VK_SPACE, 0, "", Delivery::Sent},
    };
    EXPECT_EQ(MessagesTo(f.harness->Windows(), f.icon_), expected);
}

TEST(WindowActions, HideUnhideAndPostClose)
{
    Fixture f;
    HideWindow(f.prefs);
    EXPECT_EQ(IsWindowVisible(f.icon_), 0);
    UnhideWindow(f.prefs);
    EXPECT_EQ(IsWindowVisible(f.icon_), 1);

    PostClose(f.prefs);
    EXPECT_TRUE(f.harness->World().IsOpen("Prefs"));  // closes on the client's turn
    const HWND mdi = FindWindowExA(FindWindowA("AOL Frame25", nullptr), nullptr, "MDIClient", nullptr);
    EXPECT_EQ(FindWindowExA(mdi, nullptr, "AOL Child", "Prefs"), nullptr);
    EXPECT_FALSE(f.harness->World().IsOpen("Prefs"));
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
