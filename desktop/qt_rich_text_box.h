// The RichTextBox of base/ over a Qt QTextEdit: the edit's own cursor is the box's selection, and
// every character keeps its formatting in the edit's document, so what the box is told shows on
// screen as it is told.
//
// Positions are those of the document. A paragraph break is one character and reads as "\r"; a
// CR, an LF or a CR LF pair written in one text each make one break, as the edit makes them.
// The typing format follows the rules of base/rich_text_box.h, kept by the adapter itself, since
// the edit would take it from the last selected character rather than the first.
#pragma once

#include <QTextCharFormat>

#include "base/rich_text_box.h"

class QTextEdit;

namespace velkor {

class QtRichTextBox final : public RichTextBox {
public:
    explicit QtRichTextBox(QTextEdit& edit);

    Text GetText() const override;
    void SetText(const Text& text) override;
    Text GetFont() const override { return font_; }
    void SetFont(const Text& name) override;

    int GetSelStart() const override;
    void SetSelStart(int start) override;
    int GetSelLength() const override;
    void SetSelLength(int length) override;
    Text GetSelText() const override;
    void SetSelText(const Text& text) override;

    ColorValue GetSelColor() const override;
    void SetSelColor(ColorValue color) override;
    Text GetSelFontName() const override;
    void SetSelFontName(const Text& name) override;
    double GetSelFontSize() const override;
    void SetSelFontSize(double size) override;
    bool GetSelBold() const override;
    void SetSelBold(bool bold) override;
    bool GetSelItalic() const override;
    void SetSelItalic(bool italic) override;
    bool GetSelUnderline() const override;
    void SetSelUnderline(bool underline) override;
    bool GetSelStrikeThru() const override;
    void SetSelStrikeThru(bool strikeThru) override;

private:
    int Length() const;
    void Select(int start, int length);
    QTextCharFormat FormatOfCharacter(int position) const;
    // Sets properties on the typing format and on every selected character.
    void Format(const QTextCharFormat& change);
    void Format(int property, const QVariant& value);

    QTextEdit& edit_;
    Text font_;
    QTextCharFormat typing_;
};

}  // namespace velkor
