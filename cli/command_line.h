// The arguments of a command, read one way for every command: "--name" is an option that takes no
// value, "--name VALUE" or "--name=VALUE" one that takes one; "--" ends the options, and every
// argument after it, "-" and every argument that does not start with "-" is an operand. An option
// is given once at most. --help is the command's own (AsksForHelp, in subcommands.h).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velkor {

struct OptionSpec {
    std::string_view name;  // "--name"
    bool takesValue;
};

struct GivenOption {
    std::string_view name;
    std::string_view value;  // empty for an option that takes none
};

struct CommandArguments {
    std::vector<GivenOption> options;  // in the order given
    std::vector<std::string_view> operands;
};

// How a command takes an argument that looks like an option but is none of its own.
enum class UnknownOptions {
    AreWrong,     // a problem
    AreOperands,  // an operand, as a name that the command then does not know
};

// Reads args as the options say into arguments; gives the problem with the first argument that
// is wrong, followed by hint: an unknown option, one given twice, a value missing or given to an
// option that takes none.
std::optional<std::string> ReadCommandArguments(std::span<const std::string_view> args,
                                                std::span<const OptionSpec> options,
                                                UnknownOptions unknown, std::string_view hint,
                                                CommandArguments& arguments);

}  // namespace velkor
