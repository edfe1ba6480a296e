#include "text/replace.h"

#include <gtest/gtest.h>

#include <random>

#include "base/letter_case.h"

namespace velkor {
namespace {

TEST(ReplaceText, ReplacesEveryMatchIgnoringCaseWithoutOverlapOrRescanning)
{
    const struct {
        Text text;
        Text find;
        Text replaceWith;
        Text expected;
    } cases[] = {
        {u"Hello hello HELLO", u"hello", u"bye", u"bye bye bye"},
        {u"xAbCx", u"abc", u"QqQ",
         u"xQqQx"},  // the rest keeps its case, the insert goes in as given
        {u"\u00C4BC \u00E4bc", u"\u00E4BC", u"-", u"- -"},
        {u"aaa", u"a", u"aa", u"aaaaaa"},
        {u"abcabc", u"bc", u"", u"aa"},
        {u"aaaa", u"aa", u"b", u"bb"},
        {u"aaa", u"aa", u"b", u"ba"},        // leftmost first, the rest stays at the right
        {u"ababab", u"aba", u"-", u"-bab"},  // the overlapping second match is not taken
        {u"abb", u"ab", u"a", u"ab"},        // the inserted "a" and the next "b" are not a match
        {u"", u"a", u"b", u""},
        {u"ab", u"abc", u"x", u"ab"},
        {u"abc", u"", u"x", u"abc"},
        // a first character that only it folds to, found by plain search over long texts
        {u"0123456789abcdef/ghijklmnopqrstuvw/", u"/", u"[",
         u"0123456789abcdef[ghijklmnopqrstuvw["},
        {u"................../AB/ab/x", u"/ab", u"-", u"..................--/x"},
        {u"................................", u"/", u"[", u"................................"},
        {u"................\u00C4x\u00E4X", u"\u00E4x", u"-", u"................--"},
    };
    for (const auto& c : cases) {
        Text text = c.text;
        EXPECT_EQ(ReplaceText(text, c.find, c.replaceWith), c.expected)
            << testing::PrintToString(c.text) << " find " << testing::PrintToString(c.find);
        EXPECT_EQ(text, c.expected);
    }
}

TEST(ReplaceText, AcceptsFindAndReplacementCutFromTheTextItself)
{
    Text text = u"abab";
    EXPECT_EQ(ReplaceText(text, TextView(text).substr(0, 2), TextView(text).substr(1, 2)), u"baba");
    EXPECT_EQ(text, u"baba");
}

// The replacement as its definition spells it out: lowercase both, rebuild the text at each match
// and search again just behind the inserted text. Quadratic, but plainly right.
Text ReplaceByDefinition(Text text, TextView find, TextView replaceWith)
{
    const Text lowerFind = LowerCase(find);
    size_t at = LowerCase(text).find(lowerFind);
    while (at != Text::npos) {
        text = text.substr(0, at) + Text(replaceWith) + text.substr(at + find.size());
        at = LowerCase(text).find(lowerFind, at + replaceWith.size());
    }
    return text;
}

TEST(ReplaceText, AgreesWithTheDefinitionOnRandomTexts)
{
    std::mt19937 random(5);
    const auto randomText = [&](size_t min, size_t max) {
        static constexpr char16_t kLetters[] = u"aAbB";
        Text text(std::uniform_int_distribution<size_t>(min, max)(random), u'a');
        for (auto& c : text)
            c = kLetters[std::uniform_int_distribution<size_t>(0, 3)(random)];
        return text;
    };
    for (int i = 0; i < 3000; ++i) {
        const Text original = randomText(0, 24);
        const Text find = randomText(1, 4);
        const Text replaceWith = randomText(0, 3);
        Text text = original;
        ASSERT_EQ(ReplaceText(text, find, replaceWith),
                  ReplaceByDefinition(original, find, replaceWith))
            << testing::PrintToString(original) << " find " << testing::PrintToString(find)
            << " with " << testing::PrintToString(replaceWith);
    }
}

TEST(SwapText, ExchangesBothWaysWithoutSwappingBack)
{
    const struct {
        Text text;
        Text first;
        Text second;
        Text expected;
    } cases[] = {
        {u"/b\\", u"/", u"\\", u"\\b/"},
        {u"//\\\\", u"/", u"\\", u"\\\\//"},
        {u"ab", u"a", u"b", u"ba"},
        {u"aAa", u"a", u"A", u"AaA"},  // compared exactly
        {u"xyz", u"a", u"b", u"xyz"},
        {u"", u"a", u"b", u""},
        {u"aba", u"a", u"a", u"aba"},
        // Longer texts: the pass resumes behind each replaced occurrence; where both begin at the
        // same position the longer one wins, whichever argument it came in.
        {u"abcab", u"ab", u"c", u"cabc"},
        {u"aab", u"a", u"ab", u"aba"},
        {u"aab", u"ab", u"a", u"aba"},
        {u"aaa", u"aa", u"b", u"ba"},
        {u"abc", u"", u"b", u"abc"},
        {u"abc", u"b", u"", u"abc"},
    };
    for (const auto& c : cases) {
        Text text = c.text;
        EXPECT_EQ(SwapText(text, c.first, c.second), c.expected)
            << testing::PrintToString(c.text) << " " << testing::PrintToString(c.first) << " "
            << testing::PrintToString(c.second);
        EXPECT_EQ(text, c.expected);
    }
}

}  // namespace
}  // namespace velkor
