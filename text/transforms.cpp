#include "text/transforms.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/do_events.h"
#include "text/lines.h"
#include "text/replace.h"

namespace velkor {
namespace {

constexpr TextView kLineEnd = u"\r\n";

// The lines of text as the line-wise operations see them: the lines of text followed by CR LF,
// without the empty line which that CR LF adds. So a final line end of text leaves an empty last
// line, and the empty text is one empty line.
std::vector<Text> LinesOf(TextView text)
{
    Text framed(text);
    framed += kLineEnd;
    std::vector<Text> lines = SplitLines(framed);
    lines.pop_back();
    return lines;
}

// transform(line) for every line, joined by CR LF.
template <typename Transform>
Text JoinLines(const std::vector<Text>& lines, Transform transform)
{
    Text out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out.append(kLineEnd);
        out.append(transform(lines[i]));
    }
    return out;
}

// As JoinLines, letting pending events run before each line and once more for the empty line that
// the frame of LinesOf leaves out: one run per line of text followed by CR LF.
template <typename Transform>
Text JoinLinesLettingEventsRun(const std::vector<Text>& lines, Transform transform)
{
    Text out = JoinLines(lines, [&](const Text& line) {
        DoEvents();
        return transform(line);
    });
    DoEvents();
    return out;
}

constexpr std::pair<TextView, TextView> kMirrorPairs[] = {
    {u"/", u"\\"},          {u"[", u"]"},           {u"{", u"}"},
    {u"(", u")"},           {u"\u00AB", u"\u00BB"},  // « and »
    {u"\u2039", u"\u203A"},                          // ‹ and ›
    {u"<", u">"},
};

// SwapText and ReplaceText both take (text, one, other).
struct UpsideDownStep {
    Text (*apply)(Text&, TextView, TextView);
    TextView one;
    TextView other;
};

// Order matters: the apostrophes that the comma swap makes into commas are joined in pairs before
// the grave accents become commas.
constexpr UpsideDownStep kUpsideDownSteps[] = {
    {SwapText, u"/", u"\\"},          {SwapText, u"\u00AF", u"_"},  // macron and underscore
    {SwapText, u",", u"'"},           {ReplaceText, u",,", u","},
    {ReplaceText, u"`", u","},        {SwapText, u"\u00B4", u"."},  // acute accent and full stop
    {ReplaceText, u"\u2018", u"."},                                 // left single quotation mark
    {ReplaceText, u"\u2019", u","},                                 // right single quotation mark
    {SwapText, u"\u02C6", u"\u00B8"},  // modifier circumflex and cedilla
    {SwapText, u"\u201E", u"\""},      // double low-9 quotation mark and double quote
};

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

Text DoubleLettersByLine(TextView text) { return JoinLines(LinesOf(text), DoubleLetters); }

Text MirrorText(TextView text)
{
    Text out = JoinLines(LinesOf(text), ReverseText);
    for (const auto& [one, other] : kMirrorPairs)
        SwapText(out, one, other);
    return out;
}

Text UpsideDownText(Text& text)
{
    if (text.empty())
        return text;
    std::vector<Text> lines = LinesOf(text);
    std::reverse(lines.begin(), lines.end());
    Text out = JoinLinesLettingEventsRun(lines, [](const Text& line) { return line; });
    for (const UpsideDownStep& step : kUpsideDownSteps)
        step.apply(out, step.one, step.other);
    text = out;
    return out;
}

Text IndentLines(Text& text)
{
    text = JoinLinesLettingEventsRun(LinesOf(text), [](const Text& line) { return u' ' + line; });
    return text;
}

Text UnindentLines(Text& text)
{
    text = JoinLines(LinesOf(text),
                     [](const Text& line) { return line.empty() ? line : line.substr(1); });
    return text;
}

}  // namespace velkor
