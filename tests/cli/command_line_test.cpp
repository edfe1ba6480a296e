/*
 * Checks how ReadCommandArguments sorts a command line into options, their values and operands.
 * Read turns the result, or the problem returned instead, into one string, so each case is just
 * arguments and the string expected.
 */
#include "cli/command_line.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

// The second field tells whether the option takes a value: "--value" without one is a problem,
// while "--flag=yes" counts as an unknown option.
constexpr OptionSpec kOptions[] = {{"--flag", false}, {"--value", true}};

// The options as "name=value" or "name", then "|", then the operands, or the problem.
std::string Read(std::vector<std::string_view> args,
                 UnknownOptions unknown = UnknownOptions::AreWrong)
{
    CommandArguments arguments;
    if (const std::optional<std::string> problem =
            ReadCommandArguments(args, kOptions, unknown, " (hint)", arguments))
        return *problem;
    std::string read;
    // Options are listed in the order they are stored. An empty value prints like none at all.
    for (const GivenOption& option : arguments.options)
        read += std::string(option.name) +
                (option.value.empty() ? "" : "=" + std::string(option.value)) + " ";
    read += "|";
    for (const std::string_view operand : arguments.operands)
        read += " " + std::string(operand);
    return read;
}

TEST(CommandLine, ReadsOptionsValuesAndOperandsOneWayForEveryCommand)
{
    // A value starts after the first "=", so "--value=x=y" gives "x=y". A lone "-" is an operand;
    // the first "--" is dropped and turns everything after it into operands.
    const struct {
        std::vector<std::string_view> args;
        std::string read;
    } cases[] = {
        {{}, "|"},
        {{"a", "--flag", "b"}, "--flag | a b"},
        {{"--value", "v", "--flag"}, "--value=v --flag |"},
        {{"--value=x=y"}, "--value=x=y |"},
        {{"--value", "--flag"}, "--value=--flag |"},  // the next argument is the value
        {{"-", "--", "--flag", "-x"}, "| - --flag -x"},
        {{"--value"}, "--value needs a value (hint)"},
        {{"--flag", "--flag"}, "--flag is given twice: give it once (hint)"},
        {{"--value=a", "--value", "b"}, "--value is given twice: give it once (hint)"},
        {{"--flag=yes"}, "unknown option \"--flag=yes\" (hint)"},
        {{"-x"}, "unknown option \"-x\" (hint)"},
        {{"a", "--other", "--flag"}, "unknown option \"--other\" (hint)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.args), c.read) << testing::PrintToString(c.args);
    // A command whose operands are names takes an unknown option as one.
    EXPECT_EQ(Read({"--other", "--flag=yes", "--flag"}, UnknownOptions::AreOperands),
              "--flag | --other --flag=yes");
}

}  // namespace
}  // namespace velkor
