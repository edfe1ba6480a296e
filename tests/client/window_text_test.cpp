/*
 * Checks reading and writing of window texts in the client, both as captions and by message, and
 * reading a list's first item. The client holds its texts as single bytes while the functions
 * under test take and give Unicode, so the worlds contain characters outside ASCII to exercise the
 * conversion both ways. Null windows and controls without text must read as empty.
 */
#include "client/window_text.h"

#include <gtest/gtest.h>

#include "platform/user32.h"
#include "platform/win_constants.h"
#include "tests/support/client_harness.h"

namespace velkor {
namespace {

using test::ClientHarness;
using test::RunAtEveryLatency;

// The bytes B7 and 85 must be read back as U+00B7 and U+2026. The second has a different number in
// Unicode, so merely widening each byte to a character would fail.
standin::World Layout()
{
    return standin::World().SignedOnAs("Velkor").WithWindow(
        {"AOL Child",
         "Lists \xB7 1",
         {{"_AOL_Listbox", "", {}, {"abc", "def"}},
          {"_AOL_Tree", "", {}, {}},
          {"_AOL_View", "profile \x85", {}, {}}},
         {}});
}

// Takes the first "AOL Child" whatever its caption, so the Lists window must come first among the
// MDI client's children; the caption check in the next test would show if it did not.
HWND Lists()
{
    const HWND mdi =
        FindWindowExA(FindWindowA("AOL Frame25", nullptr), nullptr, "MDIClient", nullptr);
    return FindWindowExA(mdi, nullptr, "AOL Child", nullptr);
}

TEST(WindowText, ReadsCaptionsAndControlTexts)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            EXPECT_EQ(GetWindowCaption(FindWindowA("AOL Frame25", nullptr)), u"America Online");
            EXPECT_EQ(GetWindowCaption(Lists()), u"Lists \u00B7 1");
            // The tree exists but has no caption, and the next check passes no window at all; both
            // must give an empty text.
            EXPECT_EQ(GetWindowCaption(FindWindowExA(Lists(), nullptr, "_AOL_Tree", nullptr)), u"");
            EXPECT_EQ(GetWindowCaption(nullptr), u"");

            const HWND view = FindWindowExA(Lists(), nullptr, "_AOL_View", nullptr);
            EXPECT_EQ(GetWindowTextByMessage(view), u"profile \u2026");
            EXPECT_EQ(GetWindowTextByMessage(nullptr), u"");
            // The opposite direction: U+00A8 must reach the control as the single byte A8, which
            // TextOf shows unconverted.
            SetWindowTextByMessage(view, u"\u00A8new");
            EXPECT_EQ(harness.TextOf(view), "\xA8new");
            SetWindowTextByMessage(nullptr, u"nowhere");
            return harness.WindowTree();
        },
        Layout());
}

TEST(WindowText, CaptionAndTextByMessageReadDifferentThings)
{
    // Another process's text box has no caption: its content comes only by WM_GETTEXT. A static's
    // text is its caption, which both read.
    const standin::World world = standin::World().SignedOnAs("Velkor").WithWindow(
        {"AOL Child",
         "Profile",
         {{"_AOL_View", "the profile", {}, {}}, {"_AOL_Static", "label", {}, {}}},
         {}});
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            const HWND mdi =
                FindWindowExA(FindWindowA("AOL Frame25", nullptr), nullptr, "MDIClient", nullptr);
            const HWND profile = FindWindowExA(mdi, nullptr, "AOL Child", "Profile");
            const HWND box = FindWindowExA(profile, nullptr, "_AOL_View", nullptr);
            EXPECT_EQ(GetWindowTextByMessage(box), u"the profile");
            EXPECT_EQ(GetWindowCaption(box), u"");
            // Writing by message changes the content alone: the new text is read back by message
            // while the caption stays empty.
            SetWindowTextByMessage(box, u"changed");
            EXPECT_EQ(GetWindowTextByMessage(box), u"changed");
            EXPECT_EQ(GetWindowCaption(box), u"");

            const HWND label = FindWindowExA(profile, nullptr, "_AOL_Static", nullptr);
            EXPECT_EQ(GetWindowCaption(label), u"label");
            EXPECT_EQ(GetWindowTextByMessage(label), u"label");
            // For a static the same write does change the caption, and the parent's own caption
            // must stay as it was.
            SetWindowTextByMessage(label, u"relabelled");
            EXPECT_EQ(GetWindowCaption(label), u"relabelled");
            EXPECT_EQ(GetWindowCaption(profile), u"Profile");
            return harness.WindowTree();
        },
        world);
}

TEST(WindowText, ReadsTheFirstListItem)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            // The list holds "abc" and "def", and only the first comes back. The tree has no items
            // and, like a null window, gives an empty text.
            EXPECT_EQ(
                GetListItemTextByMessage(FindWindowExA(Lists(), nullptr, "_AOL_Listbox", nullptr)),
                u"abc");
            EXPECT_EQ(
                GetListItemTextByMessage(FindWindowExA(Lists(), nullptr, "_AOL_Tree", nullptr)),
                u"");
            EXPECT_EQ(GetListItemTextByMessage(nullptr), u"");
            return harness.WindowTree();
        },
        Layout());
}

}  // namespace
}  // namespace velkor
