/*
 * Checks how RunSubcommand picks a command from a table by the first argument, and what it answers
 * itself: usage errors, help and version. Dispatch runs it on an empty input and two string
 * streams and hands back the exit status with both texts, so that the tests can compare whole
 * outputs. The table's commands are stubs, one of which echoes what the dispatcher passed on to
 * it.
 */
#include "cli/subcommands.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "base/version.h"

namespace velkor {
namespace {

int EchoCommand(std::span<const std::string_view> args, CommandStreams streams)
{
    // The brackets show where each argument begins and ends, so one that was split, joined or
    // dropped would change the text.
    for (const std::string_view arg : args)
        streams.out << '[' << arg << ']';
    // The dispatcher's own outcomes here are 0, 1 and 2, so a 7 can only come from the command.
    return 7;
}

int OtherCommand(std::span<const std::string_view>, CommandStreams) { return 0; }

// The names, the descriptions and their order stand word for word in the help and error texts
// expected below.
constexpr Subcommand kTable[] = {
    {"echo", "writes its arguments", EchoCommand},
    {"other", "does nothing", OtherCommand},
};

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome Dispatch(std::vector<std::string_view> args)
{
    std::istringstream in;
    std::ostringstream out, err;
    const int status = RunSubcommand("prog", kTable, args, {in, out, err});
    return {status, out.str(), err.str()};
}

TEST(Subcommands, RunsTheNamedCommandWithTheRestOfTheArguments)
{
    const Outcome run = Dispatch({"echo", "a", "--b"});
    EXPECT_EQ(run.status, 7);
    EXPECT_EQ(run.out, "[a][--b]");
}

TEST(Subcommands, AMissingOrUnknownCommandIsAUsageError)
{
    const Outcome none = Dispatch({});
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.err, "prog: no command given: expected one of echo other (see prog --help)\n");
    const Outcome unknown = Dispatch({"ech"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err,
              "prog: unknown command \"ech\": expected one of echo other (see prog --help)\n");
    const Outcome escaped = Dispatch({"\x1b[31mX\n"});
    EXPECT_EQ(escaped.err,
              "prog: unknown command \"\\x1B[31mX\\n\": expected one of echo other "
              "(see prog --help)\n");
}

TEST(Subcommands, HelpOrVersionThatCannotBeWrittenIsReported)
{
    for (const std::string_view option : {"--help", "--version"}) {
        std::istringstream in;
        std::ostringstream out, err;
        // Set before the call, so that every write to out fails while err still takes the message.
        out.setstate(std::ios::badbit);
        const std::string_view args[] = {option};
        EXPECT_EQ(RunSubcommand("prog", kTable, args, {in, out, err}), 1) << option;
        EXPECT_EQ(err.str(), "prog: cannot write the output\n") << option;
    }
}

TEST(Subcommands, HelpListsTheTable)
{
    const Outcome run = Dispatch({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "Usage: prog COMMAND [ARGUMENTS...]\n"
              "       prog --help | --version\n\nCommands:\n"
              "  echo      writes its arguments\n"
              "  other     does nothing\n\n"
              "Run prog COMMAND --help for what a command takes.\n"
              "Input and output are bytes on every system: UTF-8 text, a LF in gives a LF out.\n");
}

TEST(Subcommands, VersionGivesTheProgramItsVersionAndItsLicence)
{
    const Outcome run = Dispatch({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "prog " + std::string(kVersion) + "\n" + kCopyrightNotice);
    EXPECT_TRUE(run.out.find("MIT licence") != std::string::npos);
    // Behind a command's name the option belongs to that command, which gets it as a plain
    // argument.
    EXPECT_EQ(Dispatch({"echo", "--version"}).out, "[--version]");
    // As --help does, whatever follows.
    EXPECT_EQ(Dispatch({"--version", "x"}).out, run.out);
    EXPECT_EQ(Dispatch({"--help", "x"}).out, Dispatch({"--help"}).out);
}

}  // namespace
}  // namespace velkor
