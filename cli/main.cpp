// velkor-text: the fade engine and the text styles on the command line. Each subcommand is a line
// of the table below.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/fade_command.h"
#include "cli/standard_streams.h"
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
    velkor::UseBinaryStandardStreams();
    std::ios::sync_with_stdio(false);
    // The commands read standard input through its buffer, a block at a time; nothing waits on
    // a flush of the output before a read.
    static char inputBuffer[std::size_t{64} << 10];
    std::cin.rdbuf()->pubsetbuf(inputBuffer, sizeof inputBuffer);
    std::cin.tie(nullptr);
    const std::vector<std::string> utf8Args = velkor::Utf8Arguments(argc, argv);
    const std::vector<std::string_view> args(utf8Args.begin(), utf8Args.end());
    return velkor::RunSubcommand("velkor-text", kSubcommands, args,
                                 {std::cin, std::cout, std::cerr});
}
