// Every style and transform of the registry on the same input, two texts a and b cut at 0x1F.
//
// The substitution styles replace fixed strings without a letter, so a letter between two texts
// can never be part of a match: each style of a + "Z" + b must be the style of a, "Z", the style
// of b. The transforms are checked against plain versions built on the lines of the text (split at
// CR, line feeds dropped, joined again with CR LF), and the involutions where they hold: mirroring
// twice always gives the text back with CR LF line ends, turning upside down twice does too unless
// the text holds one of the characters that the upside-down steps fold into another ("`", "‘", "’")
// or two commas or two apostrophes in a row, which it joins into one.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "text/named_styles.h"
#include "text/transforms.h"

namespace velkor::fuzz {
namespace {

// Longer texts find nothing new and slow every run down.
constexpr std::size_t kLongestText = 1024;
constexpr std::string_view kTransforms[] = {"ReverseText",  "DoubleLetters",  "DoubleLettersByLine",
                                            "MirrorText",   "UpsideDownText", "IndentLines",
                                            "UnindentLines"};
// The transforms that leave their result in the caller's text.
constexpr std::string_view kInPlaceTransforms[] = {"UpsideDownText", "IndentLines",
                                                   "UnindentLines"};

constexpr std::array<std::pair<char16_t, char16_t>, 7> kMirrorPairs{{
    {u'/', u'\\'},
    {u'[', u']'},
    {u'{', u'}'},
    {u'(', u')'},
    {u'\u00AB', u'\u00BB'},
    {u'\u2039', u'\u203A'},
    {u'<', u'>'},
}};

template <typename Range>
bool Contains(const Range& range, std::string_view name)
{
    return std::find(std::begin(range), std::end(range), name) != std::end(range);
}

char16_t Exchanged(char16_t c, std::span<const std::pair<char16_t, char16_t>> pairs)
{
    for (const auto& [one, other] : pairs) {
        if (c == one)
            return other;
        if (c == other)
            return one;
    }
    return c;
}

// The lines the line-wise transforms work on: text and a final CR LF split at every CR, without
// line feeds, the empty piece behind that final line end left out.
std::vector<Text> LinesOf(const Text& text)
{
    std::vector<Text> lines(1);
    for (const char16_t c : text) {
        if (c == u'\r')
            lines.emplace_back();
        else if (c != u'\n')
            lines.back() += c;
    }
    return lines;
}

Text Joined(const std::vector<Text>& lines)
{
    Text joined;
    for (std::size_t i = 0; i < lines.size(); ++i)
        joined += (i == 0 ? u"" : u"\r\n") + lines[i];
    return joined;
}

template <typename Change>
Text EachLine(const Text& text, Change change)
{
    std::vector<Text> lines = LinesOf(text);
    for (Text& line : lines)
        line = change(line);
    return Joined(lines);
}

Text Doubled(const Text& text)
{
    Text doubled;
    for (const char16_t c : text)
        doubled.append(2, c);
    return doubled;
}

Text Mirrored(const Text& text)
{
    return EachLine(text, [](Text line) {
        std::reverse(line.begin(), line.end());
        for (char16_t& c : line)
            c = Exchanged(c, kMirrorPairs);
        return line;
    });
}

// The upside-down steps one character at a time: the swaps, runs of commas halved (rounding up) as
// replacing ",," by "," does from the left, then the characters that become others.
Text UpsideDown(const Text& text)
{
    if (text.empty())
        return text;
    std::vector<Text> lines = LinesOf(text);
    std::reverse(lines.begin(), lines.end());
    constexpr std::pair<char16_t, char16_t> kFirstSwaps[] = {
        {u'/', u'\\'}, {u'\u00AF', u'_'}, {u',', u'\''}};
    constexpr std::pair<char16_t, char16_t> kLastSwaps[] = {
        {u'\u00B4', u'.'}, {u'\u02C6', u'\u00B8'}, {u'\u201E', u'"'}};
    Text turned;
    std::size_t commas = 0;
    for (const char16_t c : Joined(lines)) {
        const char16_t swapped = Exchanged(c, kFirstSwaps);
        if (swapped == u',' && ++commas % 2 == 0)
            continue;
        if (swapped != u',')
            commas = 0;
        turned += swapped;
    }
    for (char16_t& c : turned) {
        if (c == u'`' || c == u'\u2019')
            c = u',';
        else if (c == u'\u2018')
            c = u'.';
        else
            c = Exchanged(c, kLastSwaps);
    }
    return turned;
}

bool TurnsBack(const Text& text)
{
    return text.find_first_of(u"`\u2018\u2019") == Text::npos && text.find(u",,") == Text::npos &&
           text.find(u"''") == Text::npos;
}

void CheckTransforms(const Text& text)
{
    const Text normal = Joined(LinesOf(text));
    FUZZ_CHECK(ReverseText(ReverseText(text)) == text);
    FUZZ_CHECK(DoubleLetters(text) == Doubled(text));
    FUZZ_CHECK(DoubleLettersByLine(text) == EachLine(text, Doubled));

    const Text mirrored = MirrorText(text);
    FUZZ_CHECK(mirrored == Mirrored(text));
    FUZZ_CHECK(MirrorText(mirrored) == normal);

    Text turned = text;
    UpsideDownText(turned);
    FUZZ_CHECK(turned == UpsideDown(text));
    if (TurnsBack(normal)) {
        Text twice = turned;
        FUZZ_CHECK(UpsideDownText(twice) == normal);
    }

    Text indented = text;
    IndentLines(indented);
    FUZZ_CHECK(indented == EachLine(text, [](const Text& line) { return u" " + line; }));
    Text unindented = indented;
    FUZZ_CHECK(UnindentLines(unindented) == normal);
    unindented = text;
    UnindentLines(unindented);
    FUZZ_CHECK(unindented == EachLine(text, [](const Text& line) {
                   return line.empty() ? line : line.substr(1);
               }));
}

}  // namespace
}  // namespace velkor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace velkor;
    using namespace velkor::fuzz;
    const auto parts = TextParts(AsBytes(data, size), 2);
    const Text joined = parts[0] + u"Z" + parts[1];
    if (joined.size() > kLongestText)
        return 0;
    for (const NamedStyle& style : NamedStyles()) {
        Text text = joined;
        const Text result = style.run(text);
        const bool inPlace =
            !Contains(kTransforms, style.name) || Contains(kInPlaceTransforms, style.name);
        FUZZ_CHECK(text == (inPlace ? result : joined));
        if (Contains(kTransforms, style.name))
            continue;
        Text empty;
        FUZZ_CHECK(style.run(empty).empty());
        Text a = parts[0];
        Text b = parts[1];
        FUZZ_CHECK(result == style.run(a) + u"Z" + style.run(b));
    }
    CheckTransforms(joined);
    CheckTransforms(parts[0]);
    return 0;
}
