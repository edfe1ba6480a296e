// The stand-in's toolbar menus and preference windows as the automation meets them: the hidden
// menu window a world may hold, the mail preferences' check boxes, and the answers of the world.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/window_actions.h"
#include "client/window_finder.h"
#include "client/window_text.h"
#include "platform/user32.h"
#include "platform/wait.h"
#include "platform/win_constants.h"
#include "tests/support/client_harness.h"
#include "tests/support/client_windows.h"

namespace velkor {
namespace {

using standin::World;
using test::ClientHarness;
using test::DefaultWorld;
using test::FindMdiChild;

// Drives the toolbar menu and the preference windows through posted messages and clicks, then
// compares what the windows report with what the harness's world holds. A window opened by a
// posted message is waited for, while one opened by ClickWindow is looked up straight away.
// ToolbarIcon finds the n-th icon, counted from 1, in the inner of the two nested toolbars.
HWND ToolbarIcon(int n)
{
    const HWND main = FindWindowA("AOL Frame25", nullptr);
    return FindNthChild(FindWindowExA(FindWindowExA(main, nullptr, "AOL Toolbar", nullptr), nullptr,
                                      "_AOL_Toolbar", nullptr),
                        "_AOL_Icon", n);
}

TEST(PreferenceWindows, AHiddenMenuWindowIsThereBeforeAndBehindTheMenuThatOpens)
{
    ClientHarness harness(DefaultWorld().WithHiddenMenuWindow());
    const HWND hidden = FindWindowA("#32768", nullptr);
    ASSERT_TRUE(hidden);
    EXPECT_FALSE(IsWindowVisible(hidden));
    PostMessageA(ToolbarIcon(6), WM_LBUTTONDOWN, 0, 0);
    PostMessageA(ToolbarIcon(6), WM_LBUTTONUP, 0, 0);
    // A search by class alone would match the hidden window at once, so the wait is for a
    // different handle, which also shows that the new menu is found ahead of the hidden one.
    EXPECT_TRUE(WaitUntil([hidden] { return FindWindowA("#32768", nullptr) != hidden; }));
    EXPECT_TRUE(IsWindowVisible(FindWindowA("#32768", nullptr)));

    // The first harness is still in scope here, yet its menu window must not be found: lookups see
    // the windows of the harness made last.
    ClientHarness without(DefaultWorld());
    EXPECT_EQ(FindWindowA("#32768", nullptr), nullptr);
}

TEST(PreferenceWindows, AMailPreferenceBoxIsCheckedByAnyStateButZero)
{
    ClientHarness harness(DefaultWorld());
    PostMessageA(FindWindowA("AOL Frame25", nullptr), WM_COMMAND, 501, 0);  // Preferences
    ASSERT_TRUE(WaitUntil([] { return FindMdiChild("Preferences") != nullptr; }));
    ClickWindow(FindNthChild(FindMdiChild("Preferences"), "_AOL_Icon", 3));
    const HWND modal = FindWindowA("_AOL_Modal", "Mail Preferences");
    ASSERT_TRUE(modal);
    const HWND box = FindNthChild(modal, "_AOL_Checkbox", 2);
    // Zero stands between the other states, so that 1 and 2 each have to turn the box on again and
    // cannot pass on what an earlier state left.
    const struct {
        WPARAM state;
        LRESULT reads;
    } cases[] = {
        {static_cast<WPARAM>(-1), BST_CHECKED},
        {0, BST_UNCHECKED},
        {1, BST_CHECKED},
        {0, BST_UNCHECKED},
        {2, BST_CHECKED},
    };
    for (const auto& c : cases) {
        SendMessageA(box, BM_SETCHECK, c.state, 0);
        EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), c.reads) << c.state;
        // The second check box stands for preference 2, so the world has to follow the box after
        // every message.
        EXPECT_EQ(harness.World().MailPreference(2), c.reads == BST_CHECKED);
    }
    // The last state in the table was 2, which left the box checked, so this click must clear it.
    ClickWindow(box);  // a click toggles
    EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    // The neighbouring preference was never touched and must not have changed along with the
    // second.
    EXPECT_FALSE(harness.World().MailPreference(1));
}

TEST(PreferenceWindows, TheParentalControlsAnswerIsTheWorlds)
{
    const struct {
        World world;
        Text answer;
    } cases[] = {
        {DefaultWorld(), u"Set Parental Controls"},
        {DefaultWorld().WithParentalControls(false),
         u"Parental Controls can only be set\r\nby the master screen name."},
        {DefaultWorld().WithParentalControlsAnswer("Ask later"), u"Ask later"},
    };
    for (const auto& c : cases) {
        // A new harness for each case, so an answer window from one case cannot be found in the
        // next.
        ClientHarness harness(c.world);
        PostMessageA(FindWindowA("AOL Frame25", nullptr), WM_COMMAND, 502, 0);
        ASSERT_TRUE(WaitUntil([] { return FindMdiChild("Parental Controls") != nullptr; }));
        for (int click = 0; click < 3; ++click)  // one answer however often it is clicked
            ClickWindow(
                FindWindowExA(FindMdiChild("Parental Controls"), nullptr, "_AOL_Icon", nullptr));
        // The null caption matches a window of this class whatever its title.
        const HWND answer = FindWindowA("_AOL_Modal", nullptr);
        EXPECT_EQ(GetWindowTextByMessage(FindWindowExA(answer, nullptr, "_AOL_Static", nullptr)),
                  c.answer);
        // Three clicks were made, so a count of 1 shows that the later ones opened no further
        // answer.
        EXPECT_EQ(std::ranges::count(harness.World().OpenWindows(), "America Online"), 1);
    }
}

}  // namespace
}  // namespace velkor
