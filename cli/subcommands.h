// The frame of the command-line program: a table of subcommands, each a function of its arguments
// and streams, and the dispatch from the first argument to one of them. A subcommand reports its
// own errors on the error stream and returns the exit status: 0 done, 1 the output could not be
// written, 2 the command line was wrong.
#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace velkor {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

struct CommandStreams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

// The arguments after the subcommand's name.
using SubcommandFunction = int (*)(std::span<const std::string_view> args, CommandStreams streams);

struct Subcommand {
    std::string_view name;
    std::string_view summary;  // one line for the program's --help
    SubcommandFunction run;
};

// Whether a command's arguments ask for its help: --help or -h anywhere before "--", whatever else
// is there. The same rule holds for the program's --help and --version, which are its first
// argument.
bool AsksForHelp(std::span<const std::string_view> args);

// Runs the subcommand that args (the program's arguments without its name) start with. No
// subcommand, or an unknown one, is a usage error; --help lists the table, --version gives the
// program's name and version.
int RunSubcommand(std::string_view program, std::span<const Subcommand> table,
                  std::span<const std::string_view> args, CommandStreams streams);

}  // namespace velkor
