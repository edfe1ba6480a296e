#include "cli/fade_command.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "base/encoding.h"
#include "base/utf8_characters.h"
#include "cli/fade_formats.h"
#include "cli/line_colors.h"
#include "cli/line_reader.h"
#include "cli/output_buffer.h"
#include "cli/quoted_argument.h"
#include "fade/chat_html.h"
#include "fade/color.h"
#include "fade/fade_colors.h"

namespace velkor {
namespace {

constexpr std::string_view kCommand = "velkor-text fade";

// The help before the list of formats, and after it.
constexpr std::string_view kHelpOptions =
    "Usage: velkor-text fade [--wavy] [--format FORMAT] --colors C1,C2[,C3...] [TEXT...]\n"
    "\n"
    "Fades text through 2, 3, 4, 5 or 10 colours, giving every character a colour of its own.\n"
    "\n"
    "  --colors C1,C2,...  the colours, each six hex digits RRGGBB (red, green, blue) with an\n"
    "                      optional leading #, in either case; 2, 3, 4, 5 or 10 of them\n"
    "  --format FORMAT     the output format, one of the formats below (html when not given)\n"
    "  --wavy              with html: cycle the characters through <sup>, </sup>, <sub>, </sub>\n"
    "  --help              show this help\n";

constexpr std::string_view kHelpText =
    "With TEXT, its words are joined by single blanks and faded as one line. Without, every line\n"
    "of standard input (UTF-8, lines ending in LF or CR LF) is faded on its own. A line feed\n"
    "inside TEXT ends a line there, as in standard input: each line is faded on its own and no\n"
    "line end gets a colour (one at the very end of TEXT adds no empty line). The output is\n"
    "UTF-8, a line ending in LF for every line.\n"
    "Two colours fade across the whole line, three through the middle of it, and four, five or\n"
    "ten deal the characters out in turn. A wrong command line exits with status 2; input that\n"
    "cannot be read or output that cannot be written exits with status 1, after the lines\n"
    "faded before it.\n";

// A character of a line held as UTF-8: its bytes, in a line padded so that four can always be
// read. Written with one four-byte store, of which the bytes past the character are slack.
struct Utf8Character {
    const char* bytes;
    std::size_t size;
};

inline char* PutCharacter(char* out, const Utf8Character& character)
{
    std::memcpy(out, character.bytes, 4);
    return out + character.size;
}

// The places (0 to 7) of the set bits of every byte, in order, and their number.
struct BitPlaces {
    std::uint16_t places[8];
    std::uint8_t count;
};
constexpr auto kBitPlaces = [] {
    std::array<BitPlaces, 256> table{};
    for (std::size_t bits = 0; bits < 256; ++bits)
        for (std::uint16_t place = 0; place < 8; ++place)
            if (bits >> place & 1)
                table[bits].places[table[bits].count++] = place;
    return table;
}();

// Room for the starts of a run and the first after them, and for the most that FindStarts
// writes past those.
using CharacterStarts = std::uint16_t[kFadeRunLength + 1 + 8];

// Where the characters of a UTF-8 line start: starts[k] is the first byte of the k-th character
// of bytes, for k up to count, the first after them (a line is followed by its line end or by
// padding, both of which count). Eight bytes at a time, a first byte being any that does not
// begin with the bits 10 of a continuation, with no branch on the bytes: every place of a word
// is written, and the next word's places go after those that count.
void FindStarts(const char* bytes, std::size_t count, CharacterStarts& starts)
{
    std::size_t found = 0;
    for (std::uint16_t at = 0; found <= count; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + at, 8);
        // Bit 7 of each byte that is not a continuation (bit 6 shifted under bit 7), gathered
        // into one byte by a multiplication that moves bit 7 of byte k to bit 56 + k.
        const std::uint64_t firsts = ~(word & ~(word << 1)) & 0x8080808080808080u;
        const BitPlaces& places =
            kBitPlaces[static_cast<std::size_t>((firsts * 0x2040810204081u) >> 56)];
        std::uint64_t halves[2];
        std::memcpy(halves, places.places, sizeof halves);
        const std::uint64_t offset = at * 0x0001000100010001u;  // in each 16-bit place
        halves[0] += offset;
        halves[1] += offset;
        std::memcpy(starts + found, halves, sizeof halves);
        found += places.count;
    }
}

// Formats each run of colours with the characters of a UTF-8 line straight into the output.
// Ascii says that every character is one byte.
template <typename Format, bool Ascii>
class Utf8FadeSink final : public FadeNumberSink {
public:
    Utf8FadeSink(const char* line, OutputBuffer& output) : at_(line), output_(output) {}

    void Put(std::span<const FadeColorNumber> numbers) override
    {
        static_assert(kFadeRunLength * (Format::kMaxMarkup + 4) + kFadeSlack <=
                      OutputBuffer::kMaxReserve);
        char* out = output_.Reserve(numbers.size() * (Format::kMaxMarkup + 4) + kFadeSlack);
        if constexpr (Ascii) {
            out = PutFadeRun(format_, out, numbers, UnitCharacters<char>{at_});
            at_ += numbers.size();
        } else {
            CharacterStarts starts;
            FindStarts(at_, numbers.size(), starts);
            out = PutFadeRun(
                format_, out, numbers, [at = at_, &starts, k = std::size_t{0}]() mutable {
                    const Utf8Character character{
                        at + starts[k], std::size_t{starts[k + 1]} - std::size_t{starts[k]}};
                    ++k;
                    return character;
                });
            at_ += starts[numbers.size()];
        }
        output_.Commit(out);
    }

private:
    Format format_;
    const char* at_;
    OutputBuffer& output_;
};

// Fades a valid UTF-8 line of that many characters in one format; the line end is the caller's.
using FadeLineFunction = void (*)(LineColors& colors, std::string_view line, std::size_t characters,
                                  OutputBuffer& output);

template <typename Format>
void FadeLineAs(LineColors& colors, std::string_view line, std::size_t characters,
                OutputBuffer& output)
{
    if (characters == line.size()) {
        Utf8FadeSink<Format, true> sink(line.data(), output);
        colors.Put(characters, sink);
    } else {
        Utf8FadeSink<Format, false> sink(line.data(), output);
        colors.Put(characters, sink);
    }
}

struct NamedFormat {
    std::string_view name;
    std::string_view summary;  // its line in --help and in the manual
    std::string_view lineEnd;
    FadeLineFunction fade;
    FadeLineFunction wavyFade;  // with --wavy; nullptr for a format that has no wavy tags
};

constexpr std::string_view kResetLineEnd = "\x1b[0m\n";

constexpr NamedFormat kFormats[] = {
    {"html", "chat HTML, <Font Color=#RRGGBB> before every character (the default)", "\n",
     FadeLineAs<ChatHtmlFormat<char, false>>, FadeLineAs<ChatHtmlFormat<char, true>>},
    {"ansi", "24-bit terminal colours, reset at the end of each line", kResetLineEnd,
     FadeLineAs<AnsiFormat>, nullptr},
    {"ansi256", "the nearest of the 256 terminal colours, for older terminals", kResetLineEnd,
     FadeLineAs<Ansi256Format>, nullptr},
    {"bbcode", "[color=#RRGGBB]c[/color] for every character, for forums", "\n",
     FadeLineAs<BbcodeFormat>, nullptr},
    {"irc", "IRC colour codes, the nearest of its extended palette of 99 colours", "\n",
     FadeLineAs<IrcFormat>, nullptr},
    {"minimessage", "<#rrggbb> before every character, as MiniMessage text takes it", "\n",
     FadeLineAs<MiniMessageFormat>, nullptr},
    {"legacy-hex", "&#RRGGBB before every character, as many game-chat servers take it", "\n",
     FadeLineAs<LegacyHexFormat>, nullptr},
};

struct FadeOptions {
    const FadeShape* shape = nullptr;
    std::vector<RgbColor> colors;
    const NamedFormat* format = &kFormats[0];
    bool wavy = false;
    bool hasText = false;
    std::string text;  // the words joined by blanks
};

std::optional<RgbColor> ParseColor(std::string_view text)
{
    if (text.starts_with('#'))
        text.remove_prefix(1);
    if (text.size() != 6)
        return std::nullopt;
    const Text digits = AnsiToText(text);
    for (const char16_t c : digits)
        if (HexDigitOfEitherCase(c) < 0)
            return std::nullopt;
    return ColorToHexComponents(HtmlHexToColor(digits));
}

// "a, b, c or d" of the count names that nameOf(k) gives.
template <typename NameOf>
std::string ListWithOr(std::size_t count, NameOf nameOf)
{
    std::string list;
    for (std::size_t k = 0; k < count; ++k) {
        if (k > 0)
            list += k + 1 == count ? " or " : ", ";
        list += nameOf(k);
    }
    return list;
}

// "2, 3, 4, 5 or 10": the numbers of colours the fade family takes.
std::string ColorCounts()
{
    return ListWithOr(std::size(kFadeFamily),
                      [](std::size_t k) { return std::to_string(kFadeFamily[k].colorCount); });
}

// Reads the list of --colors into options; returns the problem, if any.
std::optional<std::string> ParseColors(std::string_view list, FadeOptions& options)
{
    options.colors.clear();
    for (std::size_t start = 0;;) {
        const std::size_t comma = list.find(',', start);
        const std::string_view item = list.substr(start, comma - start);
        const std::optional<RgbColor> color = ParseColor(item);
        if (!color)
            return "bad colour " + QuotedArgument(item) +
                   " in --colors: expected six hex digits RRGGBB, with an optional leading #";
        options.colors.push_back(*color);
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    options.shape = nullptr;
    for (const FadeShape& shape : kFadeFamily)
        if (shape.colorCount == options.colors.size())
            options.shape = &shape;
    if (options.shape == nullptr)
        return "--colors has " + std::to_string(options.colors.size()) +
               (options.colors.size() == 1 ? " colour" : " colours") + ": expected " +
               ColorCounts();
    return std::nullopt;
}

std::optional<std::string> ParseFormat(std::string_view name, FadeOptions& options)
{
    for (const NamedFormat& format : kFormats) {
        if (format.name == name) {
            options.format = &format;
            return std::nullopt;
        }
    }
    return "unknown format " + QuotedArgument(name) + ": expected " +
           ListWithOr(std::size(kFormats), [](std::size_t k) { return kFormats[k].name; });
}

// Splits "--name=value" or takes the value from the next argument; nullopt when there is none.
std::optional<std::string_view> OptionValue(std::span<const std::string_view> args, std::size_t& k)
{
    const std::size_t equals = args[k].find('=');
    if (equals != std::string_view::npos)
        return args[k].substr(equals + 1);
    if (k + 1 == args.size())
        return std::nullopt;
    return args[++k];
}

void AddWord(FadeOptions& options, std::string_view word)
{
    if (options.hasText)
        options.text += ' ';
    options.text += word;
    options.hasText = true;
}

// --help anywhere among the options asks for the help, whatever else is there.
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

std::optional<std::string> ParseArguments(std::span<const std::string_view> args,
                                          FadeOptions& options)
{
    bool onlyText = false;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string_view arg = args[k];
        const std::string_view name = arg.substr(0, arg.find('='));
        std::optional<std::string> problem;
        if (onlyText || arg == "-" || !arg.starts_with('-')) {
            AddWord(options, arg);
        } else if (arg == "--") {
            onlyText = true;
        } else if (arg == "--wavy") {
            options.wavy = true;
        } else if (name == "--colors" || name == "--format") {
            const std::optional<std::string_view> value = OptionValue(args, k);
            if (!value)
                return std::string(name) + " needs a value (see velkor-text fade --help)";
            problem =
                name == "--colors" ? ParseColors(*value, options) : ParseFormat(*value, options);
        } else {
            return "unknown option " + QuotedArgument(arg) + " (see velkor-text fade --help)";
        }
        if (problem)
            return problem;
    }
    if (options.shape == nullptr)
        return "--colors is required: give " + ColorCounts() + " colours as RRGGBB,RRGGBB,...";
    if (options.wavy && options.format->wavyFade == nullptr)
        return "--wavy belongs to --format html, not --format " + std::string(options.format->name);
    return std::nullopt;
}

// Fades lines of UTF-8 into the output, with no detour through 16-bit characters: the characters
// are counted and copied on their bytes, which gives the bytes of the chat HTML of the decoded
// line exactly. A line that is not valid UTF-8 is first made what decoding and encoding it would
// make of it.
class LineFader {
public:
    LineFader(const FadeOptions& options, OutputBuffer& output)
        : options_(options), colors_(*options.shape, options.colors), output_(output)
    {
    }

    // line is followed in memory by LineReader::kPadding readable bytes.
    void FadeLine(std::string_view line)
    {
        if (const std::optional<std::size_t> characters = CountValidUtf8Characters(line)) {
            FadeValidLine(line, *characters);
            return;
        }
        std::string valid = TextToUtf8(Utf8ToText(line));
        const std::size_t size = valid.size();
        valid.append(LineReader::kPadding, '\0');
        FadeValidLine({valid.data(), size}, *CountValidUtf8Characters({valid.data(), size}));
    }

private:
    void FadeValidLine(std::string_view line, std::size_t characters)
    {
        const NamedFormat& format = *options_.format;
        const FadeLineFunction fade = options_.wavy ? format.wavyFade : format.fade;
        fade(colors_, line, characters, output_);
        output_.Append(format.lineEnd);
    }

    const FadeOptions& options_;
    LineColors colors_;
    OutputBuffer& output_;
};

// The options, a line for every format, and the rest.
void PrintHelp(std::ostream& out)
{
    out << kHelpOptions << "\nFormats:\n";
    for (const NamedFormat& format : kFormats) {
        const std::size_t pad = format.name.size() < 12 ? 13 - format.name.size() : 1;
        out << "  " << format.name << std::string(pad, ' ') << format.summary << '\n';
    }
    out << '\n' << kHelpText;
}

int WriteFailed(std::ostream& err)
{
    err << kCommand << ": cannot write the output\n";
    return kExitFailure;
}

// Fades every line of in, a line for each; an empty input has no lines.
int FadeLines(const FadeOptions& options, std::istream& in, CommandStreams streams)
{
    OutputBuffer output(streams.out);
    LineFader fader(options, output);
    LineReader lines(in);
    while (const std::optional<std::string_view> line = lines.NextLine()) {
        fader.FadeLine(*line);
        // When no more input is at hand, whoever is typing it sees the lines done so far.
        if (output.Failed() || (!lines.MoreAtHand() && !output.Flush()))
            return WriteFailed(streams.err);
    }
    if (!output.Flush())
        return WriteFailed(streams.err);
    if (!lines.ReadError().empty()) {
        streams.err << kCommand << ": cannot read the input: " << lines.ReadError() << '\n';
        return kExitFailure;
    }
    return kExitOk;
}

int FadeInput(const FadeOptions& options, CommandStreams streams)
{
    if (!options.hasText)
        return FadeLines(options, streams.in, streams);
    // The text's own line feeds end lines as those of standard input do; "" is one empty line.
    std::istringstream text(options.text.empty() ? std::string("\n") : options.text);
    return FadeLines(options, text, streams);
}

}  // namespace

int RunFadeCommand(std::span<const std::string_view> args, CommandStreams streams)
{
    if (AsksForHelp(args)) {
        PrintHelp(streams.out);
        return streams.out.flush() ? kExitOk : WriteFailed(streams.err);
    }
    FadeOptions options;
    if (const std::optional<std::string> problem = ParseArguments(args, options)) {
        streams.err << kCommand << ": " << *problem << '\n';
        return kExitUsage;
    }
    return FadeInput(options, streams);
}

}  // namespace velkor
