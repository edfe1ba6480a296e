/*
 * Tests how texts are counted, picked apart and split into lines. Only a carriage return ends a
 * line; line feeds do not count. The first two tests fix CountLines and GetLine with tables, and
 * the third uses those two to work out what SplitLines must give.
 */
#include "text/lines.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

// The count is the number of carriage returns plus one, except that an empty text has 0 lines:
// "\r" has 2.
TEST(CountLines, CountsCarriageReturnsOnly)
{
    const struct {
        Text text;
        int lines;
    } cases[] = {
        {u"", 0},     {u"abc", 1},  {u"a\r\nb", 2}, {u"a\r\nb\r\n", 3},
        {u"a\rb", 2}, {u"a\nb", 1}, {u"\r", 2},     {u"\n", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountLines(c.text), c.lines) << testing::PrintToString(c.text);
}

TEST(GetLine, TakesTheTextBetweenCarriageReturnsWithoutLineFeeds)
{
    const struct {
        Text text;
        int lineNumber;
        Text line;
    } cases[] = {
        {u"a\r\nb\r\n", 1, u"a"},
        {u"a\r\nb\r\n", 2, u"b"},
        {u"a\r\nb\r\n", 3, u""},
        {u"a\r\nb\r\n", 4, u""},
        {u"a\nb", 1, u"a\nb"},  // one line comes back whole, line feed
                                // included
        {u"a\nb\rc", 1, u"ab"},
        {u"a\nb\rc", 2, u"c"},
        {u"a\rb\n\nc\rd", 2, u"bc"},
        {u"\r\nx", 1, u""},
        {u"\r\nx", 2, u"x"},
        {u"a\r\r\nb", 2, u""},
        {u"abc", 0, u""},
        {u"abc", -1, u""},
        {u"", 1, u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetLine(c.text, c.lineNumber), c.line)
            << testing::PrintToString(c.text) << " line " << c.lineNumber;
}

TEST(SplitLines, GivesWhatGetLineGivesForEveryLine)
{
    const Text texts[] = {u"",         u"abc",          u"a\nb",       u"a\r\nb\r\n",
                          u"\r\n\r\n", u"a\nb\rc\n\rd", u"x\r\r\ny\r", u"\n"};
    for (const Text& text : texts) {
        // For "x\r\r\ny\r" this holds four lines: "x", an empty one, "y" and an empty one. The
        // empty text has no lines, so the list stays empty.
        std::vector<Text> expected;
        for (int i = 1; i <= CountLines(text); ++i)
            expected.push_back(GetLine(text, i));
        EXPECT_EQ(SplitLines(text), expected) << testing::PrintToString(text);
    }
}

}  // namespace
}  // namespace velkor
