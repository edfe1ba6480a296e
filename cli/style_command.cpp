#include "cli/style_command.h"

#include <algorithm>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/encoding.h"
#include "base/utf8_characters.h"
#include "cli/command_line.h"
#include "cli/line_reader.h"
#include "cli/line_transformer.h"
#include "cli/output_buffer.h"
#include "cli/quoted_argument.h"
#include "cli/style_summaries.h"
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
    "standard output. --list shows the names, each with what it does on an example.\n"
    "\n"
    "Line ends may be LF or CR LF. Every line end of the input is a line end of the output, LF:\n"
    "the operation runs on each line on its own, so a line end is never doubled, reversed or\n"
    "moved into a line. ReverseText and UpsideDownText also write the lines in reverse order,\n"
    "last line first. A final line end of the input stays at the end; a CR alone is a character\n"
    "of its line, which the line transforms take as a line end, as they do inside a text.\n"
    "\n"
    "Lines are read and written as they come, a long line in pieces (MirrorText takes each line\n"
    "whole), except for ReverseText and UpsideDownText, which read all of the input first. A\n"
    "wrong command line exits with status 2; input that cannot be read or output that cannot\n"
    "be written exits with status 1.\n";

// The most the command takes in or passes on at once: large enough that a piece costs little,
// small enough that a line of any length takes no more memory than a few pieces.
constexpr std::size_t kPieceBytes = std::size_t{32} << 10;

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

// Whether a piece that NextPiece gave ends inside a line that goes on.
bool EndsInsideLine(std::string_view piece)
{
    return piece.size() == kPieceBytes && !piece.ends_with('\n');
}

// Where to cut a piece that ends inside a line so that no UTF-8 sequence spans the cut: in front
// of the last byte that is not a continuation byte, if it is among the last four and not ASCII
// (four bytes of continuation at the end have no lead that could still take the next byte).
std::size_t CharacterCut(std::string_view piece)
{
    if (piece.empty())
        return 0;
    const std::size_t start = Utf8CharacterStart(piece, piece.size() - 1);
    const auto byte = static_cast<unsigned char>(piece[start]);
    if (piece.size() - start > 4 || byte < 0x80 || IsUtf8Continuation(byte))
        return piece.size();
    return start;
}

// The piece as far as it can go now: of a piece that ends inside a line, the bytes of a character
// that the next piece may complete go back, and so does a CR there, which an LF may follow.
std::string_view CutInsideLine(LineReader& input, std::string_view piece)
{
    if (!EndsInsideLine(piece))
        return piece;
    std::size_t cut = CharacterCut(piece);
    cut -= piece[cut - 1] == '\r';
    input.GiveBack(piece.size() - cut);
    return piece.substr(0, cut);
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
    OutputBuffer output(streams.out);
    LineReader input(streams.in);
    Utf8Steps steps(StepsOnLines(style.steps));
    std::string repaired;
    while (const std::optional<std::string_view> piece = input.NextPiece(kPieceBytes)) {
        output.Append(steps.Run(ValidUtf8(CutInsideLine(input, *piece), repaired), false));
        // When no more input is at hand, whoever is typing it sees the lines done so far.
        if (output.Failed() || (!input.MoreAtHand() && !output.Flush()))
            return Finish(output, input, streams);
    }
    output.Append(steps.Run({}, true));
    return Finish(output, input, streams);
}

// A transform that reverses the order of the lines, on all of the input at once.
void TransformReversed(LineReader& input, LineTransformer& transform, std::string& repaired)
{
    const std::optional<std::string_view> rest = input.Rest();
    if (!rest)
        return;
    std::string_view text = ValidUtf8(*rest, repaired);
    const bool finalLineEnd = text.ends_with('\n');
    if (finalLineEnd)
        text.remove_suffix(text.ends_with("\r\n") ? 2 : 1);
    transform.LinesReversed(text);
    if (finalLineEnd)
        transform.LineEnd();
    transform.Pass(true);
}

// A transform that keeps the lines in their order, on the whole lines at hand as they come.
void TransformInOrder(LineReader& input, OutputBuffer& output, LineTransformer& transform,
                      std::string& repaired)
{
    bool anyLine = false;
    while (const std::optional<std::string_view> piece = input.NextPiece(kPieceBytes)) {
        anyLine = true;
        if (EndsInsideLine(*piece) && !transform.TakesLinesInPieces()) {  // held whole
            input.GiveBack(piece->size());
            const std::optional<std::string_view> line = input.NextLine();
            if (!line)
                break;
            transform.Lines(ValidUtf8(*line, repaired));
            if (input.LineEnded())
                transform.LineEnd();
        } else {
            transform.Lines(ValidUtf8(CutInsideLine(input, *piece), repaired));
        }
        // When no more input is at hand, whoever is typing it sees the lines done so far.
        if (!input.MoreAtHand())
            transform.Pass(false);
        if (output.Failed() || (!input.MoreAtHand() && !output.Flush()))
            return;
    }
    if (!anyLine && input.ReadError().empty())  // the empty input is one empty line
        transform.Lines("");
    transform.Pass(true);
}

int Transform(const NamedStyle& style, CommandStreams streams)
{
    OutputBuffer output(streams.out);
    LineReader input(streams.in);
    LineTransformer transform(style, output);
    std::string repaired;
    if (style.reversesLines)
        TransformReversed(input, transform, repaired);
    else
        TransformInOrder(input, output, transform, repaired);
    return Finish(output, input, streams);
}

int Restyle(const NamedStyle& style, CommandStreams streams)
{
    if (!style.steps.empty())
        return RestyleStream(style, streams);
    return Transform(style, streams);
}

// A line for every name: the name, and what it does on an example.
void ListStyles(std::ostream& out)
{
    std::size_t longest = 0;
    for (const NamedStyle& style : NamedStyles())
        longest = std::max(longest, style.name.size());
    for (const NamedStyle& style : NamedStyles())
        out << style.name << std::string(longest + 2 - style.name.size(), ' ')
            << DescribeStyle(style) << '\n';
}

}  // namespace

int RunStyleCommand(std::span<const std::string_view> args, CommandStreams streams)
{
    if (AsksForHelp(args)) {
        streams.out << kHelp;
        return Written(streams);
    }
    constexpr OptionSpec kOptions[] = {{"--list", false}};
    CommandArguments arguments;
    // A name that starts with a dash is a name the command does not know.
    if (const std::optional<std::string> problem =
            ReadCommandArguments(args, kOptions, UnknownOptions::AreOperands, "", arguments))
        return UsageError(streams.err, *problem);
    const std::size_t count = arguments.options.size() + arguments.operands.size();
    if (count == 0)
        return UsageError(streams.err, "no style named: give NAME");
    if (count > 1)
        return UsageError(streams.err,
                          "give one NAME or --list, not " + std::to_string(count) + " arguments");
    if (!arguments.options.empty()) {
        ListStyles(streams.out);
        return Written(streams);
    }
    const NamedStyle* style = FindNamedStyle(arguments.operands[0]);
    if (style == nullptr)
        return UsageError(streams.err, "unknown style " + QuotedArgument(arguments.operands[0]));
    return Restyle(*style, streams);
}

}  // namespace velkor
