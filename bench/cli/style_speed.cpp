// `velkor-text style` side by side with sed and tr doing a comparable substitution on the same
// lines of character art (80 characters a line), and with rev and tac for the transforms that
// reverse lines and their order, ShadeArt against IndentLines on those lines, then the peak memory
// of the line-wise and the whole-text operations on inputs that once took many times their size:
// bare line feeds and one long line. Usage: cli_style_speed [PATH-TO-velkor-text [MEGABYTES]]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/cli/process_run.h"

namespace velkor::bench {
namespace {

// Lines of character art: bars, slashes, runs of blanks, underscores and macrons, some words.
std::string ArtLines(std::size_t bytes)
{
    const std::string art =
        " /  \\ |  ___  \xC2\xAF\xC2\xAF\xC2\xAF\xC2\xAF | art line with "
        "words, and a | bar;  \\__/  '  x";
    std::string line;
    while (line.size() < 79)
        line += art;
    line.resize(79);
    std::string lines;
    while (lines.size() < bytes)
        lines += line + "\n";
    return lines;
}

struct Pair {
    std::string style;
    std::vector<std::string> reference;
};

// The best of a few runs of each, taken in turns.
void Compare(const std::string& program, const std::string& input, double megabytes,
             const Pair& pair)
{
    ProcessRun ours, theirs;
    for (int round = 0; round < 5; ++round) {
        const ProcessRun a = RunProgram({program, "style", pair.style}, input);
        const ProcessRun b = RunProgram(pair.reference, input);
        if (round == 0 || a.seconds < ours.seconds)
            ours = a;
        if (round == 0 || b.seconds < theirs.seconds)
            theirs = b;
    }
    std::string reference;
    for (const std::string& arg : pair.reference)
        reference += (reference.empty() ? "" : " ") + arg;
    if (reference.size() > 40)
        reference = reference.substr(0, 37) + "...";
    std::printf("%-22s %6.1f MB/s %5.1f MB (exit %d) | %-40s %6.1f MB/s  ratio %.2f\n",
                pair.style.c_str(), megabytes / ours.seconds, ours.peakMegabytes, ours.status,
                reference.c_str(), megabytes / theirs.seconds, ours.seconds / theirs.seconds);
    std::fflush(stdout);
}

// Two styles of velkor-text on the same input, the best of nine runs of each taken in turns: how
// much longer the first takes than the second.
void CompareStyles(const std::string& program, const std::string& input, double megabytes,
                   const std::string& style, const std::string& against)
{
    ProcessRun ours, theirs;
    for (int round = 0; round < 9; ++round) {
        const ProcessRun a = RunProgram({program, "style", style}, input);
        const ProcessRun b = RunProgram({program, "style", against}, input);
        if (round == 0 || a.seconds < ours.seconds)
            ours = a;
        if (round == 0 || b.seconds < theirs.seconds)
            theirs = b;
    }
    std::printf("%-22s %6.1f MB/s against %s %6.1f MB/s on the same lines: ratio %.2f\n",
                style.c_str(), megabytes / ours.seconds, against.c_str(),
                megabytes / theirs.seconds, ours.seconds / theirs.seconds);
    std::fflush(stdout);
}

void PeakMemory(const std::string& program, const char* what, const std::string& block,
                std::size_t times, const std::vector<std::string>& styles)
{
    const std::string input = WriteTemporaryFile(block, times);
    const double megabytes = static_cast<double>(block.size() * times) / (1 << 20);
    for (const std::string& style : styles) {
        const ProcessRun run = RunProgram({program, "style", style}, input);
        std::printf(
            "%-22s on %s (%.0f MiB): peak memory %7.1f MiB, %.2f times the input "
            "(%.2f s, exit %d)\n",
            style.c_str(), what, megabytes, run.peakMegabytes, run.peakMegabytes / megabytes,
            run.seconds, run.status);
        std::fflush(stdout);
    }
    unlink(input.c_str());
}

}  // namespace
}  // namespace velkor::bench

int main(int argc, char** argv)
{
    using namespace velkor::bench;
    const std::string program = argc > 1 ? argv[1] : VELKOR_TEXT;
    const std::size_t megabytes = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 40;
    const std::string lines = ArtLines(std::size_t{1} << 20);
    const std::string input = WriteTemporaryFile(lines, megabytes);
    const double inputMb = static_cast<double>(lines.size() * megabytes) / 1e6;
    std::printf(
        "%.0f MB of 80-character lines of character art, velkor-text style against sed "
        "and tr (processor time):\n",
        inputMb);
    const std::vector<Pair> pairs = {
        {"BarsToBrokenBars", {"sed", "s/|/\xC2\xA6/g"}},
        {"RemoveSpaces", {"sed", "s/ //g"}},
        {"RemoveSpaces", {"tr", "-d", " "}},
        {"SlashesToBrackets", {"sed", "-e", "s/\\\\/]/g", "-e", "s/\\//[/g"}},
        {"SlashesToBrackets", {"tr", "\\\\/", "]["}},
        {"UnderscoresToCurl", {"sed", "s/___/_')\\\\./g"}},
        {"ShadeArt",
         {"sed",
          "-e",
          "s/|/\xC2\xA6/g",
          "-e",
          "s/   \xC2\xA6/.:;\xC2\xA6/g",
          "-e",
          "s/  \xC2\xA6/:;\xC2\xA6/g",
          "-e",
          "s/ \xC2\xA6/;\xC2\xA6/g",
          "-e",
          "s|   /|.:;/|g",
          "-e",
          "s|  /|:;/|g",
          "-e",
          "s| /|;/|g",
          "-e",
          "s/   \\\\/.:;\\\\/g",
          "-e",
          "s/  \\\\/:;\\\\/g",
          "-e",
          "s/ \\\\/;\\\\/g",
          "-e",
          "s/   '/.:;'/g",
          "-e",
          "s/  '/:;'/g",
          "-e",
          "s/ '/;'/g"}},
        {"MirrorText", {"rev"}},
        {"IndentLines", {"sed", "s/^/ /"}},
        {"UpsideDownText", {"sh", "-c", "tac | tr '/\\\\,_' '\\\\/,_'"}},
    };
    for (const Pair& pair : pairs)
        Compare(program, input, inputMb, pair);
    CompareStyles(program, input, inputMb, "ShadeArt", "IndentLines");
    unlink(input.c_str());
    PeakMemory(program, "bare line feeds", std::string(std::size_t{1} << 20, '\n'), 50,
               {"IndentLines", "DoubleLetters", "UpsideDownText"});
    std::string longLine;
    while (longLine.size() < (std::size_t{1} << 20))
        longLine += "a |  /  ___ \xC2\xAF\xC2\xAF\xC2\xAF words ";
    longLine.resize(std::size_t{1} << 20);
    PeakMemory(program, "one long line", longLine, 100,
               {"BarsToBrokenBars", "ShadeArt", "MirrorText", "ReverseText", "UpsideDownText"});
}
