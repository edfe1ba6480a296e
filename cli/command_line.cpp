/*
 * Sorts a command's arguments in one pass from left to right into options and operands, and stops
 * at the first problem. What was read before the problem stays in the caller's result, whose views
 * point into the text of args, so that text must outlive them.
 */
#include "cli/command_line.h"

#include <algorithm>

#include "cli/quoted_argument.h"

namespace velkor {
namespace {

// Gives a pointer into the caller's table, or nullptr where no name matches exactly.
const OptionSpec* FindOption(std::span<const OptionSpec> options, std::string_view name)
{
    const auto found = std::ranges::find(options, name, &OptionSpec::name);
    return found == options.end() ? nullptr : &*found;
}

}  // namespace

std::optional<std::string> ReadCommandArguments(std::span<const std::string_view> args,
                                                std::span<const OptionSpec> options,
                                                UnknownOptions unknown, std::string_view hint,
                                                CommandArguments& arguments)
{
    bool onlyOperands = false;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string_view arg = args[k];
        if (onlyOperands || arg == "-" || !arg.starts_with('-')) {
            arguments.operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            onlyOperands = true;
            continue;
        }
        const std::size_t equals = arg.find('=');
        // Without "=", equals is npos and the name is the whole argument; "--fit=3" gives "--fit".
        const std::string_view name = arg.substr(0, equals);
        const OptionSpec* option = FindOption(options, name);
        // A flag given a value, as "--wavy=1", counts as unknown, so it too can become an operand,
        // whole.
        if (option == nullptr || (!option->takesValue && equals != std::string_view::npos)) {
            if (unknown == UnknownOptions::AreOperands) {
                arguments.operands.push_back(arg);
                continue;
            }
            return "unknown option " + QuotedArgument(arg) + std::string(hint);
        }
        if (std::ranges::find(arguments.options, name, &GivenOption::name) !=
            arguments.options.end())
            return std::string(name) + " is given twice: give it once" + std::string(hint);
        std::string_view value;
        if (option->takesValue) {
            // "--fit=" gives an empty value, not a missing one.
            if (equals != std::string_view::npos)
                value = arg.substr(equals + 1);
            else if (k + 1 < args.size())
                value = args[++k];
            else
                return std::string(name) + " needs a value" + std::string(hint);
        }
        arguments.options.push_back({name, value});
    }
    return std::nullopt;
}

}  // namespace velkor
