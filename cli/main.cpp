// velkor-text: the fade engine and the text styles on the command line. Each subcommand is a line
// of the table below.
#include <iostream>
#include <string_view>
#include <vector>

#include "cli/fade_command.h"
#include "cli/style_command.h"
#include "cli/subcommands.h"

namespace {

constexpr velkor::Subcommand kSubcommands[] = {
    {"fade", "fade text through 2, 3, 4, 5 or 10 colours", velkor::RunFadeCommand},
    {"style", "restyle text with a character style or line transform", velkor::RunStyleCommand},
};

}  // namespace

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return velkor::RunSubcommand("velkor-text", kSubcommands, args,
                                 {std::cin, std::cout, std::cerr});
}
