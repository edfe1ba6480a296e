#include "cli/style_command.h"

#include <algorithm>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/encoding.h"
#include "cli/line_reader.h"
#include "cli/output_buffer.h"
#include "cli/quoted_argument.h"
#include "cli/utf8_steps.h"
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

// Lines waiting to be restyled, joined by CR LF as the operations expect: as many whole lines as
// make about a batch for an operation that keeps line ends (one call for many lines), else one.
class LineBatch {
public:
    static constexpr std::size_t kBatchBytes = std::size_t{32} << 10;

    LineBatch(const NamedStyle& style, OutputBuffer& output) : style_(style), output_(output) {}

    void Add(std::string_view line)
    {
        if (lines_++ > 0)
            text_ += u"\r\n";
        text_ += Utf8ToText(line);
    }

    bool Full() const { return !style_.keepsLineEnds || text_.size() >= kBatchBytes; }
    bool Empty() const { return lines_ == 0; }

    // Restyles the lines, writes them and a line end after them if lineEndAfter says so.
    void Write(bool lineEndAfter)
    {
        WriteWithLf(style_.run(text_), output_);
        if (lineEndAfter)
            output_.Append("\n");
        text_.clear();
        lines_ = 0;
    }

private:
    const NamedStyle& style_;
    OutputBuffer& output_;
    Text text_;
    std::size_t lines_ = 0;
};

// The lines of input, cut as LineReader cuts them, from the last to the first: a batch of the last
// lines at a time, in their own order, which the operation reverses.
void WriteLinesReversed(std::string_view input, LineBatch& batch, bool oneLineAtATime)
{
    const bool finalLineEnd = input.ends_with('\n');
    if (finalLineEnd)
        input.remove_suffix(1);
    for (bool followedByLf = finalLineEnd;; followedByLf = true) {
        const std::size_t from = oneLineAtATime || input.size() <= LineBatch::kBatchBytes
                                     ? input.size()
                                     : input.size() - LineBatch::kBatchBytes;
        const std::size_t lf = input.rfind('\n', from);
        const std::size_t start = lf == std::string_view::npos ? 0 : lf + 1;
        std::string_view lines = input.substr(start);
        for (;;) {
            const std::size_t end = lines.find('\n');
            std::string_view line = lines.substr(0, end);
            if ((end != std::string_view::npos || followedByLf) && line.ends_with('\r'))
                line.remove_suffix(1);  // a CR before the LF is part of the line end
            batch.Add(line);
            if (end == std::string_view::npos)
                break;
            lines.remove_prefix(end + 1);
        }
        batch.Write(start > 0 || finalLineEnd);
        if (start == 0)
            return;
        input = input.substr(0, start - 1);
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

// Where to cut a piece that ends inside a line so that no UTF-8 sequence spans the cut: in front
// of the last byte that is not a continuation byte, if it is among the last four and not ASCII
// (four bytes of continuation at the end have no lead that could still take the next byte).
std::size_t CharacterCut(std::string_view piece)
{
    for (std::size_t back = 1; back <= std::min<std::size_t>(4, piece.size()); ++back) {
        const auto byte = static_cast<unsigned char>(piece[piece.size() - back]);
        if (byte < 0x80)
            return piece.size();
        if (byte >= 0xC0)
            return piece.size() - back;
    }
    return piece.size();
}

// The steps of a substitution style, after one that makes every CR LF an LF: no Find text holds a
// CR or an LF, so the line ends may go first, and then the steps run on all lines at once.
std::vector<TextStep> StepsOnLines(std::span<const StyleStep> styleSteps)
{
    std::vector<TextStep> steps = {{u"\r\n", u"\n"}};
    for (const StyleStep& step : styleSteps)
        steps.push_back({AnsiToText(step.find), AnsiToText(step.replaceWith)});
    return steps;
}

// A substitution style on the UTF-8 input as it comes, a piece at a time, however long its lines.
int RestyleStream(const NamedStyle& style, CommandStreams streams)
{
    constexpr std::size_t kPieceBytes = std::size_t{32} << 10;
    OutputBuffer output(streams.out);
    LineReader input(streams.in);
    Utf8Steps steps(StepsOnLines(style.steps));
    std::string repaired;
    while (std::optional<std::string_view> piece = input.NextPiece(kPieceBytes)) {
        if (piece->size() == kPieceBytes && !piece->ends_with('\n')) {  // more of the line follows
            const std::size_t cut = CharacterCut(*piece);
            input.GiveBack(piece->size() - cut);
            piece = piece->substr(0, cut);
        }
        output.Append(steps.Run(ValidUtf8(*piece, repaired), false));
        // When no more input is at hand, whoever is typing it sees the lines done so far.
        if (output.Failed() || (!input.MoreAtHand() && !output.Flush()))
            return Finish(output, input, streams);
    }
    output.Append(steps.Run({}, true));
    return Finish(output, input, streams);
}

int Restyle(const NamedStyle& style, CommandStreams streams)
{
    if (!style.steps.empty())
        return RestyleStream(style, streams);
    OutputBuffer output(streams.out);
    LineReader lines(streams.in);
    LineBatch batch(style, output);
    if (style.reversesLines) {
        if (const std::optional<std::string_view> input = lines.Rest())
            WriteLinesReversed(*input, batch, !style.keepsLineEnds);
        return Finish(output, lines, streams);
    }
    bool anyLine = false;
    while (const std::optional<std::string_view> line = lines.NextLine()) {
        anyLine = true;
        batch.Add(*line);
        const bool moreAtHand = lines.MoreAtHand();
        if (batch.Full() || !moreAtHand)
            batch.Write(lines.LineEnded());
        // When no more input is at hand, whoever is typing it sees the lines done so far.
        if (output.Failed() || (!moreAtHand && !output.Flush()))
            return Finish(output, lines, streams);
    }
    if (!batch.Empty())  // lines held when the input ended
        batch.Write(lines.LineEnded());
    if (!anyLine && lines.ReadError().empty()) {  // the empty input is one empty line
        batch.Add("");
        batch.Write(false);
    }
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
