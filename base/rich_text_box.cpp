/*
 * Keeps a text and a parallel vector of formats, together with a selection and a typing format.
 * Moving the selection goes through Select, which clamps it and reloads the typing format from a
 * nearby character; the SelX setters go through FormatSelection. SetText and SetSelText place the
 * caret themselves, so the typing format survives them. Formats hold indexes into a table of font
 * names, which stay valid until SetText rebuilds that table.
 */
#include "base/rich_text_box.h"

#include <algorithm>

namespace velkor {

MemoryRichTextBox::MemoryRichTextBox()
{
    font_ = InternFont(u"Arial");
    typing_.font = font_;
}

void MemoryRichTextBox::SetText(const Text& text)
{
    // Nothing of the old text survives, so the font table shrinks to the names still in use.
    const Text typingFont = FontName(typing_.font);
    // Both names are copied, because FontName returns a reference into the table that is cleared
    // next.
    const Text boxFont = FontName(font_);
    fontNames_.clear();
    fontIndexes_.clear();
    typing_.font = InternFont(typingFont);
    font_ = InternFont(boxFont);

    text_ = text;
    // This also discards the old formats, whose font indexes belonged to the cleared table.
    formats_.assign(text.size(), typing_);
    selStart_ = 0;
    selLength_ = 0;
}

void MemoryRichTextBox::SetFont(const Text& name)
{
    font_ = InternFont(name);
    typing_.font = font_;
    for (StoredFormat& format : formats_)
        format.font = font_;
}

void MemoryRichTextBox::SetSelStart(int start) { Select(start, 0); }

void MemoryRichTextBox::SetSelLength(int length) { Select(selStart_, length); }

Text MemoryRichTextBox::GetSelText() const
{
    return text_.substr(static_cast<size_t>(selStart_), static_cast<size_t>(selLength_));
}

void MemoryRichTextBox::SetSelText(const Text& text)
{
    // Select has kept both values inside the text, so the replacement cannot start past its end.
    const auto start = static_cast<size_t>(selStart_);
    const auto length = static_cast<size_t>(selLength_);
    text_.replace(start, length, text);
    const auto first = formats_.begin() + static_cast<std::ptrdiff_t>(start);
    formats_.erase(first, first + static_cast<std::ptrdiff_t>(length));
    // The position is computed afresh because the erase invalidated first.
    formats_.insert(formats_.begin() + static_cast<std::ptrdiff_t>(start), text.size(), typing_);
    // The caret moves past the new text, whose formatting is the typing format already.
    selStart_ = static_cast<int>(start + text.size());
    selLength_ = 0;
}

void MemoryRichTextBox::SetSelColor(ColorValue color)
{
    FormatSelection([color](StoredFormat& format) { format.color = color; });
}

void MemoryRichTextBox::SetSelFontName(const Text& name)
{
    const FontIndex font = InternFont(name);
    FormatSelection([font](StoredFormat& format) { format.font = font; });
}

void MemoryRichTextBox::SetSelFontSize(double size)
{
    FormatSelection([size](StoredFormat& format) { format.fontSize = size; });
}

void MemoryRichTextBox::SetSelBold(bool bold)
{
    FormatSelection([bold](StoredFormat& format) { format.bold = bold; });
}

void MemoryRichTextBox::SetSelItalic(bool italic)
{
    FormatSelection([italic](StoredFormat& format) { format.italic = italic; });
}

void MemoryRichTextBox::SetSelUnderline(bool underline)
{
    FormatSelection([underline](StoredFormat& format) { format.underline = underline; });
}

void MemoryRichTextBox::SetSelStrikeThru(bool strikeThru)
{
    FormatSelection([strikeThru](StoredFormat& format) { format.strikeThru = strikeThru; });
}

CharFormat MemoryRichTextBox::FormatAt(int position) const
{
    // A position outside the text, negative ones included, makes at() throw std::out_of_range.
    const StoredFormat& stored = formats_.at(static_cast<size_t>(position));
    return {stored.color,  FontName(stored.font), stored.fontSize,  stored.bold,
            stored.italic, stored.underline,      stored.strikeThru};
}

void MemoryRichTextBox::Select(int start, int length)
{
    start = std::clamp(start, 0, Length());
    // The start is clamped first, as the room for the length depends on it: in a text of 5, start
    // 4 and length 3 select one character.
    length = std::clamp(length, 0, Length() - start);
    if (start == selStart_ && length == selLength_)
        return;
    selStart_ = start;
    selLength_ = length;
    RefreshTypingFormat();
}

void MemoryRichTextBox::RefreshTypingFormat()
{
    if (text_.empty())
        return;
    // With the caret at the end of a text of 5, this reads format 4; format 5 does not exist.
    const int from = selLength_ > 0 || selStart_ == 0 ? selStart_ : selStart_ - 1;
    typing_ = formats_[static_cast<size_t>(from)];
}

template <typename Change>
void MemoryRichTextBox::FormatSelection(Change change)
{
    // The typing format changes even with an empty selection, where the loop below visits nothing.
    change(typing_);
    const auto first = formats_.begin() + selStart_;
    std::for_each(first, first + selLength_, change);
}

MemoryRichTextBox::FontIndex MemoryRichTextBox::InternFont(const Text& name)
{
    // The size before insertion is the index the new name will get. A known name keeps its index;
    // names are compared exactly, so "Arial" and "arial" are two entries.
    const auto [found, added] = fontIndexes_.try_emplace(name, FontIndex(fontNames_.size()));
    if (added)
        fontNames_.push_back(name);
    return found->second;
}

}  // namespace velkor
