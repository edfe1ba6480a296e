// The fade subcommand in the process, over a stream of 80-character chat lines, in every output
// format.
#include <benchmark/benchmark.h>

#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/fade_command.h"

namespace velkor {
namespace {

// An output that keeps nothing, so that the figure is the fader's and not a growing string's.
class DiscardingBuffer final : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

std::string ChatLines(std::size_t bytes)
{
    std::string line =
        "Velkor fades every character of a chat line, cafe naive, twenty one bytes each";
    line.resize(79);
    std::string lines;
    while (lines.size() < bytes)
        lines += line + "\n";
    return lines;
}

void FadeLines(benchmark::State& state, std::vector<std::string_view> args)
{
    const std::string input = ChatLines(4 << 20);
    for (auto _ : state) {
        std::istringstream in(input);
        DiscardingBuffer discard;
        std::ostream out(&discard);
        std::ostringstream err;
        benchmark::DoNotOptimize(RunFadeCommand(args, {in, out, err}));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.size()));
}

// Every format of the same three-colour fade; the palette formats pick the nearest colour of
// their palette for every character.
BENCHMARK_CAPTURE(FadeLines, html, {"--colors", "0000FF,FF0000,000000"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FadeLines, ansi, {"--format", "ansi", "--colors", "0000FF,FF0000,000000"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FadeLines, ansi256, {"--format", "ansi256", "--colors", "0000FF,FF0000,000000"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FadeLines, bbcode, {"--format", "bbcode", "--colors", "0000FF,FF0000,000000"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FadeLines, irc, {"--format", "irc", "--colors", "0000FF,FF0000,000000"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FadeLines, minimessage,
                  {"--format", "minimessage", "--colors", "0000FF,FF0000,000000"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FadeLines, legacy_hex,
                  {"--format", "legacy-hex", "--colors", "0000FF,FF0000,000000"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkor
