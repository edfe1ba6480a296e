#include "cli/holed_markup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace velkor {
namespace {

// Markup of `characters` elements, element k a code of codeSize(k) bytes, the hole, and a close
// of closeSize bytes; each code byte its own, so that a byte in the wrong place shows.
template <typename CodeSize>
std::pair<std::string, std::vector<std::uint32_t>> MarkupOf(std::size_t characters,
                                                            CodeSize codeSize,
                                                            std::size_t closeSize = 0)
{
    std::string markup;
    std::vector<std::uint32_t> holes;
    for (std::size_t k = 0; k < characters; ++k) {
        for (std::size_t b = codeSize(k); b-- > 0;)
            markup += static_cast<char>(0x80 + markup.size() % 0x7F);
        holes.push_back(static_cast<std::uint32_t>(markup.size()));
        markup += '\0';
        markup.append(closeSize, ']');
    }
    return {markup, holes};
}

TEST(HoledMarkup, PutsEveryCharacterInItsHoleAndLeavesTheMarkupAsItIs)
{
    // IRC's words, the fixed codes of legacy-hex, MiniMessage and BBCode (which closes each), the
    // codes of every size of ANSI colours, and characters without codes between them.
    const struct {
        std::string_view name;
        std::size_t (*codeSize)(std::size_t k);
        std::size_t closeSize;
    } layouts[] = {
        {"words", [](std::size_t) -> std::size_t { return 3; }, 0},
        {"nine", [](std::size_t) -> std::size_t { return 8; }, 0},
        {"ten", [](std::size_t) -> std::size_t { return 9; }, 0},
        {"closed", [](std::size_t) -> std::size_t { return 15; }, 8},
        {"varied", [](std::size_t k) -> std::size_t { return 12 + k * 7 % 8; }, 0},
        {"bare", [](std::size_t k) -> std::size_t { return k % 19 == 0 ? 5 : 0; }, 0},
    };
    for (const auto& layout : layouts) {
        for (std::size_t characters = 1; characters <= 256;
             characters += characters < 40 ? 1 : 37) {
            const auto [markup, holes] = MarkupOf(characters, layout.codeSize, layout.closeSize);
            std::string line;
            for (std::size_t k = 0; k < characters; ++k)
                line += static_cast<char>(' ' + k * 11 % 95);
            std::string expected = markup;
            for (std::size_t k = 0; k < characters; ++k)
                expected[holes[k]] = line[k];
            line.append(HoledMarkup::kLinePadding, '\n');
            const HoledMarkup holed(markup, holes);
            std::string out(holed.Size() + HoledMarkup::kSlack, '?');
            ASSERT_EQ(holed.Size(), markup.size());
            EXPECT_EQ(holed.Put(out.data(), line.data()), out.data() + markup.size());
            EXPECT_EQ(out.substr(0, markup.size()), expected)
                << layout.name << ", " << characters << " characters";
        }
    }
}

}  // namespace
}  // namespace velkor
