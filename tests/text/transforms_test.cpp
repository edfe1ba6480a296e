/*
 * Runs the line and character transforms on small tables of input and expected output. ExpectEach
 * serves the operations that only return their result; ExpectEachInPlace hands a variable to the
 * others and compares both the returned text and what is left in the variable. The tables
 * concentrate on line ends: a lone CR comes back as CR LF and a lone LF disappears wherever an
 * operation works line by line. The last test leaves the texts alone and counts how often pending
 * events get to run.
 */
#include "text/transforms.h"

#include <gtest/gtest.h>

#include "base/do_events.h"

namespace velkor {
namespace {

struct Case {
    Text text;
    Text expected;
};

template <typename Transform>
void ExpectEach(Transform transform, std::initializer_list<Case> cases)
{
    // The input is printed with a failure because the cases share this one line, which would not
    // tell which of them failed.
    for (const Case& c : cases)
        EXPECT_EQ(transform(c.text), c.expected) << ::testing::PrintToString(c.text);
}

// For the operations that also leave their result in the caller's variable.
void ExpectEachInPlace(Text (*transform)(Text&), std::initializer_list<Case> cases)
{
    for (const Case& c : cases) {
        // The transform writes to its argument, so it gets a copy and c.text stays intact for the
        // messages.
        Text text = c.text;
        EXPECT_EQ(transform(text), c.expected) << ::testing::PrintToString(c.text);
        EXPECT_EQ(text, c.expected) << ::testing::PrintToString(c.text);
    }
}

TEST(ReverseText, ReversesTheCharacters)
{
    // Line ends are reversed like other characters: CR LF comes back as LF CR.
    ExpectEach(ReverseText, {{u"abc", u"cba"}, {u"a b\r\n", u"\n\rb a"}, {u"", u""}});
}

TEST(DoubleLetters, WritesEveryCharacterTwice)
{
    ExpectEach(DoubleLetters, {{u"abc", u"aabbcc"}, {u"a b", u"aa  bb"}, {u"", u""}});
}

TEST(DoubleLettersByLine, DoublesEachLineAndKeepsTheLineEnds)
{
    // "a\nb" holds no CR and so is one line; its LF is dropped and the rest doubled to "aabb".
    ExpectEach(DoubleLettersByLine, {
                                        {u"ab\r\nc", u"aabb\r\ncc"},
                                        {u"ab\r\n", u"aabb\r\n"},
                                        {u"a\rb", u"aa\r\nbb"},
                                        {u"a\nb", u"aabb"},
                                        {u"\r\n\r\n", u"\r\n\r\n"},
                                        {u"", u""},
                                    });
}

TEST(MirrorText, ReversesEachLineAndExchangesThePairs)
{
    // Reversing "a(b" alone would give "b(a"; exchanging the bracket as well gives "b)a", so it
    // still opens towards the same letter.
    ExpectEach(MirrorText, {
                               {u"a(b\r\nc<d", u"b)a\r\nd>c"},
                               {u"«b›", u"‹b»"},
                               {u"/[{(«‹<", u">›»)}]\\"},
                               {u"ab\r\n", u"ba\r\n"},
                               {u"a\rb\nc", u"a\r\ncb"},
                               {u"", u""},
                           });
}

TEST(UpsideDownText, ReversesTheLinesAndTurnsTheCharacters)
{
    // Lines change places but the characters inside a line keep their order, so "hello" stays as
    // it is. The text "ab\r\n" has an empty last line, which comes out first and puts the CR LF in
    // front. The character pairs are not all reversible: two apostrophes give one comma, while two
    // commas give two apostrophes.
    ExpectEachInPlace(UpsideDownText, {
                                          {u"ab\r\ncd\r\nef", u"ef\r\ncd\r\nab"},
                                          {u"hello", u"hello"},
                                          {u"ab\r\n", u"\r\nab"},
                                          {u"a\rb", u"b\r\na"},
                                          {u"a\nb", u"ab"},
                                          {u"/\\_¯", u"\\/¯_"},
                                          {u"''", u","},  // two commas joined into one
                                          {u",,", u"''"},
                                          {u"`'", u",,"},  // the grave accent joins no comma
                                          {u"´.", u".´"},
                                          {u"‘’", u".,"},
                                          {u"ˆ¸", u"¸ˆ"},
                                          {u"„\"", u"\"„"},
                                          {u"", u""},
                                      });
}

TEST(IndentLines, PutsABlankInFrontOfEveryLine)
{
    // The empty text and the empty line behind a final CR LF get their blank too.
    ExpectEachInPlace(IndentLines, {
                                       {u"ab\r\ncd", u" ab\r\n cd"},
                                       {u"", u" "},
                                       {u"ab\r\n", u" ab\r\n "},
                                       // Other line ends: every line indented, nothing cut.
                                       {u"a\rb\rc", u" a\r\n b\r\n c"},
                                       {u"a\r\rb", u" a\r\n \r\n b"},
                                       {u"a\nb\r\nc", u" ab\r\n c"},
                                   });
}

TEST(UnindentLines, RemovesTheFirstCharacterOfEveryLine)
{
    // The first character goes whatever it is, not just a blank; an empty line stays empty. In
    // "x\ry" both lines lose their only character and just the separator, now CR LF, remains.
    ExpectEachInPlace(UnindentLines, {
                                         {u" ab\r\n cd", u"ab\r\ncd"},
                                         {u"ab\r\n\r\ncd", u"b\r\n\r\nd"},
                                         {u"x\ry", u"\r\n"},
                                         {u"", u""},
                                     });
}

TEST(IndentLines, IsUndoneByUnindentLines)
{
    // The samples end their lines with CR LF alone, since other line ends do not survive the round
    // trip: "a\rb" would come back as "a\r\nb".
    for (const Text original : {u"", u"ab", u"ab\r\ncd", u"ab\r\n", u"\r\n\r\nx"}) {
        Text text = original;
        IndentLines(text);
        EXPECT_EQ(UnindentLines(text), original) << ::testing::PrintToString(original);
    }
}

// Both visit every line of the text followed by CR LF (the number of CRs + 2), letting pending
// events run before each visit; UpsideDownText gives the empty text back without a visit.
TEST(LineTransforms, LetPendingEventsRunBeforeEachVisitedLine)
{
    const struct {
        Text (*transform)(Text&);
        Text text;
        int runs;
    } cases[] = {
        {UpsideDownText, u"a\r\nb\r\nc", 4},
        {UpsideDownText, u"abc", 2},
        {UpsideDownText, u"ab\r\n", 3},
        {UpsideDownText, u"a\rb", 3},
        {UpsideDownText, u"", 0},
        {IndentLines, u"a\r\nb\r\nc", 4},
        {IndentLines, u"abc", 2},
        {IndentLines, u"ab\r\n", 3},
        {IndentLines, u"", 2},
    };
    // The pump's callback holds this counter by reference, so it is declared first and outlives
    // the pump.
    int runs = 0;
    const ScopedEventPump pump([&] { ++runs; });
    for (const auto& c : cases) {
        // One pump serves all cases, so the count starts again for each.
        runs = 0;
        Text text = c.text;
        c.transform(text);
        EXPECT_EQ(runs, c.runs) << ::testing::PrintToString(c.text);
    }
}

}  // namespace
}  // namespace velkor
