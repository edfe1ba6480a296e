// What a person watching the stand-in sees of a line of chat HTML: its characters in runs of the
// colours the tags give them.
#include "standin/painting.h"

#include <gtest/gtest.h>

namespace velkor::standin {
namespace {

TEST(ColouredRuns, ShowTheCharactersOfALineInTheColoursOfItsTags)
{
    const struct {
        const char* html;
        std::vector<ColouredText> runs;
    } kCases[] = {
        {"", {}},
        {"plain", {{"plain", 0}}},
        // The colour tag's RRGGBB becomes red + 256 * green + 65536 * blue.
        {"<Font Color=#FF0000>a<Font Color=#00FF00>b<Font Color=#0000FF>c",
         {{"a", 0x0000FF}, {"b", 0x00FF00}, {"c", 0xFF0000}}},
        // A sender's name before the faded text, the tab between them a blank.
        {"Velkor:\t<Font Color=#102030>hi", {{"Velkor: ", 0}, {"hi", 0x302010}}},
        // Characters of one colour and place in one run; the wavy tags raise and lower.
        {"<Font Color=#123456>a<Font Color=#123456>b", {{"ab", 0x563412}}},
        {"<sup>a</sup>b<sub>c</sub><sup>d<sub>e",
         {{"a", 0, 1}, {"b", 0}, {"c", 0, -1}, {"d", 0, 1}, {"e", 0, -1}}},
        // Bytes beyond ASCII come out as they went in.
        {"<Font Color=#FFFFFF>\xB7\x85", {{"\xB7\x85", 0xFFFFFF}}},
    };
    for (const auto& [html, runs] : kCases)
        EXPECT_EQ(ColouredRuns(html), runs) << html;
}

}  // namespace
}  // namespace velkor::standin
