/*
 * Checks how HtmlToRichText turns chat HTML into formatted text in a rich text box. Preview fills
 * a fresh box, and the tests then read its text and the format at single positions. They cover
 * which tags change the format, which are dropped without effect, and when a "<" is ordinary text.
 * One test sends a fade through the box and back with RichTextToHtml, and another reuses a box to
 * see that nothing of its former format stays.
 */
#include "fade/html_preview.h"

#include <gtest/gtest.h>

#include "base/encoding.h"
#include "fade/color.h"
#include "fade/fades.h"
#include "fade/rich_text_html.h"

namespace velkor {
namespace {

// A ColorValue has red in its lowest byte, the reverse of the digits in HTML, where red comes
// first.
constexpr ColorValue kRed = 255;
constexpr ColorValue kGreen = 0x00FF00;
constexpr ColorValue kBlue = 0xFF0000;

MemoryRichTextBox Preview(const Text& html)
{
    MemoryRichTextBox box;
    HtmlToRichText(box, html);
    return box;
}

std::vector<ColorValue> Colors(const MemoryRichTextBox& box)
{
    std::vector<ColorValue> colors;
    // Positions count UTF-16 units, so a surrogate pair would give two entries.
    for (int i = 0; i < static_cast<int>(box.GetText().size()); ++i)
        colors.push_back(box.FormatAt(i).color);
    return colors;
}

// Two characters over two pieces show colours two and three. Just the colour is set in the
// expected formats, so the font, size and styles must equal what a new CharFormat holds.
TEST(HtmlToRichText, ShowsAFadeInItsColoursIn10PointArial)
{
    const MemoryRichTextBox box =
        Preview(FadeThreeColors(255, 0, 0, 255, 0, 0, 0, 0, 255, u"Hi", false));
    ASSERT_EQ(box.GetText(), u"Hi");
    CharFormat red;
    red.color = kRed;
    CharFormat blue;
    blue.color = kBlue;
    EXPECT_EQ(box.FormatAt(0), red);
    EXPECT_EQ(box.FormatAt(1), blue);
}

// The box has nowhere to keep the wavy tags, so both rounds give the same HTML. RichTextToHtml
// writes a tag where the format changes, and the five colours differ, which brings back one colour
// tag a letter.
TEST(HtmlToRichText, AFadePreviewedAndConvertedBackKeepsOneColourTagPerCharacter)
{
    for (bool wavy : {false, true}) {
        MemoryRichTextBox box;
        HtmlToRichText(box, FadeThreeColors(255, 0, 0, 0, 255, 0, 0, 0, 255, u"Hello", wavy));
        EXPECT_EQ(RichTextToHtml(box, 0, 4),
                  u"</b></u></s></i><Font Color=#808000><font face=\"Arial\">H"
                  u"<Font Color=#00FF00>e<Font Color=#00AA55>l<Font Color=#0055AA>l"
                  u"<Font Color=#0000FF>o")
            << wavy;
    }
}

TEST(HtmlToRichText, ShowsColourTagsAndSkipsWavyTags)
{
    struct Case {
        Text html;
        Text text;
        std::vector<ColorValue> colors;
    };
    // A closing font tag doesn't restore the former colour, so d stays green. Digits after the
    // number sign are read up to six, and what follows them in the tag is ignored. Five digits are
    // read as the number they form, 0000F being 15 and so a faint blue. A colour name gives 0,
    // black.
    const Case cases[] = {
        {u"<Font Color=#FF0000><sup>a<Font Color=#00FF00></sup>b<sub>c</sub></font>d",
         u"abcd",
         {kRed, kGreen, kGreen, kGreen}},
        {u"<font color=#ff8000>o", u"o", {MakeColor(255, 128, 0)}},
        {u"<Font Color=#FF0000 size=2>x", u"x", {kRed}},
        {u"<Font Color=#0000F>x", u"x", {MakeColor(0, 0, 15)}},
        {u"<Font Color=red>x", u"x", {0}},
    };
    for (const Case& c : cases) {
        const MemoryRichTextBox box = Preview(c.html);
        EXPECT_EQ(box.GetText(), c.text) << TextToUtf8(c.html);
        EXPECT_EQ(Colors(box), c.colors) << TextToUtf8(c.html);
    }
}

// A style tag has to consist of its letter alone. "<b style>" is removed from the text but doesn't
// make z bold, while capital and small letters work alike.
TEST(HtmlToRichText, StyleTagsMatchExactlyInAnyCase)
{
    const MemoryRichTextBox box = Preview(u"<B>x</B>y<b style>z<I><U><S>w</i></u></s>v");
    ASSERT_EQ(box.GetText(), u"xyzwv");
    struct Expected {
        bool bold, italic, underline, strikeThru;
    };
    const Expected expected[] = {{true, false, false, false},
                                 {false, false, false, false},
                                 {false, false, false, false},
                                 {false, true, true, true},
                                 {false, false, false, false}};
    for (int i = 0; i < 5; ++i) {
        const CharFormat format = box.FormatAt(i);
        EXPECT_EQ(format.bold, expected[i].bold) << i;
        EXPECT_EQ(format.italic, expected[i].italic) << i;
        EXPECT_EQ(format.underline, expected[i].underline) << i;
        EXPECT_EQ(format.strikeThru, expected[i].strikeThru) << i;
    }
}

TEST(HtmlToRichText, FontNameComesFromTheTagInLowerCase)
{
    struct Case {
        Text html;
        Text font;
    };
    // The name is what follows the opening quote, and a missing closing quote does no harm.
    // Without quotes the whole inside of the tag becomes the name. The default Arial keeps its
    // capital because it doesn't come from a tag.
    const Case cases[] = {
        {u"<font face=\"Courier New\">x", u"courier new"},
        {u"<FONT FACE=\"Courier New>x", u"courier new"},
        {u"<font face=Tahoma>x", u"font face=tahoma"},
        {u"x", u"Arial"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Preview(c.html).FormatAt(0).fontName, c.font) << TextToUtf8(c.html);
}

TEST(HtmlToRichText, ShowsEverythingOutsideTagsAsItStands)
{
    struct Case {
        Text html;
        Text text;
    };
    // A "<" with no ">" after it is shown as text, and entities are not decoded. In the last case
    // the tag starts at the first "<" and ends at the next ">", so " 2 <br" is dropped with it and
    // the two spaces around it remain.
    const Case cases[] = {
        {u"&amp;", u"&amp;"},  {u"a<b", u"a<b"},           {u"x>y<z", u"x>y<z"},
        {u"<b>a<<c", u"a<<c"}, {u"1 < 2 <br> 3", u"1  3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Preview(c.html).GetText(), c.text) << TextToUtf8(c.html);
    // The unclosed "<" is itself position 1, so c is at 2 and still has the style set before it.
    EXPECT_TRUE(Preview(u"<b>a<c").FormatAt(2).bold);
}

TEST(HtmlToRichText, EmptyHtmlLeavesTheBoxEmptyAndReset)
{
    MemoryRichTextBox box;
    // Changes each property checked below except the size, which the next line sets by hand, so
    // the second call has something to reset.
    HtmlToRichText(box, u"<b><i><u><s><Font Color=#FF0000><font face=\"x\">old");
    box.SetSelFontSize(30);
    HtmlToRichText(box, u"");

    EXPECT_EQ(box.GetText(), u"");
    EXPECT_EQ(box.GetFont(), u"Arial");
    EXPECT_EQ(box.GetSelFontName(), u"Arial");
    EXPECT_EQ(box.GetSelFontSize(), 10);
    EXPECT_EQ(box.GetSelColor(), 0);
    EXPECT_FALSE(box.GetSelBold());
    EXPECT_FALSE(box.GetSelItalic());
    EXPECT_FALSE(box.GetSelUnderline());
    EXPECT_FALSE(box.GetSelStrikeThru());
}

// 40000 is past the largest signed 16-bit number. The bold tag must take effect exactly at
// position 40000, which is why the position before it is checked too.
TEST(HtmlToRichText, TextsBeyond32767CharactersWorkTheSameWay)
{
    const Text head(40000, u'a');
    const MemoryRichTextBox box = Preview(u"<Font Color=#FF0000>" + head + u"<b>z");
    ASSERT_EQ(box.GetText().size(), 40001u);
    const CharFormat last = box.FormatAt(40000);
    EXPECT_EQ(last.color, kRed);
    EXPECT_TRUE(last.bold);
    EXPECT_FALSE(box.FormatAt(39999).bold);
}

}  // namespace
}  // namespace velkor
