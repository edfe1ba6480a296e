/*
 * Tests the small text helpers with tables of inputs and expected results, mostly at their edges:
 * positions outside the text, a missing or trailing tab, empty strings and empty lists.
 */
#include "text/pieces.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

// Positions count from 1, so in "abc" position 3 gives "c", while -1, 0 and 4 give an empty text.
TEST(CharAt, GivesOneCharacterInsideTheTextAndNothingOutside)
{
    const struct {
        Text text;
        int position;
        Text expected;
    } cases[] = {
        {u"abc", 1, u"a"}, {u"abc", 2, u"b"}, {u"abc", 3, u"c"}, {u"abc", 0, u""},
        {u"abc", 4, u""},  {u"abc", -1, u""}, {u"", 1, u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CharAt(c.text, c.position), c.expected) << c.position;
}

// A text without a tab and one that ends in its only tab give the same empty result.
TEST(TextAfterTab, GivesEverythingBehindTheFirstTab)
{
    const struct {
        Text text;
        Text expected;
    } cases[] = {
        {u"a\tb\tc", u"b\tc"}, {u"abc", u""}, {u"abc\t", u""}, {u"\tx", u"x"}, {u"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextAfterTab(c.text), c.expected) << testing::PrintToString(c.text);
}

TEST(MakeLink, WrapsTextAndUrlInChatLinkHtml)
{
    EXPECT_EQ(MakeLink(u"Join us", u"aol://2719:2-2-Lobby"),
              u"< A HREF=\"aol://2719:2-2-Lobby\">Join us</FONT></FONT></a>");
    EXPECT_EQ(MakeLink(u"", u""), u"< A HREF=\"\"></FONT></FONT></a>");
}

// An empty first item empties the whole result, even with "b" and "c" behind it; an empty item
// further on is kept as "()".
TEST(ListToText, ParenthesisesEveryItemUnlessTheFirstIsEmpty)
{
    const struct {
        std::vector<Text> items;
        Text expected;
    } cases[] = {
        {{}, u""},
        {{u"a"}, u"(a)"},
        {{u"a", u"b", u"c"}, u"(a), (b), (c)"},
        {{u"a", u"", u"c"}, u"(a), (), (c)"},
        {{u"", u"b", u"c"}, u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ListToText(MemoryListBox(c.items)), c.expected) << c.items.size() << " items";
}

}  // namespace
}  // namespace velkor
