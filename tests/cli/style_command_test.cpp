#include "cli/style_command.h"

#include <gtest/gtest.h>

#include "tests/cli/command_outcome.h"
#include "text/named_styles.h"

#include <set>
#include <string>
#include <vector>

namespace velkor {
namespace {

CommandOutcome Style(std::vector<std::string_view> args, const std::string& input = "")
{
    return RunCommand(RunStyleCommand, std::move(args), input);
}

TEST(StyleCommand, WrongCommandLinesSayWhatIsWrongAndExitWithTwo)
{
    const struct {
        std::vector<std::string_view> args;
        std::string message;
    } cases[] = {
        {{}, "no style named: give NAME"},
        {{"Shadeart"}, "unknown style \"Shadeart\""},
        {{"--lits"}, "unknown style \"--lits\""},
        {{"ShadeArt", "MirrorText"}, "give one NAME or --list, not 2 arguments"},
        {{"--list", "ShadeArt"}, "give one NAME or --list, not 2 arguments"},
    };
    for (const auto& c : cases) {
        const CommandOutcome run = Style(c.args, "a|b\n");
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_EQ(run.err, "velkor-text style: " + c.message + " (see velkor-text style --list)\n");
        EXPECT_EQ(run.out, "");
    }
}

TEST(StyleCommand, ListsEveryStyleAndTransformByItsName)
{
    const CommandOutcome list = Style({"--list"});
    EXPECT_EQ(list.status, 0);
    std::vector<std::string> names;
    std::istringstream lines(list.out);
    for (std::string name; std::getline(lines, name);)
        names.push_back(name);
    std::vector<std::string> registered;
    for (const NamedStyle& style : NamedStyles())
        registered.emplace_back(style.name);
    ASSERT_EQ(names, registered);
    // A picture that every operation changes in its own way, so a name that ran the wrong
    // operation would most likely repeat another's output.
    const std::string picture =
        "  ____  \xC2\xAF\xC2\xAF\xC2\xAF\xC2\xAF\xC2\xAF\xC2\xAF\xC2\xAF\n"
        " /    \\ |\xC2\xAF\xC2\xAF \xC2\xA6\xC2\xAF\xC2\xAF|\n"
        "|      |   '  ' '\n"
        "{[(;)]} ,\xC2\xB4 `,:\n";
    std::set<std::string> outputs;
    for (const std::string& name : names) {
        const CommandOutcome run = Style({name}, picture);
        EXPECT_EQ(run.status, 0) << name << ": " << run.err;
        outputs.insert(run.out);
    }
    EXPECT_EQ(outputs.size(), names.size());
}

TEST(StyleCommand, RestylesStandardInputKeepingItsFinalLineEnd)
{
    const struct {
        std::string_view name;
        std::string input;
        std::string output;
    } cases[] = {
        {"ShadeArt", "   |\n  /\n", ".:;\xC2\xA6\n:;/\n"},  // UTF-8 both ways: ".:;¦"
        {"OverlinesToVee", "\xC2\xAF\xC2\xAF\xC2\xAF\xC2\xAF", "\xC2\xAF`v\xC2\xB4\xC2\xAF"},
        {"UpsideDownText", "ab\ncd\n", "cd\nab\n"},
        {"UpsideDownText", "ab\r\ncd", "cd\nab"},
        {"IndentLines", "ab\ncd\n", " ab\n cd\n"},
        {"IndentLines", "ab\n\n", " ab\n \n"},  // only one final line end is kept apart
        {"MirrorText", "a(b\r\nc<d\r\n", "b)a\nd>c\n"},
        {"DoubleLettersByLine", "ab\nc", "aabb\ncc"},
        {"RemoveSpaces", "a b c", "abc"},
        {"ArtToDots", "", ""},
        {"IndentLines", "", " "},
    };
    for (const auto& c : cases) {
        const CommandOutcome run = Style({c.name}, c.input);
        EXPECT_EQ(run.status, 0) << c.name;
        EXPECT_EQ(run.out, c.output) << c.name << " on " << testing::PrintToString(c.input);
        EXPECT_EQ(run.err, "");
    }
}

TEST(StyleCommand, HelpSaysHowToUseIt)
{
    const CommandOutcome run = Style({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("Usage: velkor-text style NAME\n")) << run.out;
    EXPECT_EQ(run.err, "");
}

}  // namespace
}  // namespace velkor
