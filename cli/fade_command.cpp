#include "cli/fade_command.h"

#include <algorithm>
#include <array>
#include <charconv>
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
#include "cli/command_line.h"
#include "cli/fade_formats.h"
#include "cli/fade_lines.h"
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
    "Usage: velkor-text fade [--wavy] [--format FORMAT] [--exact-ends] [--compact] [--fit N]\n"
    "                        --colors C1,C2[,C3...] [TEXT...]\n"
    "\n"
    "Fades text through 2, 3, 4, 5 or 10 colours, giving every character a colour of its own.\n"
    "\n"
    "  --colors C1,C2,...  the colours, each six hex digits RRGGBB (red, green, blue) with an\n"
    "                      optional leading #, in either case; 2, 3, 4, 5 or 10 of them\n"
    "  --format FORMAT     the output format, one of the formats below (html when not given)\n"
    "  --wavy              with html: cycle the characters through <sup>, </sup>, <sub>, </sub>\n"
    "  --exact-ends        the first character takes the first colour and the last the last,\n"
    "                      the others spread evenly between (a line of one character the first)\n"
    "  --compact           no colour code for a blank (space, tab), and one code shared by\n"
    "                      neighbours of the same colour: shorter, and the same to look at\n"
    "  --fit N             write each line in at most N characters, bytes for ansi, ansi256,\n"
    "                      irc and irc16 (the line end not counted; see below)\n"
    "  --help              show this help\n";

constexpr std::string_view kHelpText =
    "With TEXT, its words are joined by single blanks and faded as one line. Without, every line\n"
    "of standard input (UTF-8, lines ending in LF or CR LF) is faded on its own. A line feed\n"
    "inside TEXT ends a line there, as in standard input: each line is faded on its own and no\n"
    "line end gets a colour (one at the very end of TEXT adds no empty line). The output is\n"
    "UTF-8, a line ending in LF for every line.\n"
    "Two colours fade across the whole line, three through the middle of it, and four, five or\n"
    "ten deal the characters out in turn.\n"
    "With --fit, a line whose fade is longer than N is written compact and, where that is still\n"
    "too long, in fewer and longer steps of colour, neighbours sharing one, from the first colour\n"
    "to the last; where even one colour code is too long, the line is written without colours and\n"
    "a warning. A line whose text alone is longer than N is not written: an error.\n"
    "A wrong command line exits with status 2; input that cannot be read or output that cannot be\n"
    "written exits with status 1, after the lines faded before it, and so does a line too long "
    "for\n"
    "--fit, after all the other lines.\n";

// One markup around the whole of a line, MiniMessage's: an opening made of the colours given, the
// line escaped as MiniMessage text, and a close.
struct WholeLineMarkup {
    std::string (*open)(std::span<const RgbColor> colors);
    std::string_view close;
};

// "<gradient:#rrggbb:#rrggbb...>".
std::string MiniMessageGradientOpen(std::span<const RgbColor> colors)
{
    std::string open = "<gradient";
    for (const RgbColor& color : colors) {
        char digits[8];
        const auto rgb =
            static_cast<std::uint32_t>(color.Red << 16 | color.Green << 8 | color.Blue);
        PutPackedHex<true>(digits, rgb, '>');
        open.append(":#").append(digits, 6);
    }
    return open + '>';
}

constexpr WholeLineMarkup kMiniMessageGradient{MiniMessageGradientOpen, "</gradient>"};

// A line as MiniMessage text, its "<" and "\" escaped.
void AppendMiniMessageText(std::string_view line, OutputBuffer& output)
{
    if (WritesBytesAsThey<MiniMessageFormat<true>>(line)) {
        output.Append(line);
        return;
    }
    std::string escaped;
    for (const char c : line) {
        char text[2 + kFadeSlack];
        escaped.append(text, PutMiniMessageCharacter<true>(text, UnitCharacter<char>{c}));
    }
    output.Append(escaped);
}

constexpr std::size_t kCopyBlock = 16;

// Bytes followed by zeros to the end of their last block of 16, to be copied a block at a time.
struct BlockPadded {
    BlockPadded() = default;
    explicit BlockPadded(std::string_view text)
        : bytes((text.size() + kCopyBlock - 1) / kCopyBlock * kCopyBlock, '\0'), size(text.size())
    {
        text.copy(bytes.data(), text.size());
    }

    std::string_view View() const { return {bytes.data(), size}; }

    std::string bytes;
    std::size_t size = 0;
};

// Copies padded to out in its blocks, up to 15 bytes of the zeros with it; returns the end of
// its bytes.
char* PutInBlocks(char* out, const BlockPadded& padded)
{
    // Held here, where the stores into out cannot change them.
    const char* const bytes = padded.bytes.data();
    const std::size_t size = padded.size;
    for (std::size_t at = 0; at < size; at += kCopyBlock)
        std::memcpy(out + at, bytes + at, kCopyBlock);
    return out + size;
}

struct NamedFormat {
    std::string_view name;
    std::string_view summary;  // its line in --help and in the manual
    std::string_view lineEnd;
    bool fitsBytes = false;  // whether --fit counts bytes, rather than characters
    LineWriters plain = {};  // none for a format of one markup around the line
    LineWriters wavy = {};   // with --wavy; none for a format that has no wavy tags
    const WholeLineMarkup* whole = nullptr;
};

constexpr std::string_view kResetLineEnd = "\x1b[0m\n";

constexpr NamedFormat kFormats[] = {
    {"html", "chat HTML, <Font Color=#RRGGBB> before every character (the default)", "\n", false,
     kExpandedWritersOf<ChatHtmlFormat<char, false>>,
     kUncodedWritersOf<ChatHtmlFormat<char, true>>},
    {"ansi", "24-bit terminal colours, reset at the end of each line", kResetLineEnd, true,
     kWritersOf<AnsiFormat>},
    {"ansi256", "the nearest of the 256 terminal colours, for older terminals", kResetLineEnd, true,
     kWritersOf<Ansi256Format>},
    {"bbcode", "[color=#RRGGBB]c[/color] for every character, for forums", "\n", false,
     kWritersOf<BbcodeFormat>},
    {"irc", "IRC colour codes, the nearest of its extended palette of 99 colours", "\n", true,
     kWritersOf<IrcFormat>},
    {"irc16", "IRC colour codes, the nearest of the 16 colours that every client shows", "\n", true,
     kWritersOf<Irc16Format>},
    {"minimessage", "<#rrggbb> before every character, as MiniMessage text takes it", "\n", false,
     kWritersOf<MiniMessageFormat<>, MiniMessageFormat<true>>},
    {.name = "minimessage-gradient",
     .summary = "one <gradient:#rrggbb:...>text</gradient> of the colours given",
     .lineEnd = "\n",
     .whole = &kMiniMessageGradient},
    {"legacy-hex", "&#RRGGBB before every character, as many game-chat servers take it", "\n",
     false, kWritersOf<LegacyHexFormat>},
};

struct FadeOptions {
    const FadeShape* shape = nullptr;
    std::vector<RgbColor> colors;
    const NamedFormat* format = &kFormats[0];
    bool wavy = false;
    bool exactEnds = false;
    bool compact = false;
    std::optional<std::size_t> fit;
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

void AddWord(FadeOptions& options, std::string_view word)
{
    if (options.hasText)
        options.text += ' ';
    options.text += word;
    options.hasText = true;
}

std::optional<std::string> ParseFit(std::string_view number, FadeOptions& options)
{
    std::size_t limit = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), limit);
    if (number.empty() || error != std::errc() || end != number.data() + number.size() ||
        limit == 0)
        return "--fit takes a whole number of at least 1, not " + QuotedArgument(number);
    options.fit = limit;
    return std::nullopt;
}

// The options: a flag, set where it goes, or one that takes a value, read by its parse.
struct FadeOption {
    std::string_view name;
    bool FadeOptions::*flag;
    std::optional<std::string> (*parse)(std::string_view value, FadeOptions& options);
};
constexpr FadeOption kFadeOptions[] = {
    {"--wavy", &FadeOptions::wavy, nullptr},
    {"--exact-ends", &FadeOptions::exactEnds, nullptr},
    {"--compact", &FadeOptions::compact, nullptr},
    {"--colors", nullptr, ParseColors},
    {"--format", nullptr, ParseFormat},
    {"--fit", nullptr, ParseFit},
};
constexpr auto kFadeOptionSpecs = [] {
    std::array<OptionSpec, std::size(kFadeOptions)> specs{};
    for (std::size_t k = 0; k < specs.size(); ++k)
        specs[k] = {kFadeOptions[k].name, kFadeOptions[k].parse != nullptr};
    return specs;
}();

std::optional<std::string> ParseArguments(std::span<const std::string_view> args,
                                          FadeOptions& options)
{
    CommandArguments arguments;
    if (std::optional<std::string> problem =
            ReadCommandArguments(args, kFadeOptionSpecs, UnknownOptions::AreWrong,
                                 " (see velkor-text fade --help)", arguments))
        return problem;
    for (const GivenOption& given : arguments.options) {
        const FadeOption& option = *std::ranges::find(kFadeOptions, given.name, &FadeOption::name);
        if (option.flag != nullptr)
            options.*option.flag = true;
        else if (std::optional<std::string> problem = option.parse(given.value, options))
            return problem;
    }
    for (const std::string_view word : arguments.operands)
        AddWord(options, word);
    if (options.shape == nullptr)
        return "--colors is required: give " + ColorCounts() + " colours as RRGGBB,RRGGBB,...";
    if (options.wavy && options.format->wavy.full == nullptr)
        return "--wavy belongs to --format html, not --format " + std::string(options.format->name);
    return std::nullopt;
}

// Fades lines of UTF-8 into the output, with no detour through 16-bit characters: the characters
// are counted and copied on their bytes, which gives the bytes of the chat HTML of the decoded
// line exactly. A line that is not valid UTF-8 is first made what decoding and encoding it would
// make of it.
class LineFader {
public:
    LineFader(const FadeOptions& options, OutputBuffer& output, std::ostream& err)
        : options_(options),
          colors_(*options.shape, options.colors, options.exactEnds),
          output_(output),
          err_(err)
    {
        if (options.fit)
            scratch_.emplace(scratchText_);
        lineEndSize_ = options.format->lineEnd.copy(lineEnd_, sizeof lineEnd_);
        if (options.format->whole != nullptr) {
            wholeOpen_ = BlockPadded(options.format->whole->open(options.colors));
            wholeClose_ = BlockPadded(options.format->whole->close);
        }
        wholeLines_ = !options.fit && options.format->whole != nullptr;
        if (!options.fit && options.format->whole == nullptr) {
            const LineWriters& writers =
                options.wavy ? options.format->wavy : options.format->plain;
            lineWriter_ = options.compact ? writers.compact : writers.full;
        }
    }

    // line is followed in memory by LineReader::kPadding readable bytes; ascii says that every
    // byte of it is ASCII.
    void FadeLine(std::string_view line, bool ascii)
    {
        ++lineNumber_;
        if (ascii) {
            FadeValidLine(line, line.size());
            return;
        }
        if (const std::optional<std::size_t> characters =
                CountValidUtf8CharactersOfNonAscii(line)) {
            FadeValidLine(line, *characters);
            return;
        }
        std::string valid = TextToUtf8(Utf8ToText(line));
        const std::size_t size = valid.size();
        valid.append(LineReader::kPadding, '\0');
        FadeValidLine({valid.data(), size}, *CountValidUtf8Characters({valid.data(), size}));
    }

    // Whether a line was left out, being too long for --fit.
    bool AnyLineLeftOut() const { return anyLineLeftOut_; }

private:
    static_assert(LineReader::kPadding >= HoledMarkup::kLinePadding);

    void FadeValidLine(std::string_view line, std::size_t characters)
    {
        if (lineWriter_ != nullptr)
            lineWriter_(colors_, &codes_, line, characters, output_);
        else if (wholeLines_)
            WriteWholeLine(line, output_);
        else if (!FitOrWrite(line, characters))
            return;
        // The line end with one store: a copy padded to eight bytes.
        static_assert(OutputBuffer::kMaxReserve >= sizeof lineEnd_);
        char* out = output_.Reserve(sizeof lineEnd_);
        std::memcpy(out, lineEnd_, sizeof lineEnd_);
        output_.Commit(out + lineEndSize_);
    }

    // Writes the line as --fit allows or else as Write does; false where it is left out. Apart
    // from FadeValidLine, which the lines of most fades pass through with no more than a call.
    [[gnu::noinline]] bool FitOrWrite(std::string_view line, std::size_t characters)
    {
        if (options_.fit)
            return FitLine(line, characters);
        Write(colors_, options_.compact, line, characters, output_);
        return true;
    }

    void Write(LineColorSource& colors, bool compact, std::string_view line, std::size_t characters,
               OutputBuffer& output)
    {
        const NamedFormat& format = *options_.format;
        if (format.whole != nullptr) {
            WriteWholeLine(line, output);
            return;
        }
        const LineWriters& writers = options_.wavy ? format.wavy : format.plain;
        (compact ? writers.compact : writers.full)(colors, nullptr, line, characters, output);
    }

    // The line in the markup around the whole of it (an empty line none), in one piece where its
    // text needs no escape.
    void WriteWholeLine(std::string_view line, OutputBuffer& output)
    {
        if (line.empty())
            return;
        const std::size_t size = wholeOpen_.size + line.size() + wholeClose_.size;
        if (size + kCopyBlock <= OutputBuffer::kMaxReserve) {
            char* out = output.Reserve(size + kCopyBlock);
            char* text = PutInBlocks(out, wholeOpen_);
            if (copyText_(text, line)) {
                output.Commit(PutInBlocks(text + line.size(), wholeClose_));
                return;
            }
        }
        output.Append(wholeOpen_.View());
        AppendMiniMessageText(line, output);
        output.Append(wholeClose_.View());
    }

    // What Write writes, held in the scratch output.
    std::string_view Written(LineColorSource& colors, bool compact, std::string_view line,
                             std::size_t characters)
    {
        scratchText_.str({});
        Write(colors, compact, line, characters, *scratch_);
        scratch_->Flush();
        return scratchText_.view();
    }

    // The length of UTF-8 as --fit counts it.
    std::size_t FitLength(std::string_view text) const
    {
        if (options_.format->fitsBytes)
            return text.size();
        return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        }));
    }

    std::ostream& LineMessage() { return err_ << kCommand << ": line " << lineNumber_ << ": "; }

    // Writes the line as --fit allows; false where it is left out.
    bool FitLine(std::string_view line, std::size_t characters)
    {
        const std::size_t limit = *options_.fit;
        const std::string_view unit = options_.format->fitsBytes ? " bytes" : " characters";
        if (FitLength(line) > limit) {
            LineMessage() << "its text alone is " << FitLength(line) << unit << ", more than --fit "
                          << limit << "; left out\n";
            anyLineLeftOut_ = true;
            return false;
        }
        const std::string_view full = Written(colors_, options_.compact, line, characters);
        if (FitLength(full) <= limit) {
            output_.Append(full);
            return true;
        }
        // The most steps of colour that fit, each a stretch of neighbours sharing a colour.
        std::string fitted;
        std::size_t fewest = 0;  // steps known to fit, 0 for none
        std::size_t most = options_.format->whole != nullptr ? 0 : characters;
        while (fewest < most) {
            const std::size_t steps = fewest + (most - fewest + 1) / 2;
            SteppedColors stepped(colors_, steps);
            const std::string_view written = Written(stepped, true, line, characters);
            if (FitLength(written) <= limit) {
                fewest = steps;
                fitted = written;
            } else {
                most = steps - 1;
            }
        }
        if (fewest == 0) {
            LineMessage() << "even one colour code makes it more than --fit " << limit << unit
                          << "; written without colours\n";
            fitted = line;
        }
        output_.Append(fitted);
        return true;
    }

    const FadeOptions& options_;
    LineColors colors_;
    OutputBuffer& output_;
    std::ostream& err_;
    std::ostringstream scratchText_;
    std::optional<OutputBuffer> scratch_;  // with --fit, where a line is tried before it is written
    std::size_t lineNumber_ = 0;
    bool anyLineLeftOut_ = false;
    char lineEnd_[8] = {};
    std::size_t lineEndSize_ = 0;
    FadeLineFunction lineWriter_ = nullptr;  // what Write comes to for every line, where it is one
    bool wholeLines_ = false;                // whether Write comes to WriteWholeLine
    LineCodes codes_;                        // the codes lineWriter_ keeps
    BlockPadded wholeOpen_;  // the opening and the close of a markup around the whole line
    BlockPadded wholeClose_;
    const CopyFunction copyText_ = CopiesBytesAsTheyHere<MiniMessageFormat<true>>();
};

// The options, a line for every format, and the rest.
void PrintHelp(std::ostream& out)
{
    out << kHelpOptions << "\nFormats:\n";
    std::size_t longest = 0;
    for (const NamedFormat& format : kFormats)
        longest = std::max(longest, format.name.size());
    for (const NamedFormat& format : kFormats)
        out << "  " << format.name << std::string(longest + 2 - format.name.size(), ' ')
            << format.summary << '\n';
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
    LineFader fader(options, output, streams.err);
    LineReader lines(in);
    while (const std::optional<std::string_view> line = lines.NextLine()) {
        fader.FadeLine(*line, lines.LineIsAscii());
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
    return fader.AnyLineLeftOut() ? kExitFailure : kExitOk;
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
