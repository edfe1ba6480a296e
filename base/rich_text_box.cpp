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
    const Text typing_font = FontName(typing_.font);
    const Text box_font = FontName(font_);
    font_names_.clear();
    font_indexes_.clear();
    typing_.font = InternFont(typing_font);
    font_ = InternFont(box_font);

    text_ = text;
    formats_.assign(text.size(), typing_);
    sel_start_ = 0;
    sel_length_ = 0;
}

void MemoryRichTextBox::SetFont(const Text& name)
{
    font_ = InternFont(name);
    typing_.font = font_;
    for (StoredFormat& format : formats_)
        format.font = font_;
}

void MemoryRichTextBox::SetSelStart(int start) { Select(start, 0); }

void MemoryRichTextBox::SetSelLength(int length) { Select(sel_start_, length); }

Text MemoryRichTextBox::GetSelText() const
{
    return text_.substr(static_cast<size_t>(sel_start_), static_cast<size_t>(sel_length_));
}

void MemoryRichTextBox::SetSelText(const Text& text)
{
    const auto start = static_cast<size_t>(sel_start_);
    const auto length = static_cast<size_t>(sel_length_);
    text_.replace(start, length, text);
    const auto first = formats_.begin() + static_cast<std::ptrdiff_t>(start);
    formats_.erase(first, first + static_cast<std::ptrdiff_t>(length));
    formats_.insert(formats_.begin() + static_cast<std::ptrdiff_t>(start), text.size(), typing_);
    // The caret moves past the new text, whose formatting is the typing format already.
    sel_start_ = static_cast<int>(start + text.size());
    sel_length_ = 0;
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
    FormatSelection([size](StoredFormat& format) { format.font_size = size; });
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

void MemoryRichTextBox::SetSelStrikeThru(bool strike_thru)
{
    FormatSelection([strike_thru](StoredFormat& format) { format.strike_thru = strike_thru; });
}

CharFormat MemoryRichTextBox::FormatAt(int position) const
{
    const StoredFormat& stored = formats_.at(static_cast<size_t>(position));
    return {stored.color,  FontName(stored.font), stored.font_size,  stored.bold,
            stored.italic, stored.underline,      stored.strike_thru};
}

void MemoryRichTextBox::Select(int start, int length)
{
    start = std::clamp(start, 0, Length());
    length = std::clamp(length, 0, Length() - start);
    if (start == sel_start_ && length == sel_length_)
        return;
    sel_start_ = start;
    sel_length_ = length;
    RefreshTypingFormat();
}

void MemoryRichTextBox::RefreshTypingFormat()
{
    if (text_.empty())
        return;
    const int from = sel_length_ > 0 || sel_start_ == 0 ? sel_start_ : sel_start_ - 1;
    typing_ = formats_[static_cast<size_t>(from)];
}

template <typename Change>
void MemoryRichTextBox::FormatSelection(Change change)
{
    change(typing_);
    const auto first = formats_.begin() + sel_start_;
    std::for_each(first, first + sel_length_, change);
}

MemoryRichTextBox::FontIndex MemoryRichTextBox::InternFont(const Text& name)
{
    const auto [found, added] = font_indexes_.try_emplace(name, FontIndex(font_names_.size()));
    if (added)
        font_names_.push_back(name);
    return found->second;
}

}  // namespace velkor
