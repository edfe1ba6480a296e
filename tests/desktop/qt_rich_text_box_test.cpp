/*
 * Runs one script of typing, selecting and styling on a box over a real QTextEdit and on the
 * in-memory box, and compares what the getters return after each step. The steps build on one
 * another's text, caret and selection, so their order matters. A second test replays the script up
 * to a named step and reads the formats from the edit's own document, past the box's getters. The
 * other tests cover paragraph breaks and the trip from HTML to rich text and back.
 */
#include "desktop/qt_rich_text_box.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QTextEdit>

#include "fade/color.h"
#include "fade/fades.h"
#include "fade/html_preview.h"
#include "fade/rich_text_html.h"
#include "tests/desktop/qt_test_support.h"

namespace velkor {
namespace {

// What a caller can see of a box through its selection.
struct Seen {
    Text text;
    int selStart;
    int selLength;
    Text selText;
    ColorValue color;
    Text fontName;
    double fontSize;
    bool bold, italic, underline, strikeThru;
    // The font of the whole box, apart from fontName, which belongs to the selection. Like
    // selText, it counts in the comparison but is not printed.
    Text font;

    bool operator==(const Seen&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Seen.
// Each UTF-16 unit is narrowed to a char, which keeps the ASCII text of the steps readable.
void PrintTo(const Seen& s, std::ostream* out)
{
    *out << "{" << std::string(s.text.begin(), s.text.end()) << " @" << s.selStart << "+"
         << s.selLength << " color " << s.color << " size " << s.fontSize << " b" << s.bold << " i"
         << s.italic << " u" << s.underline << " s" << s.strikeThru << " "
         << std::string(s.fontName.begin(), s.fontName.end()) << "}";
}

Seen Look(const RichTextBox& box)
{
    // The values are matched to the fields by position. Two bools in the wrong order would still
    // compile, so a new field needs the same place here and in Seen.
    return {box.GetText(),      box.GetSelStart(),     box.GetSelLength(),     box.GetSelText(),
            box.GetSelColor(),  box.GetSelFontName(),  box.GetSelFontSize(),   box.GetSelBold(),
            box.GetSelItalic(), box.GetSelUnderline(), box.GetSelStrikeThru(), box.GetFont()};
}

// The text in what is the failure message and also the key by which the second test finds its
// stopping point. Since run takes the base class, one step can drive either box.
struct Step {
    const char* what;
    std::function<void(RichTextBox&)> run;
};

// Both boxes start as the in-memory one does, then take the same steps.
const std::vector<Step> kSteps = {
    {"start in 10-point Arial",
     [](RichTextBox& b) {
         b.SetFont(u"Arial");
         b.SetSelFontSize(10);
     }},
    {"type abc", [](RichTextBox& b) { b.SetSelText(u"abc"); }},
    {"select b",
     [](RichTextBox& b) {
         b.SetSelStart(1);
         b.SetSelLength(1);
     }},
    {"make b bold red",
     [](RichTextBox& b) {
         b.SetSelBold(true);
         b.SetSelColor(255);
     }},
    {"caret at the end takes c's format", [](RichTextBox& b) { b.SetSelStart(3); }},
    {"red typing format only", [](RichTextBox& b) { b.SetSelColor(MakeColor(0, 0, 255)); }},
    {"type at the end", [](RichTextBox& b) { b.SetSelText(u"d"); }},
    {"caret after b takes b's format", [](RichTextBox& b) { b.SetSelStart(2); }},
    {"type in the middle", [](RichTextBox& b) { b.SetSelText(u"X"); }},
    {"select from the start past the end",
     [](RichTextBox& b) {
         // The text is "abXcd" by now, so a length of 99 reaches far past its 5 characters.
         b.SetSelStart(0);
         b.SetSelLength(99);
     }},
    {"style the whole text",
     [](RichTextBox& b) {
         b.SetSelItalic(true);
         b.SetSelUnderline(true);
     }},
    {"strike two in the middle",
     [](RichTextBox& b) {
         // Selects "bX". The next two steps set no selection of their own and work on this one.
         b.SetSelStart(1);
         b.SetSelLength(2);
         b.SetSelStrikeThru(true);
     }},
    {"rename a font, size one",
     [](RichTextBox& b) {
         b.SetSelFontName(u"courier");
         b.SetSelFontSize(14);
     }},
    {"replace the selection", [](RichTextBox& b) { b.SetSelText(u"yz"); }},
    {"a selection beyond the end is empty",
     [](RichTextBox& b) {
         b.SetSelStart(50);
         b.SetSelLength(1);
     }},
    {"the box font reaches every character",
     [](RichTextBox& b) {
         // Replaces the "courier" that "yz" took over from the replaced selection, which is why
         // the next test expects Times at each position.
         b.SetFont(u"Times");
         b.SetSelStart(0);
         b.SetSelLength(1);
     }},
    {"the whole text replaced", [](RichTextBox& b) { b.SetText(u"new"); }},
    {"emptied, the typing format stays",
     [](RichTextBox& b) {
         b.SetText(u"");
         b.SetSelStart(0);
     }},
};

TEST(QtRichTextBox, KeepsTheContractOfTheInMemoryBoxStepByStep)
{
    TestApp();
    QTextEdit edit;
    QtRichTextBox qt(edit);
    MemoryRichTextBox memory;
    for (const Step& step : kSteps) {
        // Both boxes take the step before they are compared. The loop goes on after a mismatch,
        // and later steps may then fail only as a result, so read the first failure first.
        step.run(qt);
        step.run(memory);
        EXPECT_EQ(Look(qt), Look(memory)) << step.what;
    }
}

TEST(QtRichTextBox, EveryCharacterShowsItsOwnFormatInTheEdit)
{
    TestApp();
    QTextEdit edit;
    QtRichTextBox box(edit);
    for (const Step& step : kSteps) {
        // Converting to std::string compares the characters, not the pointers. If the step is
        // renamed without this literal, the script runs to its end, empties the edit, and the
        // check for "ayzcd" fails.
        if (std::string(step.what) == "the whole text replaced")
            break;
        step.run(box);
    }
    // "ayzcd": yz replaced "bX" in the format of b (bold red) with its strikethrough and font;
    // c stays plain and d blue.
    const struct {
        int position;
        QColor color;
        bool bold;
        bool strikeOut;
    } expected[] = {{0, Qt::black, false, false},
                    {1, Qt::red, true, true},
                    {2, Qt::red, true, true},
                    {3, Qt::black, false, false},
                    {4, Qt::blue, false, false}};
    ASSERT_EQ(edit.toPlainText(), "ayzcd");
    for (const auto& e : expected) {
        QTextCursor cursor(edit.document());
        // QTextCursor::charFormat gives the format of the character before the cursor, so the
        // character at position 0 is read with the cursor at 1.
        cursor.setPosition(e.position + 1);
        const QTextCharFormat format = cursor.charFormat();
        EXPECT_EQ(format.foreground().color(), e.color) << e.position;
        EXPECT_EQ(format.fontWeight() >= QFont::Bold, e.bold) << e.position;
        EXPECT_EQ(format.fontStrikeOut(), e.strikeOut) << e.position;
        EXPECT_EQ(format.fontFamilies().toStringList().value(0), "Times") << e.position;
    }
}

TEST(QtRichTextBox, AParagraphBreakIsOneCharacterReadAsCarriageReturn)
{
    TestApp();
    QTextEdit edit;
    QtRichTextBox box(edit);
    // The 8 units typed read back as 7: "\r\n" and the lone "\n" each become one "\r". The first
    // break is therefore at offset 2 and "c" at 3.
    box.SetSelText(u"ab\r\ncd\ne");
    EXPECT_EQ(box.GetText(), u"ab\rcd\re");
    box.SetSelStart(2);
    box.SetSelLength(2);
    EXPECT_EQ(box.GetSelText(), u"\rc");
}

TEST(QtRichTextBox, PreviewsAndConvertsBackAsTheInMemoryBoxDoes)
{
    TestApp();
    const Text html = FadeThreeColors(255, 0, 0, 0, 255, 0, 0, 0, 255, u"Hi there", true) +
                      u"<b><i>bold</i></b> <u>u</u><s>s</s><font face=\"Courier\">c";
    QTextEdit edit;
    QtRichTextBox qt(edit);
    MemoryRichTextBox memory;
    HtmlToRichText(qt, html);
    HtmlToRichText(memory, html);
    EXPECT_EQ(Look(qt), Look(memory));
    // "Hi therebold usc" has 16 characters, so last is 15.
    const int last = static_cast<int>(memory.GetText().size()) - 1;
    EXPECT_EQ(RichTextToHtml(qt, 0, last), RichTextToHtml(memory, 0, last));
    EXPECT_EQ(edit.toPlainText(), "Hi therebold usc");
}

}  // namespace
}  // namespace velkor
