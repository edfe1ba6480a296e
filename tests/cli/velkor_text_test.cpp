// The built program, run by a shell with the inputs and outputs that fail: a directory or a
// closed descriptor as standard input, a full device as standard output.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct ShellRun {
    int status;
    std::string output;  // standard error, and standard output where the command line keeps it
};

ShellRun RunShell(const std::string& command)
{
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[256];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, got);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(VelkorText, InputThatCannotBeReadAndOutputThatCannotBeWrittenExitWithOne)
{
    const std::string program = VELKOR_TEXT;
    const struct {
        std::string command;
        std::string output;
    } cases[] = {
        {program + " fade --colors 000000,FFFFFF < / 2>&1",
         "velkor-text fade: cannot read the input: Is a directory\n"},
        {program + " fade --colors 000000,FFFFFF <&- 2>&1",
         "velkor-text fade: cannot read the input: Bad file descriptor\n"},
        {program + " style ShadeArt < / 2>&1",
         "velkor-text style: cannot read the input: Is a directory\n"},
        {program + " style ReverseText <&- 2>&1",
         "velkor-text style: cannot read the input: Bad file descriptor\n"},
        {program + " --help 2>&1 >/dev/full", "velkor-text: cannot write the output\n"},
        {"echo ab | " + program + " fade --colors 000000,FFFFFF 2>&1 >/dev/full",
         "velkor-text fade: cannot write the output\n"},
    };
    for (const auto& c : cases) {
        const ShellRun run = RunShell(c.command);
        EXPECT_EQ(run.status, 1) << c.command;
        EXPECT_EQ(run.output, c.output) << c.command;
    }
}

}  // namespace
