// A rich-text box of the caller's window: a text whose characters each carry a colour, a font name,
// a size and the bold, italic, underline and strikethrough styles, read and written through the
// selection as a rich-text control does.
//
// The contract every implementation keeps (the fade conversions rely on it):
// - Positions count characters from 0 (0 is before the first character). SetSelStart clamps to
//   0 .. the length of the text and empties the selection; SetSelLength clamps to what is left
//   after SelStart, so selecting one character at the end of the text gives an empty selection.
// - The typing format is the formatting of what is typed next. When the selection moves to another
//   place it becomes the formatting of the first selected character, or, with an empty selection,
//   of the character before the caret (the first character at position 0); it is kept when the text
//   is empty. Setting the selection to where it already is keeps the typing format.
// - The SelX getters give the typing format, so with a selection they describe its first
//   character. The SelX setters format every selected character and set the typing format; with
//   an empty selection they set only the typing format.
// - SetSelText replaces the selection with a text in the typing format and leaves an empty
//   selection after it; so typing at the end of the text takes the current formatting.
// - SetText replaces the whole text with a text in the typing format and puts the caret at 0.
// - SetFont sets the box's font name: every character and the typing format take it.
#pragma once

#include <unordered_map>
#include <vector>

#include "base/color_value.h"
#include "base/text.h"

namespace velkor {

class RichTextBox {
public:
    virtual ~RichTextBox() = default;

    virtual Text GetText() const = 0;
    virtual void SetText(const Text& text) = 0;
    virtual Text GetFont() const = 0;
    virtual void SetFont(const Text& name) = 0;

    virtual int GetSelStart() const = 0;
    virtual void SetSelStart(int start) = 0;
    virtual int GetSelLength() const = 0;
    virtual void SetSelLength(int length) = 0;
    virtual Text GetSelText() const = 0;
    virtual void SetSelText(const Text& text) = 0;

    virtual ColorValue GetSelColor() const = 0;
    virtual void SetSelColor(ColorValue color) = 0;
    virtual Text GetSelFontName() const = 0;
    virtual void SetSelFontName(const Text& name) = 0;
    // In points.
    virtual double GetSelFontSize() const = 0;
    virtual void SetSelFontSize(double size) = 0;
    virtual bool GetSelBold() const = 0;
    virtual void SetSelBold(bool bold) = 0;
    virtual bool GetSelItalic() const = 0;
    virtual void SetSelItalic(bool italic) = 0;
    virtual bool GetSelUnderline() const = 0;
    virtual void SetSelUnderline(bool underline) = 0;
    virtual bool GetSelStrikeThru() const = 0;
    virtual void SetSelStrikeThru(bool strikeThru) = 0;
};

// The formatting of one character.
struct CharFormat {
    ColorValue color = 0;
    Text fontName = u"Arial";
    double fontSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeThru = false;

    bool operator==(const CharFormat&) const = default;
};

// A document held in memory, for headless callers and tests. It starts empty, in 10-point black
// "Arial". Each character's formatting is stored beside it, with font names kept once in a table,
// so appending at the end costs the same however long the text is.
class MemoryRichTextBox : public RichTextBox {
public:
    MemoryRichTextBox();

    Text GetText() const override { return text_; }
    void SetText(const Text& text) override;
    Text GetFont() const override { return FontName(font_); }
    void SetFont(const Text& name) override;

    int GetSelStart() const override { return selStart_; }
    void SetSelStart(int start) override;
    int GetSelLength() const override { return selLength_; }
    void SetSelLength(int length) override;
    Text GetSelText() const override;
    void SetSelText(const Text& text) override;

    ColorValue GetSelColor() const override { return typing_.color; }
    void SetSelColor(ColorValue color) override;
    Text GetSelFontName() const override { return FontName(typing_.font); }
    void SetSelFontName(const Text& name) override;
    double GetSelFontSize() const override { return typing_.fontSize; }
    void SetSelFontSize(double size) override;
    bool GetSelBold() const override { return typing_.bold; }
    void SetSelBold(bool bold) override;
    bool GetSelItalic() const override { return typing_.italic; }
    void SetSelItalic(bool italic) override;
    bool GetSelUnderline() const override { return typing_.underline; }
    void SetSelUnderline(bool underline) override;
    bool GetSelStrikeThru() const override { return typing_.strikeThru; }
    void SetSelStrikeThru(bool strikeThru) override;

    // The formatting of the character at position (0 for the first); position must be inside the
    // text.
    CharFormat FormatAt(int position) const;

private:
    using FontIndex = std::uint32_t;

    struct StoredFormat {
        ColorValue color = 0;
        FontIndex font = 0;
        double fontSize = 10;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strikeThru = false;
    };

    int Length() const { return static_cast<int>(text_.size()); }
    void Select(int start, int length);
    void RefreshTypingFormat();
    template <typename Change>
    void FormatSelection(Change change);

    FontIndex InternFont(const Text& name);
    const Text& FontName(FontIndex index) const { return fontNames_[index]; }

    Text text_;
    std::vector<StoredFormat> formats_;  // one per character of text_
    int selStart_ = 0;
    int selLength_ = 0;
    StoredFormat typing_;
    FontIndex font_ = 0;
    std::vector<Text> fontNames_;
    std::unordered_map<Text, FontIndex> fontIndexes_;
};

}  // namespace velkor
