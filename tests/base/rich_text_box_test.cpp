/*
 * Checks the text, selection and per-character formatting that MemoryRichTextBox keeps. The tests
 * drive it through the selection: a start and a length are set, then a property or the text. With
 * characters selected, a property formats those; with none, it changes the typing format that the
 * next inserted text takes. The results are read back through the getters and FormatAt.
 */
#include "base/rich_text_box.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

constexpr ColorValue kRed = 255;
constexpr ColorValue kBlue = 0xFF0000;

// Takes its format by value, so calls nest, as in Colored(Bold(plain), kRed), and the caller's
// format stays unchanged.
CharFormat Bold(CharFormat format)
{
    format.bold = true;
    return format;
}

CharFormat Colored(CharFormat format, ColorValue color)
{
    format.color = color;
    return format;
}

// "abcd" typed with a different colour for each character: 1, 2, 3, 4.
MemoryRichTextBox FourColoredCharacters()
{
    MemoryRichTextBox box;
    for (char16_t c : Text(u"abcd")) {
        // Nothing is selected here, so the colour goes to the typing format and has to be set
        // before the character is inserted.
        box.SetSelColor(c - u'a' + 1);
        box.SetSelText(Text(1, c));
    }
    return box;
}

TEST(MemoryRichTextBox, TypingAtTheEndTakesTheCurrentFormatting)
{
    MemoryRichTextBox box;
    box.SetSelBold(true);
    box.SetSelText(u"a");
    box.SetSelColor(kRed);
    box.SetSelText(u"b");
    box.SetSelUnderline(true);
    box.SetSelStart(2);  // where the caret already is: the typing format stays
    // No character follows position 2 of "ab", so the length becomes 0, GetSelText gives an empty
    // text and the next call inserts just "c".
    box.SetSelLength(1);
    box.SetSelText(box.GetSelText() + u"c");

    ASSERT_EQ(box.GetText(), u"abc");
    EXPECT_EQ(box.GetSelStart(), 3);
    EXPECT_EQ(box.GetSelLength(), 0);
    const CharFormat plain;
    EXPECT_EQ(box.FormatAt(0), Bold(plain));
    EXPECT_EQ(box.FormatAt(1), Colored(Bold(plain), kRed));
    CharFormat underlined = Colored(Bold(plain), kRed);
    underlined.underline = true;
    EXPECT_EQ(box.FormatAt(2), underlined);
}

TEST(MemoryRichTextBox, PropertiesSetWithASelectionFormatExactlyTheSelectedCharacters)
{
    MemoryRichTextBox box = FourColoredCharacters();
    box.SetSelStart(1);
    box.SetSelLength(2);
    box.SetSelItalic(true);
    box.SetSelStrikeThru(true);
    box.SetSelFontName(u"Courier New");
    box.SetSelFontSize(14);

    for (int i = 0; i < 4; ++i) {
        const CharFormat format = box.FormatAt(i);
        // Start 1 and length 2 cover indices 1 and 2. The colour is checked on all four, since
        // setting other properties must leave it as it was.
        const bool selected = i == 1 || i == 2;
        EXPECT_EQ(format.color, i + 1);
        EXPECT_EQ(format.italic, selected) << i;
        EXPECT_EQ(format.strikeThru, selected) << i;
        EXPECT_EQ(format.fontName, selected ? u"Courier New" : u"Arial") << i;
        EXPECT_EQ(format.fontSize, selected ? 14 : 10) << i;
    }
    EXPECT_EQ(box.GetSelText(), u"bc");
}

TEST(MemoryRichTextBox, GettersDescribeTheFirstSelectedCharacterOrTheOneBeforeTheCaret)
{
    MemoryRichTextBox box = FourColoredCharacters();
    struct Case {
        int start;
        int length;
        ColorValue color;
    };
    // Start 1 with length 3 selects "bcd" and reports b's colour, 2. A caret at 3 reports c's
    // colour, 3. At 0 no character precedes the caret, so the first one's colour, 1, is expected.
    const Case cases[] = {{2, 1, 3}, {1, 3, 2}, {0, 0, 1}, {3, 0, 3}, {4, 0, 4}};
    for (const Case& c : cases) {
        box.SetSelStart(c.start);
        box.SetSelLength(c.length);
        EXPECT_EQ(box.GetSelColor(), c.color) << c.start << "+" << c.length;
    }
}

TEST(MemoryRichTextBox, SelectionIsClampedToTheText)
{
    MemoryRichTextBox box;
    box.SetSelText(u"abc");
    struct Case {
        int start;
        int length;
        int clampedStart;
        int clampedLength;
        Text text;
    };
    const Case cases[] = {
        {1, 1, 1, 1, u"b"}, {1, 10, 1, 2, u"bc"}, {3, 1, 3, 0, u""},
        {7, 1, 3, 0, u""},  {-2, 1, 0, 1, u"a"},  {1, -1, 1, 0, u""},
    };
    for (const Case& c : cases) {
        // The start goes first because the length is limited by what follows it: from 1 in "abc"
        // two characters remain, so 10 becomes 2. A start of -2 becomes 0 without shortening the
        // length.
        box.SetSelStart(c.start);
        box.SetSelLength(c.length);
        EXPECT_EQ(box.GetSelStart(), c.clampedStart) << c.start << "+" << c.length;
        EXPECT_EQ(box.GetSelLength(), c.clampedLength) << c.start << "+" << c.length;
        EXPECT_EQ(box.GetSelText(), c.text) << c.start << "+" << c.length;
    }
}

TEST(MemoryRichTextBox, ReplacingASelectionTakesItsFirstCharactersFormatting)
{
    MemoryRichTextBox box = FourColoredCharacters();
    box.SetSelStart(1);
    box.SetSelLength(2);
    box.SetSelText(u"XYZ");

    ASSERT_EQ(box.GetText(), u"aXYZd");
    // The caret ends up behind the inserted text: start 1 plus three characters.
    EXPECT_EQ(box.GetSelStart(), 4);
    const ColorValue colors[] = {1, 2, 2, 2, 4};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(box.FormatAt(i).color, colors[i]) << i;
}

TEST(MemoryRichTextBox, SetTextReplacesEverythingInTheTypingFormat)
{
    MemoryRichTextBox box = FourColoredCharacters();
    box.SetSelStart(0);
    box.SetSelBold(true);
    box.SetSelColor(kBlue);
    // Emptying the box leaves no character to describe, so the getters below can only report the
    // typing format.
    box.SetText(u"");
    EXPECT_EQ(box.GetText(), u"");
    EXPECT_TRUE(box.GetSelBold());
    EXPECT_EQ(box.GetSelColor(), kBlue);

    box.SetText(u"xy");
    EXPECT_EQ(box.GetSelStart(), 0);
    EXPECT_EQ(box.FormatAt(1), Colored(Bold(CharFormat{}), kBlue));
}

TEST(MemoryRichTextBox, FontNamesTheWholeBox)
{
    MemoryRichTextBox box = FourColoredCharacters();
    box.SetSelStart(1);
    box.SetSelLength(1);
    box.SetSelFontName(u"Courier New");
    // Overrides the font that "b" was given on its own, and also applies to the "e" typed
    // afterwards.
    box.SetFont(u"Verdana");
    box.SetSelStart(4);
    box.SetSelText(u"e");

    EXPECT_EQ(box.GetFont(), u"Verdana");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(box.FormatAt(i).fontName, u"Verdana") << i;
}

}  // namespace
}  // namespace velkor
