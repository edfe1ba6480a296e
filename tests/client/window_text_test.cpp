#include "client/window_text.h"

#include <gtest/gtest.h>

#include "platform/user32.h"
#include "platform/win_constants.h"
#include "sim/client_layout.h"
#include "tests/support/client_harness.h"

namespace velkor {
namespace {

using sim::Control;
using testing::ClientHarness;
using testing::RunAtEveryLatency;

sim::ClientLayout Layout()
{
    sim::WindowSpec full = Control("_AOL_Listbox");
    full.items = {sim::Item("abc"), sim::Item("def")};
    return sim::Layout("Velkor", {sim::MainWindow({sim::AolChild(
                                     "Lists \xB7 1", {full, Control("_AOL_Tree"), Control("_AOL_View", "profile \x85")})})});
}

HWND Lists()
{
    const HWND mdi = FindWindowExA(FindWindowA("AOL Frame25", nullptr), nullptr, "MDIClient", nullptr);
    return FindWindowExA(mdi, nullptr, "AOL Child", nullptr);
}

TEST(WindowText, ReadsCaptionsAndControlTexts)
{
    RunAtEveryLatency([](ClientHarness& harness) {
        EXPECT_EQ(GetWindowCaption(FindWindowA("AOL Frame25", nullptr)), u"America Online");
        EXPECT_EQ(GetWindowCaption(Lists()), u"Lists \u00B7 1");
        EXPECT_EQ(GetWindowCaption(FindWindowExA(Lists(), nullptr, "_AOL_Tree", nullptr)), u"");
        EXPECT_EQ(GetWindowCaption(nullptr), u"");

        const HWND view = FindWindowExA(Lists(), nullptr, "_AOL_View", nullptr);
        EXPECT_EQ(GetWindowTextByMessage(view), u"profile \u2026");
        EXPECT_EQ(GetWindowTextByMessage(nullptr), u"");
        SetWindowTextByMessage(view, u"\u00A8new");
        EXPECT_EQ(harness.Client().TextOf(view), "\xA8new");
        SetWindowTextByMessage(nullptr, u"nowhere");
        return harness.WindowTree();
    }, Layout());
}

TEST(WindowText, CaptionAndTextByMessageReadDifferentThings)
{
    // Another process's text box has no caption: its content comes only by WM_GETTEXT. A static's
    // text is its caption, which both read.
    sim::WindowSpec view = Control("_AOL_View", "the profile");
    const sim::ClientLayout layout = sim::Layout(
        "Velkor", {sim::MainWindow({sim::AolChild("Profile", {view, Control("_AOL_Static", "label")})})});
    RunAtEveryLatency([](ClientHarness& harness) {
        const HWND mdi = FindWindowExA(FindWindowA("AOL Frame25", nullptr), nullptr, "MDIClient", nullptr);
        const HWND profile = FindWindowExA(mdi, nullptr, "AOL Child", "Profile");
        const HWND box = FindWindowExA(profile, nullptr, "_AOL_View", nullptr);
        EXPECT_EQ(GetWindowTextByMessage(box), u"the profile");
        EXPECT_EQ(GetWindowCaption(box), u"");
        SetWindowTextByMessage(box, u"changed");
        EXPECT_EQ(GetWindowTextByMessage(box), u"changed");
        EXPECT_EQ(GetWindowCaption(box), u"");

        const HWND label = FindWindowExA(profile, nullptr, "_AOL_Static", nullptr);
        EXPECT_EQ(GetWindowCaption(label), u"label");
        EXPECT_EQ(GetWindowTextByMessage(label), u"label");
        SetWindowTextByMessage(label, u"relabelled");
        EXPECT_EQ(GetWindowCaption(label), u"relabelled");
        EXPECT_EQ(GetWindowCaption(profile), u"Profile");
        return harness.WindowTree();
    }, layout);
}

TEST(WindowText, ReadsTheFirstListItem)
{
    RunAtEveryLatency([](ClientHarness& harness) {
        EXPECT_EQ(GetListItemTextByMessage(FindWindowExA(Lists(), nullptr, "_AOL_Listbox", nullptr)), u"abc");
        EXPECT_EQ(GetListItemTextByMessage(FindWindowExA(Lists(), nullptr, "_AOL_Tree", nullptr)), u"");
        EXPECT_EQ(GetListItemTextByMessage(nullptr), u"");
        return harness.WindowTree();
    }, Layout());
}

}  // namespace
}  // namespace velkor
