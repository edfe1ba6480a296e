#include "cli/fade_command.h"

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/encoding.h"
#include "cli/fade_formats.h"
#include "fade/chat_html.h"
#include "fade/color.h"
#include "fade/fade_colors.h"

namespace velkor {
namespace {

constexpr std::string_view kCommand = "velkor-text fade";
constexpr std::size_t kFlushBytes = std::size_t{1} << 20;

constexpr std::string_view kHelp =
    "Usage: velkor-text fade [--wavy] [--format html|ansi|bbcode] --colors C1,C2[,C3...] "
    "[TEXT...]\n"
    "\n"
    "Fades text through 2, 3, 4, 5 or 10 colours, giving every character a colour of its own.\n"
    "\n"
    "  --colors C1,C2,...  the colours, each six hex digits RRGGBB (red, green, blue) with an\n"
    "                      optional leading #, in either case; 2, 3, 4, 5 or 10 of them\n"
    "  --format html       chat HTML, <Font Color=#RRGGBB> before every character (the default)\n"
    "  --format ansi       24-bit terminal colours, reset at the end of each line\n"
    "  --format bbcode     [color=#RRGGBB]c[/color] for every character\n"
    "  --wavy              with html: cycle the characters through <sup>, </sup>, <sub>, </sub>\n"
    "  --help              show this help\n"
    "\n"
    "With TEXT, its words are joined by single blanks and faded as one line. Without, every line\n"
    "of standard input (UTF-8) is faded on its own. The output is UTF-8, a line for every line.\n"
    "Two colours fade across the whole line, three through the middle of it, and four, five or\n"
    "ten deal the characters out in turn. A wrong command line exits with status 2.\n";

enum class OutputFormat { Html, Ansi, Bbcode };

struct NamedFormat {
    std::string_view name;
    OutputFormat format;
};

constexpr NamedFormat kFormats[] = {
    {"html", OutputFormat::Html}, {"ansi", OutputFormat::Ansi}, {"bbcode", OutputFormat::Bbcode}};

struct FadeOptions {
    const FadeShape* shape = nullptr;
    std::vector<RgbColor> colors;
    NamedFormat format = kFormats[0];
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

// "2, 3, 4, 5 or 10": the numbers of colours the fade family takes.
std::string ColorCounts()
{
    std::string counts;
    for (std::size_t k = 0; k < std::size(kFadeFamily); ++k) {
        if (k > 0)
            counts += k + 1 == std::size(kFadeFamily) ? " or " : ", ";
        counts += std::to_string(kFadeFamily[k].colorCount);
    }
    return counts;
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
            return "bad colour \"" + std::string(item) +
                   "\" in --colors: expected six hex digits RRGGBB, with an optional leading #";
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
            options.format = format;
            return std::nullopt;
        }
    }
    return "unknown format \"" + std::string(name) + "\": expected html, ansi or bbcode";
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
            return "unknown option \"" + std::string(arg) + "\" (see velkor-text fade --help)";
        }
        if (problem)
            return problem;
    }
    if (options.shape == nullptr)
        return "--colors is required: give " + ColorCounts() + " colours as RRGGBB,RRGGBB,...";
    if (options.wavy && options.format.format != OutputFormat::Html)
        return "--wavy belongs to --format html, not --format " + std::string(options.format.name);
    return std::nullopt;
}

// Writes the faded lines to a buffer and the buffer to the output in large blocks.
class LineFader {
public:
    LineFader(const FadeOptions& options, std::ostream& out) : options_(options), out_(out)
    {
        buffer_.reserve(kFlushBytes + kFlushBytes / 8);
    }

    void FadeLine(TextView text)
    {
        switch (options_.format.format) {
        case OutputFormat::Html:
            if (options_.wavy)
                return FadeLine(text, ChatHtmlFormat<char, true>(), "\n");
            return FadeLine(text, ChatHtmlFormat<char, false>(), "\n");
        case OutputFormat::Ansi:
            return FadeLine(text, AnsiFormat(), AnsiFormat::kLineEnd);
        case OutputFormat::Bbcode:
            return FadeLine(text, BbcodeFormat(), BbcodeFormat::kLineEnd);
        }
    }

    // Writes out what is buffered; false when the output has failed.
    bool Flush()
    {
        out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        buffer_.clear();
        return static_cast<bool>(out_);
    }

private:
    // Passes each run on to the writer and writes the buffer out when it is full, so that even a
    // line of any length needs no more than the buffer.
    template <typename Writer>
    class FlushingSink final : public FadeColorSink {
    public:
        FlushingSink(Writer& writer, LineFader& fader) : writer_(writer), fader_(fader) {}
        void Put(std::span<const FadeColorNumber> numbers, TextView characters) override
        {
            writer_.Put(numbers, characters);
            if (fader_.buffer_.size() >= kFlushBytes)
                fader_.Flush();
        }

    private:
        Writer& writer_;
        LineFader& fader_;
    };

    template <typename Format>
    void FadeLine(TextView text, Format format, std::string_view lineEnd)
    {
        FadeWriter<char, Format> writer(buffer_, format);
        FlushingSink<FadeWriter<char, Format>> sink(writer, *this);
        FadeColors(*options_.shape, options_.colors, text, sink);
        buffer_ += lineEnd;
        if (buffer_.size() >= kFlushBytes)
            Flush();
    }

    const FadeOptions& options_;
    std::ostream& out_;
    std::string buffer_;
};

int WriteFailed(std::ostream& err)
{
    err << kCommand << ": cannot write the output\n";
    return kExitFailure;
}

int FadeInput(const FadeOptions& options, CommandStreams streams)
{
    LineFader fader(options, streams.out);
    if (options.hasText) {
        fader.FadeLine(Utf8ToText(options.text));
        return fader.Flush() && streams.out.flush() ? kExitOk : WriteFailed(streams.err);
    }
    std::string line;
    while (std::getline(streams.in, line)) {
        if (line.ends_with('\r'))
            line.pop_back();
        fader.FadeLine(Utf8ToText(line));
        // When no more input is at hand, whoever is typing it sees the lines done so far.
        if (streams.in.rdbuf()->in_avail() <= 0 && !(fader.Flush() && streams.out.flush()))
            return WriteFailed(streams.err);
    }
    return fader.Flush() && streams.out.flush() ? kExitOk : WriteFailed(streams.err);
}

}  // namespace

int RunFadeCommand(std::span<const std::string_view> args, CommandStreams streams)
{
    if (AsksForHelp(args)) {
        streams.out << kHelp;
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
