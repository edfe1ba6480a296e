/*
 * Turns a range of a rich-text box into chat HTML by selecting one character at a time and reading
 * its formatting back. A tag goes out before a character only where a style, the colour or the
 * font differs from the character before. Reading moves the box's selection, which is not put
 * back.
 */
#include "fade/rich_text_html.h"

#include <algorithm>
#include <array>

#include "fade/color.h"

namespace velkor {
namespace {

struct StyleTag {
    bool (RichTextBox::*get)() const;
    TextView open;
    TextView close;
};

// In the order the tags are written before a character.
constexpr std::array<StyleTag, 4> kStyleTags{{
    {&RichTextBox::GetSelBold, u"<b>", u"</b>"},
    {&RichTextBox::GetSelUnderline, u"<u>", u"</u>"},
    {&RichTextBox::GetSelStrikeThru, u"<s>", u"</s>"},
    {&RichTextBox::GetSelItalic, u"<i>", u"</i>"},
}};

Text ColorTag(ColorValue color)
{
    // Chat HTML reads red, green, blue: the opposite of a ColorValue's hex digits.
    const RgbColor rgb = ColorToRgb(color);
    // Red 255, green 128, blue 0 make 16744448, which is FF8000 in hex.
    return u"<Font Color=#" + ColorToHtmlHex(65536 * rgb.Red + 256 * rgb.Green + rgb.Blue) + u">";
}

Text FontTag(const Text& name) { return u"<font face=\"" + name + u"\">"; }

}  // namespace

Text RichTextToHtml(RichTextBox& box, int first, int last)
{
    const int begin = std::max(first, 0);
    // Both ends are inclusive; an empty box gives end -1, so the loop is skipped and the result is
    // empty.
    const int end = std::min(last, static_cast<int>(box.GetText().size()) - 1);
    std::array<bool, kStyleTags.size()> styles{};
    ColorValue lastColor = 0;
    Text lastFont;
    Text html;
    for (int i = begin; i <= end; ++i) {
        box.SetSelStart(i);
        box.SetSelLength(1);
        for (size_t s = 0; s < kStyleTags.size(); ++s) {
            const bool on = (box.*kStyleTags[s].get)();
            // The first character states all four styles, so a plain one starts with
            // "</b></u></s></i>" and inherits nothing from text placed before it.
            if (on != styles[s] || i == begin) {
                html += on ? kStyleTags[s].open : kStyleTags[s].close;
                styles[s] = on;
            }
        }
        const ColorValue color = box.GetSelColor();
        if (color != lastColor || i == begin) {
            html += ColorTag(color);
            lastColor = color;
        }
        Text font = box.GetSelFontName();
        // No test for the first character is needed: lastFont starts empty, so any named font
        // differs from it.
        if (font != lastFont) {
            html += FontTag(font);
            lastFont = std::move(font);
        }
        html += box.GetSelText();
    }
    return html;
}

}  // namespace velkor
