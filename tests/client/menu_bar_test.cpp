#include "client/menu_bar.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/win_constants.h"
#include "tests/support/client_harness.h"
#include "tests/support/message_log.h"

namespace velkor {
namespace {

using sim::Delivery;
using standin::Menu;
using standin::PopupEntry;
using standin::World;
using test::ClientHarness;
using test::DefaultWorld;
using test::LoggedMessage;
using test::MessageLog;
using test::RunAtEveryLatency;

PopupEntry Item(std::string text, unsigned id) { return {{std::move(text), id}, {}}; }

// "Setup" is an item of two menus and "Print" of two items of the first one; the third menu opens
// with a submenu.
World WithMenus()
{
    return DefaultWorld().WithMenuBar({
        Menu{"&File", {Item("&New", 11), Item("Print Setup", 12), Item("Print", 13)}},
        Menu{"&Window", {Item("Setup", 21), Item("&Cascade", 22)}},
        Menu{"&Tools", {{{"Setup Wizards", 0}, {Item("Wizard", 31)}}, Item("Options", 32)}},
    });
}

// The command runs before the operation returns (WM_COMMAND is sent): what ran, and what was
// sent for it.
void ExpectRunsOnly(ClientHarness& harness, std::optional<unsigned> command)
{
    std::vector<LoggedMessage> sent;
    std::vector<unsigned> run;
    if (command) {
        sent.push_back({"AOL Frame25", WM_COMMAND, *command, 0, "", Delivery::Sent});
        run.push_back(*command);
    }
    EXPECT_EQ(MessageLog(harness.Windows()), sent);
    EXPECT_EQ(harness.World().CommandsRun(), run);
}

// RunMenuByText(text) on world, at every latency.
void ExpectTextRunsOnly(const World& world, const Text& text, std::optional<unsigned> command)
{
    RunAtEveryLatency(
        [&](ClientHarness& harness) {
            RunMenuByText(text);
            ExpectRunsOnly(harness, command);
            return harness.WindowTree();
        },
        world);
}

TEST(RunMenuByText, RunsTheFirstItemHoldingTheTextFromTheLeftAndFromTheTop)
{
    const struct {
        Text text;
        std::optional<unsigned> runs;
    } cases[] = {
        {u"setup", 12},             // the first menu wins over an item higher up in the second
        {u"print", 12},             // the first from the top
        {u"SETUP", 12},             // letter case aside
        {u"cascade", 22},           // the "&" mark comes before it
        {u"&new", 11},              // the text is compared with its marks
        {u"", 11},                  // the empty text: the first item of the first menu
        {u"  ", 11},                // blanks: the buffer's tail behind the first item's text
        {u"options", 32},           // the submenu above it is passed over
        {u"wizard", std::nullopt},  // items of a submenu are not searched
        {u"setup wizards", std::nullopt},
        {u"nothing like it", std::nullopt},
    };
    for (const auto& c : cases)
        ExpectTextRunsOnly(WithMenus(), c.text, c.runs);
}

TEST(RunMenuByText, RunsNothingWhenTheItemItMatchesOpensASubmenu)
{
    // A submenu's text is read by a command it does not have: the buffer keeps its blanks, which
    // the empty text and blanks match. No later item runs in its place.
    const World world = DefaultWorld().WithMenuBar(
        {Menu{"&File", {{{"Recent", 0}, {Item("a.txt", 1)}}, Item("&New", 11)}}});
    const struct {
        Text text;
        std::optional<unsigned> runs;
    } cases[] = {{u"", std::nullopt}, {u"  ", std::nullopt}, {u"new", 11}};
    for (const auto& c : cases)
        ExpectTextRunsOnly(world, c.text, c.runs);
}

TEST(RunMenuByText, ATextLongerThanTheBufferMatchesNothing)
{
    ClientHarness harness(
        DefaultWorld().WithMenuBar({Menu{"&File", {Item(std::string(120, 'x'), 7)}}}));
    RunMenuByText(Text(99, u'x'));
    ExpectRunsOnly(harness, 7);
    harness.Windows().ClearRecord();
    RunMenuByText(Text(100, u'x'));  // the buffer holds 99 of them and the NUL
    EXPECT_TRUE(MessageLog(harness.Windows()).empty());
}

TEST(RunMenuByPosition, RunsTheItemAtThatPlace)
{
    const struct {
        int menu;
        int item;
        std::optional<unsigned> runs;
    } cases[] = {
        {0, 0, 11},           {0, 2, 13},           {1, 1, 22},
        {2, 1, 32},           {2, 0, std::nullopt},  // a submenu has no command
        {0, 3, std::nullopt}, {3, 0, std::nullopt}, {-1, 0, std::nullopt},
    };
    for (const auto& c : cases)
        RunAtEveryLatency(
            [&c](ClientHarness& harness) {
                RunMenuByPosition(c.menu, c.item);
                ExpectRunsOnly(harness, c.runs);
                return harness.WindowTree();
            },
            WithMenus());
}

TEST(MenuBar, TheDefaultMenusOpenTheirWindows)
{
    RunAtEveryLatency(
        [](ClientHarness& harness) {
            RunMenuByText(u"preferences");
            EXPECT_TRUE(harness.World().IsOpen("Preferences"));
            RunMenuByPosition(3, 0);
            EXPECT_TRUE(harness.World().IsOpen("Get a Member's Profile"));
            return harness.WindowTree();
        },
        DefaultWorld());
}

TEST(MenuBar, WithoutTheClientNothingIsSent)
{
    ClientHarness harness(std::nullopt);
    RunMenuByText(u"");
    RunMenuByPosition(0, 0);
    EXPECT_TRUE(harness.Windows().Record().empty());
}

}  // namespace
}  // namespace velkor
