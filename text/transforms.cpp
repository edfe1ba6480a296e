#include "text/transforms.h"

#include <algorithm>
#include <span>

#include "base/do_events.h"
#include "text/replace.h"
#include "text/transform_steps.h"

namespace velkor {
namespace {

constexpr TextView kLineEnd = u"\r\n";

// The line in a piece of text between CRs, which is the piece without its line feeds (the LF of a
// CR LF opens the piece after it): a view of the piece where it has no other, else a copy in
// scratch.
TextView LineOfPiece(TextView piece, Text& scratch)
{
    if (piece.starts_with(u'\n'))
        piece.remove_prefix(1);
    if (piece.find(u'\n') == TextView::npos)
        return piece;
    scratch.assign(piece);
    std::erase(scratch, u'\n');
    return scratch;
}

// Calls onLine with every line of text as the line-wise operations see them: the pieces between
// its CRs, without line feeds, so that a final line end leaves an empty last line and the empty
// text is one empty line. First to last or, when reversed says so, last to first; each line is a
// view valid for the call.
template <typename OnLine>
void ForEachLine(TextView text, bool reversed, OnLine onLine)
{
    Text scratch;
    if (!reversed) {
        for (std::size_t begin = 0;;) {
            const std::size_t cr = text.find(u'\r', begin);
            onLine(LineOfPiece(text.substr(begin, cr - begin), scratch));
            if (cr == TextView::npos)
                return;
            begin = cr + 1;
        }
    }
    for (std::size_t end = text.size();;) {
        const std::size_t cr = end == 0 ? TextView::npos : text.rfind(u'\r', end - 1);
        const std::size_t begin = cr == TextView::npos ? 0 : cr + 1;
        onLine(LineOfPiece(text.substr(begin, end - begin), scratch));
        if (cr == TextView::npos)
            return;
        end = cr;
    }
}

// transform(line, out) for every line of text, in the order ForEachLine takes them, each appending
// its line to out, the lines joined by CR LF.
template <typename Transform>
Text JoinLines(TextView text, bool reversed, Transform transform)
{
    Text out;
    out.reserve(text.size() + kLineEnd.size());
    bool first = true;
    ForEachLine(text, reversed, [&](TextView line) {
        if (!first)
            out.append(kLineEnd);
        first = false;
        transform(line, out);
    });
    return out;
}

// As JoinLines, letting pending events run before each line and once more after the last: one run
// per line of text followed by CR LF. The lines are taken from a copy
// of text, which whatever the events do leaves as it is.
template <typename Transform>
Text JoinLinesLettingEventsRun(TextView text, bool reversed, Transform transform)
{
    const Text source(text);
    Text out = JoinLines(source, reversed, [&](TextView line, Text& joined) {
        DoEvents();
        transform(line, joined);
    });
    DoEvents();
    return out;
}

void AppendLine(TextView line, Text& out) { out.append(line); }

// Runs each step on the whole text, in order.
void RunSteps(Text& text, std::span<const TransformStep> steps)
{
    for (const TransformStep& step : steps) {
        if (step.swap)
            SwapText(text, step.one, step.other);
        else
            ReplaceText(text, step.one, step.other);
    }
}

}  // namespace

Text ReverseText(TextView text) { return Text(text.rbegin(), text.rend()); }

Text DoubleLetters(TextView text)
{
    Text out;
    out.reserve(2 * text.size());
    for (char16_t c : text)
        out.append(2, c);
    return out;
}

Text DoubleLettersByLine(TextView text)
{
    return JoinLines(text, false,
                     [](TextView line, Text& out) { out.append(DoubleLetters(line)); });
}

Text MirrorText(TextView text)
{
    Text out = JoinLines(text, false, [](TextView line, Text& joined) {
        joined.append(line.rbegin(), line.rend());
    });
    RunSteps(out, kMirrorSteps);
    return out;
}

Text UpsideDownText(Text& text)
{
    if (text.empty())
        return text;
    Text out = JoinLinesLettingEventsRun(text, true, AppendLine);
    RunSteps(out, kUpsideDownSteps);
    text = out;
    return out;
}

Text IndentLines(Text& text)
{
    text = JoinLinesLettingEventsRun(text, false, [](TextView line, Text& out) {
        out += u' ';
        out.append(line);
    });
    return text;
}

Text UnindentLines(Text& text)
{
    text = JoinLines(text, false, [](TextView line, Text& out) {
        out.append(line.empty() ? line : line.substr(1));
    });
    return text;
}

}  // namespace velkor
