/*
 * Pairs style names with a short description and a one-line UTF-8 example, and builds from them
 * the text that a listing shows. The result of the example is not stored: it is worked out by
 * running the style at the time of the call, so it follows a change of the style by itself. The
 * name alone links a style to its entry, so renaming one without the other leaves the style with
 * an empty description.
 */
#include "cli/style_summaries.h"

#include "base/encoding.h"

namespace velkor {
namespace {

// An example needs enough characters in a row for its style to act, such as six macrons for
// OverlinesToFigure. Where a macron (C2 AF) stands in front of a or b, the literal is split: a hex
// escape takes in every hex digit after it, so \xAFb would be one escape too large for a char.
constexpr StyleSummary kStyleSummaries[] = {
    {"UnderscoresToCurl", "every three underscores become a curl", "a___b"},
    {"UnderscoresToCedillas", "every three underscores become cedillas and low quotes", "a___b"},
    {"UnderscoresToHats", "every three underscores become hats and commas", "a___b"},
    {"UnderscoresToLowQuotes", "every three underscores become a dash and low quotes", "a___b"},
    {"UnderscoresToExclamations", "every three underscores become cedillas and upturned !",
     "a___b"},
    {"OverlinesToStars", "every three macrons become a backquote, stars and a macron",
     "a\xC2\xAF\xC2\xAF\xC2\xAF"
     "b"},
    {"OverlinesToQuotes", "every three macrons become quotes and a macron",
     "a\xC2\xAF\xC2\xAF\xC2\xAF"
     "b"},
    {"OverlinesToDegrees", "every three macrons become degree signs",
     "a\xC2\xAF\xC2\xAF\xC2\xAF"
     "b"},
    {"OverlinesToDegreeTicks", "every three macrons become degree signs and ticks",
     "a\xC2\xAF\xC2\xAF\xC2\xAF"
     "b"},
    {"OverlinesToOrdinals", "every three macrons become ordinal signs and quotes",
     "a\xC2\xAF\xC2\xAF\xC2\xAF"
     "b"},
    {"OverlinesToCurlyQuotes", "every three macrons become curly quotes",
     "a\xC2\xAF\xC2\xAF\xC2\xAF"
     "b"},
    {"OverlinesToVee", "every four macrons become a vee",
     "a\xC2\xAF\xC2\xAF\xC2\xAF\xC2\xAF"
     "b"},
    {"OverlinesToZigzag", "every five macrons become a zigzag",
     "a\xC2\xAF\xC2\xAF\xC2\xAF\xC2\xAF\xC2\xAF"
     "b"},
    {"OverlinesToFigure", "every six macrons become a little figure",
     "a\xC2\xAF\xC2\xAF\xC2\xAF\xC2\xAF\xC2\xAF\xC2\xAF"
     "b"},
    {"BarsToBrokenBars", "bars become broken bars", "a|b"},
    {"RemoveSpaces", "removes every blank", "a b c"},
    {"SlashesToBraces", "slashes become braces", "/ab\\"},
    {"SlashesToParentheses", "slashes become parentheses", "/ab\\"},
    {"SlashesToBrackets", "slashes become brackets", "/ab\\"},
    {"BracketsToSlashes", "braces, brackets and parentheses become slashes", "{a]b(c}"},
    {"BarsToSemicolons", "a blank beside a bar becomes a semicolon", "a | b"},
    {"BarsToDashes", "three blanks beside a bar become dashes", "a   |   b"},
    {"BarsToZigzags", "six blanks beside a bar become a zigzag", "a      |      b"},
    {"BarCornersToTildes", "two macrons after a bar become a tick and a tilde",
     "|\xC2\xAF\xC2\xAF"
     "a"},
    {"SlashesToAccents", "a slash beside a blank becomes a comma and an accent", "a/ b\\ c"},
    {"ArtToAccents", "SlashesToAccents, bars become broken bars and semicolons colons", "a/ |;b"},
    {"AccentsToArt", "undoes ArtToAccents", "a,\xC2\xB4\xC2\xA6:b"},
    {"ArtToDots", "strokes, macrons and underscores become dots", "/\xC2\xAF|_\\"},
    {"ShadeArt", "bars become broken bars, and blanks in front of a stroke shading", "a   |  /b"},
    {"ReverseText", "reverses the text, the order of its lines with it", "abc"},
    {"DoubleLetters", "writes every character twice", "ab c"},
    {"DoubleLettersByLine", "writes every character of each line twice", "ab c"},
    {"MirrorText", "reverses each line and mirrors brackets", "(ab>"},
    {"UpsideDownText", "turns the lines upside down, last line first", "/_a,\xC2\xAF\\"},
    {"IndentLines", "puts a blank in front of every line", "ab"},
    {"UnindentLines", "takes the first character off every line", "xab"},
};

}  // namespace

// The pointer leads into the constant table: it stays valid for the whole run, and the caller must
// not free it.
const StyleSummary* FindStyleSummary(std::string_view name)
{
    // The match is exact and case-sensitive, and of two entries with the same name only the first
    // would be found.
    for (const StyleSummary& summary : kStyleSummaries)
        if (summary.name == name)
            return &summary;
    return nullptr;
}

std::string DescribeStyle(const NamedStyle& style)
{
    const StyleSummary* summary = FindStyleSummary(style.name);
    if (summary == nullptr)
        return {};
    // The style works on 16-bit characters, so the example is decoded for it and the result
    // encoded again.
    Text text = Utf8ToText(summary->example);
    const std::string result = TextToUtf8(style.run(text));
    // The example comes from the entry and not from text, so it is shown unchanged whatever run
    // does to text.
    return std::string(summary->does) + ": " + std::string(summary->example) + " \u2192 " + result;
}

}  // namespace velkor
