/*
 * Sends the program's first argument to the subcommand of that name and passes its exit status on
 * unchanged. The program's own help and version are answered before the table is searched, so an
 * entry with one of those names would never run.
 */
#include "cli/subcommands.h"

#include <ostream>
#include <string>

#include "base/version.h"
#include "cli/quoted_argument.h"

namespace velkor {
namespace {

void PrintUsage(std::ostream& out, std::string_view program, std::span<const Subcommand> table)
{
    out << "Usage: " << program << " COMMAND [ARGUMENTS...]\n       " << program
        << " --help | --version\n\nCommands:\n";
    for (const Subcommand& command : table) {
        // Summaries line up after a name column of 10: a name of 5 letters gets 5 blanks, one of
        // 10 or more gets a single blank. Without the test, 10 - 12 would wrap round to a huge
        // unsigned size.
        const std::size_t pad = command.name.size() < 10 ? 10 - command.name.size() : 1;
        out << "  " << command.name << std::string(pad, ' ') << command.summary << '\n';
    }
    out << "\nRun " << program << " COMMAND --help for what a command takes.\n"
        << "Input and output are bytes on every system: UTF-8 text, a LF in gives a LF out.\n";
}

int UsageError(std::ostream& err, std::string_view program, std::string_view problem,
               std::span<const Subcommand> table)
{
    err << program << ": " << problem << ": expected one of";
    for (const Subcommand& command : table)
        err << ' ' << command.name;
    err << " (see " << program << " --help)\n";
    return kExitUsage;
}

// What the program wrote of its own, flushed: 0, or 1 with a line on the error stream.
int Written(std::string_view program, CommandStreams streams)
{
    // Output may still sit in the stream's buffer, so a failed write may show only at the flush;
    // an earlier failure makes this test false too.
    if (streams.out.flush())
        return kExitOk;
    streams.err << program << ": cannot write the output\n";
    return kExitFailure;
}

}  // namespace

bool AsksForHelp(std::span<const std::string_view> args)
{
    for (const std::string_view arg : args) {
        if (arg == "--")
            return false;
        if (arg == "--help" || arg == "-h")
            return true;
    }
    return false;
}

int RunSubcommand(std::string_view program, std::span<const Subcommand> table,
                  std::span<const std::string_view> args, CommandStreams streams)
{
    // This comes first because args[0] must not be read when args is empty.
    if (args.empty())
        return UsageError(streams.err, program, "no command given", table);
    // Only the first argument counts here: a --help after a subcommand's name is left to that
    // subcommand.
    if (args[0] == "--help" || args[0] == "-h") {
        PrintUsage(streams.out, program, table);
        return Written(program, streams);
    }
    if (args[0] == "--version") {
        streams.out << program << ' ' << kVersion << '\n' << kCopyrightNotice;
        return Written(program, streams);
    }
    for (const Subcommand& command : table)
        if (command.name == args[0])
            return command.run(args.subspan(1), streams);
    return UsageError(streams.err, program, "unknown command " + QuotedArgument(args[0]), table);
}

}  // namespace velkor
