/*
 * Lets a QTextEdit act as a rich text box with a selection and a current format. Positions and
 * selected text come from the edit's cursor, while the format getters answer from typing_, a
 * format kept here. Select moves the cursor and reloads typing_ from a neighbouring character;
 * Format merges a change into typing_ and into the selected characters. Text written through
 * SetText or SetSelText is inserted with typing_.
 */
#include "desktop/qt_rich_text_box.h"

#include <algorithm>

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "desktop/qt_color.h"
#include "desktop/qt_text.h"

namespace velkor {
namespace {

// The document separates paragraphs with U+2029; the box shows a break as "\r".
Text FromDocument(QString text)
{
    // One character replaces one character, so indexes into the result still match document
    // positions.
    text.replace(QChar::ParagraphSeparator, u'\r');
    return ToText(text);
}

QTextCharFormat WithFontFamily(const Text& name)
{
    QTextCharFormat format;
    format.setFontFamilies(QStringList{ToQString(name)});
    return format;
}

}  // namespace

QtRichTextBox::QtRichTextBox(QTextEdit& edit)
    : edit_(edit),
      font_(ToText(edit.document()->defaultFont().family())),
      typing_(edit.currentCharFormat())
{
}

// Qt counts the final paragraph separator too: an empty document has a count of 1 and so a length
// of 0.
int QtRichTextBox::Length() const { return edit_.document()->characterCount() - 1; }

Text QtRichTextBox::GetText() const { return FromDocument(edit_.document()->toRawText()); }

void QtRichTextBox::SetText(const Text& text)
{
    QTextCursor cursor(edit_.document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(ToQString(text), typing_);
    // The cursor stands after the inserted text, so it is moved back to the start. This bypasses
    // Select and leaves typing_ unchanged.
    cursor.setPosition(0);
    edit_.setTextCursor(cursor);
}

void QtRichTextBox::SetFont(const Text& name)
{
    font_ = name;
    const QTextCharFormat family = WithFontFamily(name);
    typing_.merge(family);
    // A separate cursor formats the whole document without disturbing the user's selection.
    QTextCursor cursor(edit_.document());
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(family);
}

int QtRichTextBox::GetSelStart() const { return edit_.textCursor().selectionStart(); }

// Setting the start collapses the selection, so a caller sets the start first and the length
// second.
void QtRichTextBox::SetSelStart(int start) { Select(start, 0); }

int QtRichTextBox::GetSelLength() const
{
    const QTextCursor cursor = edit_.textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void QtRichTextBox::SetSelLength(int length) { Select(GetSelStart(), length); }

Text QtRichTextBox::GetSelText() const { return FromDocument(edit_.textCursor().selectedText()); }

void QtRichTextBox::SetSelText(const Text& text)
{
    QTextCursor cursor = edit_.textCursor();
    // insertText replaces the selected text, and an empty text just deletes it. The caret ends up
    // after the insertion.
    cursor.insertText(ToQString(text), typing_);
    edit_.setTextCursor(cursor);
}

// With no colour set, the brush is Qt's default one, whose colour is black.
ColorValue QtRichTextBox::GetSelColor() const { return ToColorValue(typing_.foreground().color()); }

void QtRichTextBox::SetSelColor(ColorValue color)
{
    Format(QTextFormat::ForegroundBrush, QBrush(ToQColor(color)));
}

Text QtRichTextBox::GetSelFontName() const
{
    const QStringList families = typing_.fontFamilies().toStringList();
    return families.isEmpty() ? font_ : ToText(families.front());
}

void QtRichTextBox::SetSelFontName(const Text& name) { Format(WithFontFamily(name)); }

double QtRichTextBox::GetSelFontSize() const
{
    // fontPointSize gives 0 for a format without a size, hence the test and the document's
    // default.
    return typing_.hasProperty(QTextFormat::FontPointSize)
               ? typing_.fontPointSize()
               : edit_.document()->defaultFont().pointSizeF();
}

void QtRichTextBox::SetSelFontSize(double size) { Format(QTextFormat::FontPointSize, size); }

bool QtRichTextBox::GetSelBold() const { return typing_.fontWeight() >= QFont::Bold; }

void QtRichTextBox::SetSelBold(bool bold)
{
    Format(QTextFormat::FontWeight, bold ? QFont::Bold : QFont::Normal);
}

bool QtRichTextBox::GetSelItalic() const { return typing_.fontItalic(); }
void QtRichTextBox::SetSelItalic(bool italic) { Format(QTextFormat::FontItalic, italic); }

bool QtRichTextBox::GetSelUnderline() const { return typing_.fontUnderline(); }
void QtRichTextBox::SetSelUnderline(bool underline)
{
    Format(QTextFormat::FontUnderline, underline);
}

bool QtRichTextBox::GetSelStrikeThru() const { return typing_.fontStrikeOut(); }
void QtRichTextBox::SetSelStrikeThru(bool strikeThru)
{
    Format(QTextFormat::FontStrikeOut, strikeThru);
}

void QtRichTextBox::Select(int start, int length)
{
    start = std::clamp(start, 0, Length());
    // Depends on the clamped start: in a text of 10, start 8 and length 5 select 2 characters, and
    // start 12 becomes 10 with length 0.
    length = std::clamp(length, 0, Length() - start);
    // Selecting the same range again must not reload typing_, or a format just set at a bare caret
    // would be lost.
    if (start == GetSelStart() && length == GetSelLength())
        return;
    QTextCursor cursor(edit_.document());
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    edit_.setTextCursor(cursor);
    // A selection takes its first character's format, a bare caret the one before it: at 4,
    // character 3. At 0 the first character serves, and an empty document keeps typing_.
    if (Length() > 0)
        typing_ = FormatOfCharacter(length > 0 || start == 0 ? start : start - 1);
}

QTextCharFormat QtRichTextBox::FormatOfCharacter(int position) const
{
    // A cursor selecting the one character reports the format of that character.
    QTextCursor cursor(edit_.document());
    // position must be below Length(), so that position + 1 is still in the document.
    cursor.setPosition(position);
    cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
    return cursor.charFormat();
}

void QtRichTextBox::Format(int property, const QVariant& value)
{
    QTextCharFormat change;
    change.setProperty(property, value);
    Format(change);
}

void QtRichTextBox::Format(const QTextCharFormat& change)
{
    // At a bare caret only typing_ changes, and the format appears with the next text inserted
    // from here.
    typing_.merge(change);
    QTextCursor cursor = edit_.textCursor();
    if (cursor.hasSelection())
        cursor.mergeCharFormat(change);
}

}  // namespace velkor
