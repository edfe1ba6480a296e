// ReplaceText and SwapText against plain step-by-step versions: search, rebuild the whole text
// around the match, search again behind what was put in. Input: text, 0x1F, find, 0x1F, the
// replacement (or the second text of the swap).
#include <cstddef>
#include <cstdint>

#include "base/letter_case.h"
#include "fuzz/fuzz_input.h"
#include "text/replace.h"

namespace velkor::fuzz {
namespace {

// The step-by-step versions rebuild the text at every match, which is quadratic.
constexpr std::size_t kLongestText = 2048;

Text ReplaceStepByStep(Text text, const Text& find, const Text& replaceWith)
{
    if (find.empty())
        return text;
    const Text lowerFind = LowerCase(find);
    std::size_t at = LowerCase(text).find(lowerFind);
    while (at != Text::npos) {
        text = text.substr(0, at) + replaceWith + text.substr(at + find.size());
        at = LowerCase(text).find(lowerFind, at + replaceWith.size());
    }
    return text;
}

// The longer text wins where both begin at the same place; the search goes on behind what was put
// in.
Text SwapStepByStep(Text text, const Text& first, const Text& second)
{
    if (first.empty() || second.empty())
        return text;
    const Text& longer = first.size() >= second.size() ? first : second;
    const Text& shorter = first.size() >= second.size() ? second : first;
    std::size_t from = 0;
    while (true) {
        const std::size_t atLonger = text.find(longer, from);
        const std::size_t atShorter = text.find(shorter, from);
        if (atLonger == Text::npos && atShorter == Text::npos)
            return text;
        const bool longerFirst = atLonger <= atShorter;
        const std::size_t at = longerFirst ? atLonger : atShorter;
        const Text& found = longerFirst ? longer : shorter;
        const Text& putIn = longerFirst ? shorter : longer;
        text = text.substr(0, at) + putIn + text.substr(at + found.size());
        from = at + putIn.size();
    }
}

}  // namespace
}  // namespace velkor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace velkor;
    using namespace velkor::fuzz;
    const auto parts = TextParts(AsBytes(data, size), 3);
    if (parts[0].size() > kLongestText)
        return 0;

    Text replaced = parts[0];
    const Text replaceResult = ReplaceText(replaced, parts[1], parts[2]);
    FUZZ_CHECK(replaceResult == ReplaceStepByStep(parts[0], parts[1], parts[2]));
    FUZZ_CHECK(replaced == replaceResult);

    Text swapped = parts[0];
    const Text swapResult = SwapText(swapped, parts[1], parts[2]);
    FUZZ_CHECK(swapResult == SwapStepByStep(parts[0], parts[1], parts[2]));
    FUZZ_CHECK(swapped == swapResult);
    return 0;
}
