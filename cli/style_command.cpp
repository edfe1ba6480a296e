#include "cli/style_command.h"

#include <algorithm>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "base/encoding.h"
#include "cli/line_reader.h"
#include "cli/output_buffer.h"
#include "cli/quoted_argument.h"
#include "text/named_styles.h"

namespace velkor {
namespace {

constexpr std::string_view kCommand = "velkor-text style";

constexpr std::string_view kHelp =
    "Usage: velkor-text style NAME\n"
    "       velkor-text style --list\n"
    "\n"
    "Restyles standard input (UTF-8) with the style or transform NAME and writes the result to\n"
    "standard output. --list shows the names.\n"
    "\n"
    "Line ends may be LF or CR LF. Every line end of the input is a line end of the output, LF:\n"
    "the operation runs on each line on its own, so a line end is never doubled, reversed or\n"
    "moved into a line. ReverseText and UpsideDownText also write the lines in reverse order,\n"
    "last line first. A final line end of the input stays at the end; a CR alone is a character\n"
    "of its line, which the line transforms take as a line end, as they do inside a text.\n"
    "\n"
    "Lines are read and written as they come, except for ReverseText and UpsideDownText, which\n"
    "read all of the input first. A wrong command line exits with status 2; input that cannot\n"
    "be read or output that cannot be written exits with status 1.\n";

// Writes text as UTF-8 with every CR LF as LF, a piece at a time straight into the output.
void WriteWithLf(TextView text, OutputBuffer& output)
{
    constexpr std::size_t kPieceUnits = OutputBuffer::kMaxReserve / kMaxUtf8BytesPerUnit;
    while (!text.empty()) {
        std::size_t size = std::min(text.size(), kPieceUnits);
        if (size < text.size() && (IsHighSurrogate(text[size - 1]) || text[size - 1] == u'\r'))
            --size;  // a surrogate pair and a CR LF each stay in one piece
        const TextView piece = text.substr(0, size);
        char* out = output.Reserve(size * kMaxUtf8BytesPerUnit);
        for (std::size_t begin = 0;;) {
            const std::size_t crLf = piece.find(u"\r\n", begin);
            out = WriteUtf8(piece.substr(begin, crLf - begin), out);
            if (crLf == TextView::npos)
                break;
            *out++ = '\n';
            begin = crLf + 2;
        }
        output.Commit(out);
        text.remove_prefix(size);
    }
}

void WriteStyledLine(const NamedStyle& style, std::string_view line, bool lineEnd,
                     OutputBuffer& output)
{
    Text text = Utf8ToText(line);
    WriteWithLf(style.run(text), output);
    if (lineEnd)
        output.Append("\n");
}

// The lines of input, cut as LineReader cuts them, from the last to the first.
void WriteStyledLinesReversed(const NamedStyle& style, std::string_view input, OutputBuffer& output)
{
    const bool finalLineEnd = input.ends_with('\n');
    if (finalLineEnd)
        input.remove_suffix(1);
    for (bool endsInLf = finalLineEnd;; endsInLf = true) {
        const std::size_t lf = input.rfind('\n');
        const bool first = lf == std::string_view::npos;
        std::string_view line = input.substr(first ? 0 : lf + 1);
        if (endsInLf && line.ends_with('\r'))
            line.remove_suffix(1);
        WriteStyledLine(style, line, !first || finalLineEnd, output);
        if (first || output.Failed())
            return;
        input = input.substr(0, lf);
    }
}

int UsageError(std::ostream& err, std::string_view problem)
{
    err << kCommand << ": " << problem << " (see " << kCommand << " --list)\n";
    return kExitUsage;
}

int Written(CommandStreams streams)
{
    if (streams.out.flush())
        return kExitOk;
    streams.err << kCommand << ": cannot write the output\n";
    return kExitFailure;
}

int Finish(OutputBuffer& output, const LineReader& lines, CommandStreams streams)
{
    if (!output.Flush()) {
        streams.err << kCommand << ": cannot write the output\n";
        return kExitFailure;
    }
    if (!lines.ReadError().empty()) {
        streams.err << kCommand << ": cannot read the input: " << lines.ReadError() << '\n';
        return kExitFailure;
    }
    return kExitOk;
}

int Restyle(const NamedStyle& style, CommandStreams streams)
{
    OutputBuffer output(streams.out);
    LineReader lines(streams.in);
    if (style.reversesLines) {
        if (const std::optional<std::string_view> input = lines.Rest())
            WriteStyledLinesReversed(style, *input, output);
        return Finish(output, lines, streams);
    }
    bool anyLine = false;
    while (const std::optional<std::string_view> line = lines.NextLine()) {
        anyLine = true;
        WriteStyledLine(style, *line, lines.LineEnded(), output);
        if (output.Failed() || (!lines.MoreAtHand() && !output.Flush()))
            return Finish(output, lines, streams);
    }
    if (!anyLine && lines.ReadError().empty())  // the empty input is one empty line
        WriteStyledLine(style, "", false, output);
    return Finish(output, lines, streams);
}

}  // namespace

int RunStyleCommand(std::span<const std::string_view> args, CommandStreams streams)
{
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        streams.out << kHelp;
        return Written(streams);
    }
    if (args.size() == 1 && args[0] == "--list") {
        for (const NamedStyle& style : NamedStyles())
            streams.out << style.name << '\n';
        return Written(streams);
    }
    if (args.empty())
        return UsageError(streams.err, "no style named: give NAME");
    if (args.size() > 1)
        return UsageError(streams.err, "give one NAME or --list, not " +
                                           std::to_string(args.size()) + " arguments");
    const NamedStyle* style = FindNamedStyle(args[0]);
    if (style == nullptr)
        return UsageError(streams.err, "unknown style " + QuotedArgument(args[0]));
    return Restyle(*style, streams);
}

}  // namespace velkor
