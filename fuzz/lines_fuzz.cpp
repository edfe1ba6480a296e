// CountLines, GetLine and SplitLines against the line rules read a character at a time, and against
// each other: SplitLines gives what GetLine gives for every line number, and as many lines as
// CountLines counts; the lines of a text with a CR, joined by CRs, are the text less its line
// feeds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "text/lines.h"

namespace velkor::fuzz {
namespace {

// GetLine scans from the start of the text, so asking for every line is quadratic.
constexpr std::size_t kLongestText = 4096;

// The lines as a reader takes them, a character at a time: a CR closes a line and opens the next;
// line feeds are dropped, unless no CR ever comes (a text of one line is its own line).
std::vector<Text> LinesByCharacter(TextView text)
{
    std::vector<Text> lines;
    bool sawCr = false;
    for (const char16_t c : text) {
        if (lines.empty())
            lines.emplace_back();
        if (c == u'\r') {
            lines.emplace_back();
            sawCr = true;
        } else {
            lines.back() += c;
        }
    }
    if (sawCr)
        for (Text& line : lines)
            std::erase(line, u'\n');
    return lines;
}

// The text less its line feeds, when it has a CR: its lines joined by CRs give it back.
Text WithoutLineFeeds(TextView text)
{
    Text kept(text);
    std::erase(kept, u'\n');
    return kept;
}

Text JoinedByCr(const std::vector<Text>& lines)
{
    Text joined;
    for (std::size_t n = 0; n < lines.size(); ++n)
        joined += (n > 0 ? u"\r" : u"") + lines[n];
    return joined;
}

}  // namespace
}  // namespace velkor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace velkor;
    using namespace velkor::fuzz;
    const Text text = FuzzText(AsBytes(data, size));
    if (text.size() > kLongestText)
        return 0;
    const std::vector<Text> expected = LinesByCharacter(text);
    const int count = CountLines(text);
    FUZZ_CHECK(count == static_cast<int>(expected.size()));
    FUZZ_CHECK(SplitLines(text) == expected);
    for (int n = 1; n <= count; ++n)
        FUZZ_CHECK(GetLine(text, n) == expected[static_cast<std::size_t>(n - 1)]);
    if (text.find(u'\r') != TextView::npos)
        FUZZ_CHECK(JoinedByCr(expected) == WithoutLineFeeds(text));
    for (const int outside : {-1, 0, count + 1, count + 2})
        FUZZ_CHECK(GetLine(text, outside).empty());
    return 0;
}
