/*
 * Checks that RichTextToHtml writes tags for the format at the first position it reads and
 * afterwards just where the format changes. The tests type text into a MemoryRichTextBox through
 * Type, piece by piece with different formats, and compare the HTML for a range of positions. They
 * also pin how a range reaching outside the text is cut and where the selection stands afterwards.
 */
#include "fade/rich_text_html.h"

#include <functional>

#include <gtest/gtest.h>

namespace velkor {
namespace {

// The first character gets the full state, so styles that are off appear as closing tags even
// though nothing was opened.
const Text kPlainStart = u"</b></u></s></i><Font Color=#000000><font face=\"Arial\">";

// Types text at the end of box after format has set the typing format.
void Type(MemoryRichTextBox& box, const Text& text,
          const std::function<void(RichTextBox&)>& format = {})
{
    // Without a format function the box keeps its typing format, so formatting carries over from
    // one call to the next.
    if (format)
        format(box);
    box.SetSelText(text);
}

TEST(RichTextToHtml, WritesTagsWhereTheFormattingChanges)
{
    struct Case {
        const char* name;
        std::function<void(MemoryRichTextBox&)> fill;
        Text html;
    };
    const Case cases[] = {
        {"plain", [](MemoryRichTextBox& box) { Type(box, u"ab"); }, kPlainStart + u"ab"},
        {"bold middle",
         [](MemoryRichTextBox& box) {
             Type(box, u"a");
             Type(box, u"b", [](RichTextBox& b) { b.SetSelBold(true); });
             // Bold has to be turned off by hand, or c would go on in the format of b.
             Type(box, u"c", [](RichTextBox& b) { b.SetSelBold(false); });
         },
         kPlainStart + u"a<b>b</b>c"},
        {"red",
         [](MemoryRichTextBox& box) {
             Type(box, u"r", [](RichTextBox& b) { b.SetSelColor(255); });
         },
         u"</b></u></s></i><Font Color=#FF0000><font face=\"Arial\">r"},
        {"every style on at the start, then off in tag order",
         [](MemoryRichTextBox& box) {
             Type(box, u"x", [](RichTextBox& b) {
                 b.SetSelBold(true);
                 b.SetSelItalic(true);
                 b.SetSelUnderline(true);
                 b.SetSelStrikeThru(true);
                 // Red is the low byte, so the HTML number comes out reversed as 80FF00.
                 b.SetSelColor(0x00FF80);  // blue 0, green 255, red 128
             });
             Type(box, u"y", [](RichTextBox& b) {
                 b.SetSelBold(false);
                 b.SetSelItalic(false);
                 b.SetSelUnderline(false);
                 b.SetSelStrikeThru(false);
                 b.SetSelColor(0);
                 b.SetSelFontName(u"Courier New");
             });
         },
         u"<b><u><s><i><Font Color=#80FF00><font face=\"Arial\">x"
         u"</b></u></s></i><Font Color=#000000><font face=\"Courier New\">y"},
    };
    for (const Case& c : cases) {
        MemoryRichTextBox box;
        c.fill(box);
        // The end of the range is inclusive, hence the - 1.
        const int last = static_cast<int>(box.GetText().size()) - 1;
        EXPECT_EQ(RichTextToHtml(box, 0, last), c.html) << c.name;
    }
}

TEST(RichTextToHtml, ReadsOnlyThePositionsInsideTheText)
{
    MemoryRichTextBox box;
    Type(box, u"abc");
    struct Case {
        int first;
        int last;
        Text html;
    };
    // Both ends are inclusive and are cut to the text: -5 becomes 0 and 99 becomes the last
    // position. If no position remains, as with 2 to 1 or 3 to 9, the result is empty, without
    // even the opening tags.
    const Case cases[] = {
        {1, 2, kPlainStart + u"bc"},
        {1, 1, kPlainStart + u"b"},
        {2, 1, u""},
        {0, 99, kPlainStart + u"abc"},
        {3, 9, u""},
        {-5, 0, kPlainStart + u"a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RichTextToHtml(box, c.first, c.last), c.html) << c.first << ".." << c.last;
}

// The call moves the selection of the box and doesn't put it back, so a caller that cares about it
// has to save it first.
TEST(RichTextToHtml, LeavesTheSelectionOnTheLastPosition)
{
    MemoryRichTextBox box;
    Type(box, u"abcd");
    RichTextToHtml(box, 1, 2);
    EXPECT_EQ(box.GetSelStart(), 2);
    EXPECT_EQ(box.GetSelLength(), 1);
}

}  // namespace
}  // namespace velkor
