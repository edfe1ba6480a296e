// Runs a subcommand on in-memory streams and keeps what it did, for table-driven CLI tests.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/subcommands.h"

namespace velkor {

struct CommandOutcome {
    int status;
    std::string out;
    std::string err;
};

inline CommandOutcome RunCommand(SubcommandFunction command, std::vector<std::string_view> args,
                                 const std::string& input = "")
{
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = command(args, {in, out, err});
    return {status, out.str(), err.str()};
}

}  // namespace velkor
