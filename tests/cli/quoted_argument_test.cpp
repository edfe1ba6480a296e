#include "cli/quoted_argument.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

TEST(QuotedArgument, ShowsControlsAndBrokenBytesEscapedAndTheRestAsItIs)
{
    const struct {
        std::string_view argument;
        std::string shown;
    } cases[] = {
        {"plain", "\"plain\""},
        {"", "\"\""},
        {"caf\xC3\xA9 \xE6\xBC\xA2 \xF0\x9F\x98\x80",
         "\"caf\xC3\xA9 \xE6\xBC\xA2 \xF0\x9F\x98\x80\""},
        {"a\nb\rc\td", "\"a\\nb\\rc\\td\""},
        {"\x1b[31mX", "\"\\x1B[31mX\""},
        {std::string_view("\0\x7F", 2), "\"\\x00\\x7F\""},
        {"\xC2\x9B"
         "2J",
         "\"\\xC2\\x9B2J\""},          // the C1 control CSI
        {"\xC2\xA0", "\"\xC2\xA0\""},  // no-break space, the first after the C1s
        {"\xFF\xC3(\xE2\x82", "\"\\xFF\\xC3(\\xE2\\x82\""},
        {"\xED\xA0\x80", "\"\\xED\\xA0\\x80\""},  // an encoded surrogate
        {"back\\slash \"quoted\"", "\"back\\\\slash \\\"quoted\\\"\""},
        // Forty characters are shown of a longer argument, whole characters each.
        {"0123456789012345678901234567890123456789",
         "\"0123456789012345678901234567890123456789\""},
        {"0123456789012345678901234567890123456789x",
         "\"0123456789012345678901234567890123456789...\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuotedArgument(c.argument), c.shown) << testing::PrintToString(c.argument);
    // A long argument, of characters of two bytes, of escaped controls.
    std::string accents, shownAccents, shownLineFeeds;
    for (std::size_t k = 0; k < 100'000; ++k)
        accents += "\xC3\xA9";
    for (std::size_t k = 0; k < kMaxQuotedCharacters; ++k) {
        shownAccents += "\xC3\xA9";
        shownLineFeeds += "\\n";
    }
    EXPECT_EQ(QuotedArgument(accents), "\"" + shownAccents + "...\"");
    EXPECT_EQ(QuotedArgument(std::string(100'000, '\n')), "\"" + shownLineFeeds + "...\"");
}

}  // namespace
}  // namespace velkor
