/*
 * Checks case mapping of 16-bit characters, where one character always gives one. Sample pairs are
 * converted in both directions, characters without case must come back unchanged, and a sweep over
 * all char16_t values checks UpperChar against LowerChar.
 */
#include "base/letter_case.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

TEST(LetterCase, MapsLettersOfTheCodePageAndKeepsLength)
{
    struct Case {
        Text upper;
        Text lower;
    };
    const Case cases[] = {
        {u"HELLO, WORLD 123", u"hello, world 123"},
        {u"\u00C0\u00C9\u00DE", u"\u00E0\u00E9\u00FE"},
        {u"\u0160\u0152\u017D\u0178", u"\u0161\u0153\u017E\u00FF"},
        {u"\u0100\u0139\u0147\u0179", u"\u0101\u013A\u0148\u017A"},
        {u"\u0391\u03A9\u0410\u042F\u0401", u"\u03B1\u03C9\u0430\u044F\u0451"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LowerCase(c.upper), c.lower);
        EXPECT_EQ(UpperCase(c.lower), c.upper);
    }
}

TEST(LetterCase, LeavesCharactersWithoutCaseAlone)
{
    const Text uncased = u"\u00D7\u00F7\u00DF\u00AF_|/\\\u2026\u00A8\u00B7\u0138\u0149";
    EXPECT_EQ(LowerCase(uncased), uncased);
    EXPECT_EQ(UpperCase(uncased), uncased);
}

TEST(LetterCase, EveryCharacterMapsToExactlyOne)
{
    for (int c = 0; c < 0x10000; ++c) {
        const auto ch = static_cast<char16_t>(c);
        const char16_t lower = LowerChar(ch);
        // Two capitals sharing one lower-case letter would fail here.
        if (lower != ch) {
            EXPECT_EQ(UpperChar(lower), ch) << std::hex << c;
        }
    }
}

}  // namespace
}  // namespace velkor
