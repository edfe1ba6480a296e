// `velkor-text fade` (80-character lines) side by side with the memory-speed floor of its work: a
// process that reads the same input and writes the same output bytes, copied from memory with
// memcpy. Prints both times and their ratio, for ASCII lines and for mixed UTF-8 (accents, CJK,
// emoji) in every format, for chat HTML also as lines of scattered lengths and as lines of one
// character (with the time a line), then the peak memory of one long line against the line's
// size. Usage: cli_fade_floor [PATH-TO-velkor-text [MEGABYTES [FORMAT...]]]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/cli/process_run.h"

namespace velkor::bench {
namespace {

constexpr std::size_t kBlockBytes = std::size_t{64} << 10;

// Lines of 79 characters and LF, cut from words, filling at least kBlockBytes.
std::string LinesBlock(const std::vector<std::string>& characters)
{
    std::string block;
    for (std::size_t k = 0; block.size() < kBlockBytes;) {
        for (int c = 0; c < 79; ++c)
            block += characters[k++ % characters.size()];
        block += '\n';
    }
    return block;
}

// Lines of 1 to 120 characters and LF, of lengths in a fixed scattered order, cut from words and
// filling at least kBlockBytes: a fade that remembers the colours of a line length must show
// the same speed on them as on lines all alike.
std::string VariedLinesBlock(const std::vector<std::string>& characters)
{
    std::string block;
    for (std::size_t k = 0, line = 0; block.size() < kBlockBytes; ++line) {
        const std::size_t length = line * 37 % 120 + 1;
        for (std::size_t c = 0; c < length; ++c)
            block += characters[k++ % characters.size()];
        block += '\n';
    }
    return block;
}

// The characters of a text, as UTF-8 sequences.
std::vector<std::string> CharactersOf(const std::string& text)
{
    std::vector<std::string> characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t size = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        characters.push_back(text.substr(at, size));
        at += size;
    }
    return characters;
}

// Reads standard input a block at a time and writes, for each block, the output of one block,
// copied from memory into a buffer of a megabyte and written from there.
int CopyFloor(std::size_t blockSize, const std::string& blockOutput)
{
    std::vector<char> in(blockSize);
    std::vector<char> out(std::size_t{1} << 20);
    for (;;) {
        std::size_t got = 0;
        for (ssize_t n = 1; got < in.size() && n > 0; got += static_cast<std::size_t>(n))
            if ((n = read(0, in.data() + got, in.size() - got)) < 0)
                return 1;
        if (got == 0)
            return 0;
        for (std::size_t at = 0; at < blockOutput.size();) {
            const std::size_t size = std::min(out.size(), blockOutput.size() - at);
            std::memcpy(out.data(), blockOutput.data() + at, size);
            if (write(1, out.data(), size) != static_cast<ssize_t>(size))
                return 1;
            at += size;
        }
    }
}

void CompareWithFloor(const std::string& name, const std::string& program, const std::string& block,
                      std::size_t megabytes, const std::vector<std::string>& fade)
{
    const std::string oneBlock = WriteTemporaryFile(block, 1);
    const std::string blockOutputFile = oneBlock + ".out";
    std::vector<std::string> args = {program, "fade"};
    args.insert(args.end(), fade.begin(), fade.end());
    RunProgram(args, oneBlock, blockOutputFile);
    const std::string blockOutput = ReadFile(blockOutputFile);
    const std::size_t times = (megabytes << 20) / block.size();
    const std::string input = WriteTemporaryFile(block, times);
    // Taken in turns, so that both meet the same load of a shared machine.
    ProcessRun floor, fader;
    for (int round = 0; round < 9; ++round) {
        const ProcessRun copy =
            RunChild(input, "/dev/null", [&] { return CopyFloor(block.size(), blockOutput); });
        const ProcessRun faded = RunProgram(args, input);
        if (round == 0 || copy.seconds < floor.seconds)
            floor = copy;
        if (round == 0 || faded.seconds < fader.seconds)
            fader = faded;
    }
    const double inputMb = static_cast<double>(block.size() * times) / 1e6;
    const auto lines = static_cast<double>(std::count(block.begin(), block.end(), '\n') * times);
    std::printf(
        "%-28s %5.0f MB in, %5.0f MB out  floor %6.3f s  fade %6.3f s (%5.0f MB/s, %5.1f ns a "
        "line, exit %d)  ratio %.2f\n",
        name.c_str(), inputMb,
        inputMb * static_cast<double>(blockOutput.size()) / static_cast<double>(block.size()),
        floor.seconds, fader.seconds, inputMb / fader.seconds, fader.seconds / lines * 1e9,
        fader.status, fader.seconds / floor.seconds);
    std::fflush(stdout);
    unlink(oneBlock.c_str());
    unlink(blockOutputFile.c_str());
    unlink(input.c_str());
}

void LongLine(const std::string& program, const char* name, const std::string& characters,
              std::size_t megabytes)
{
    std::string piece;
    while (piece.size() < (std::size_t{1} << 20))
        piece += characters;
    const std::size_t times = (megabytes << 20) / piece.size();
    const std::string input = WriteTemporaryFile(piece, times);
    const ProcessRun run = RunProgram({program, "fade", "--colors", "0000FF,FF0000,000000"}, input);
    const double lineMb = static_cast<double>(piece.size() * times) / (1 << 20);
    std::printf("one %s line of %.0f MiB: peak memory %.1f MiB, %.2f times the line (exit %d)\n",
                name, lineMb, run.peakMegabytes, run.peakMegabytes / lineMb, run.status);
    unlink(input.c_str());
}

}  // namespace
}  // namespace velkor::bench

int main(int argc, char** argv)
{
    using namespace velkor::bench;
    const std::string program = argc > 1 ? argv[1] : VELKOR_TEXT;
    const std::size_t megabytes = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 40;
    std::vector<std::string> formats(argv + std::min(argc, 3), argv + argc);
    if (formats.empty())
        formats = {"html",      "ansi",  "ansi256",     "bbcode",
                   "irc",       "irc16", "minimessage", "minimessage-gradient",
                   "legacy-hex"};
    const std::vector<std::string> fade = {"--colors", "0000FF,FF0000,000000"};
    const std::vector<std::string> asciiCharacters =
        CharactersOf("Velkor fades every character of a chat line, one tag each. ");
    const std::string ascii = LinesBlock(asciiCharacters);
    const std::vector<std::string> mixedCharacters = CharactersOf(
        "Velkor f\xC3\xA4"
        "des \xC3\xA9very ch\xC3\xA4racter, "
        "\xE6\xBC\xA2\xE5\xAD\x97\xE3\x81\xA8\xE3\x81\x8B\xE3\x81\xAA "
        "\xF0\x9F\x98\x80\xF0\x9F\x8E\xA8 na\xC3\xAFve caf\xC3\xA9 \xE2\x80\x94 ");
    const std::string mixed = LinesBlock(mixedCharacters);
    std::printf(
        "velkor-text fade %s %s --format FORMAT (79 characters and LF a line) against "
        "reading the input and writing its output from memory:\n",
        fade[0].c_str(), fade[1].c_str());
    for (const std::string& format : formats) {
        std::vector<std::string> args = fade;
        args.insert(args.end(), {"--format", format});
        CompareWithFloor(format + " ASCII", program, ascii, megabytes, args);
        CompareWithFloor(format + " UTF-8", program, mixed, megabytes, args);
    }
    std::printf("Chat HTML of lines of 1 to 120 characters, of scattered lengths, and of one:\n");
    CompareWithFloor("html ASCII", program, VariedLinesBlock(asciiCharacters), megabytes, fade);
    CompareWithFloor("html UTF-8", program, VariedLinesBlock(mixedCharacters), megabytes, fade);
    std::string oneCharacterLines;
    while (oneCharacterLines.size() < kBlockBytes)
        oneCharacterLines += "a\n";
    CompareWithFloor("html 1 character a line", program, oneCharacterLines, megabytes / 4 + 1,
                     fade);
    LongLine(program, "ASCII", "Velkor fades every character. ", 32);
    LongLine(program, "UTF-8",
             "f\xC3\xA4"
             "des \xE6\xBC\xA2\xE5\xAD\x97 \xF0\x9F\x98\x80 ",
             32);
}
