// CountLines, GetLine and SplitLines against a plain reading of the line rules, and against each
// other: SplitLines gives what GetLine gives for every line number, and as many lines as CountLines
// counts.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "text/lines.h"

namespace velkor::fuzz {
namespace {

// GetLine scans from the start of the text, so asking for every line is quadratic.
constexpr std::size_t kLongestText = 4096;

Text WithoutLineEnds(TextView piece)
{
    Text kept;
    for (const char16_t c : piece)
        if (c != u'\r' && c != u'\n')
            kept += c;
    return kept;
}

// Line n is what lies between the (n - 1)-th and the n-th CR, without CRs and LFs; a text of one
// line is its own line, line feeds and all.
std::vector<Text> PlainLines(TextView text)
{
    std::vector<TextView> pieces;
    if (!text.empty()) {
        std::size_t begin = 0;
        for (std::size_t cr = text.find(u'\r'); cr != TextView::npos;
             cr = text.find(u'\r', begin)) {
            pieces.push_back(text.substr(begin, cr - begin));
            begin = cr + 1;
        }
        pieces.push_back(text.substr(begin));
    }
    if (pieces.size() == 1)
        return {Text(text)};
    std::vector<Text> lines;
    for (const TextView piece : pieces)
        lines.push_back(WithoutLineEnds(piece));
    return lines;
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
    const std::vector<Text> expected = PlainLines(text);
    const int count = CountLines(text);
    FUZZ_CHECK(count == static_cast<int>(expected.size()));
    FUZZ_CHECK(SplitLines(text) == expected);
    for (int n = 1; n <= count; ++n)
        FUZZ_CHECK(GetLine(text, n) == expected[static_cast<std::size_t>(n - 1)]);
    for (const int outside : {-1, 0, count + 1, count + 2})
        FUZZ_CHECK(GetLine(text, outside).empty());
    return 0;
}
