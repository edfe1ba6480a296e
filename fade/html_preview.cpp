#include "fade/html_preview.h"

#include <array>
#include <cmath>

#include "fade/color.h"

namespace velkor {
namespace {

struct StyleTag {
    TextView tag;
    void (RichTextBox::*set)(bool);
    bool on;
};

constexpr std::array<StyleTag, 8> kStyleTags{{
    {u"b", &RichTextBox::SetSelBold, true},
    {u"/b", &RichTextBox::SetSelBold, false},
    {u"i", &RichTextBox::SetSelItalic, true},
    {u"/i", &RichTextBox::SetSelItalic, false},
    {u"u", &RichTextBox::SetSelUnderline, true},
    {u"/u", &RichTextBox::SetSelUnderline, false},
    {u"s", &RichTextBox::SetSelStrikeThru, true},
    {u"/s", &RichTextBox::SetSelStrikeThru, false},
}};

void Reset(RichTextBox& box)
{
    box.SetSelStart(0);
    box.SetFont(u"Arial");
    box.SetSelFontSize(10);
    box.SetSelBold(false);
    box.SetSelItalic(false);
    box.SetSelUnderline(false);
    box.SetSelStrikeThru(false);
    box.SetSelColor(0);
    box.SetText(u"");
}

void SelectAt(RichTextBox& box, int position)
{
    box.SetSelStart(position);
    box.SetSelLength(1);
}

// Up to count characters of text from position on; nothing when position lies beyond it.
TextView Slice(TextView text, size_t position, size_t count)
{
    return position < text.size() ? text.substr(position, count) : TextView{};
}

int HexComponent(TextView digits)
{
    return static_cast<int>(std::nearbyint(HexTextToNumber(digits)));
}

// The six digits after the first "#", RRGGBB; a colour tag without "#" names no colour.
void ApplyColor(RichTextBox& box, TextView tag, int insertion)
{
    const size_t hash = tag.find(u'#');
    if (hash == TextView::npos)
        return;
    const TextView digits = Slice(tag, hash + 1, 6);
    const ColorValue color =
        MakeColor(HexComponent(Slice(digits, 0, 2)), HexComponent(Slice(digits, 2, 2)),
                  HexComponent(Slice(digits, 4, 2)));
    box.SetSelStart(insertion);
    box.SetSelColor(color);
}

// The name runs from the first double quote to the next one or the end of the tag; a tag without
// a double quote is the name as a whole.
void ApplyFont(RichTextBox& box, TextView tag, int insertion)
{
    TextView name = tag;
    const size_t open = tag.find(u'"');
    if (open != TextView::npos) {
        name = tag.substr(open + 1);
        name = name.substr(0, name.find(u'"'));
    }
    box.SetSelStart(insertion);
    box.SetSelFontName(Text(name));
}

void ApplyTag(RichTextBox& box, TextView tag, int insertion)
{
    for (const StyleTag& style : kStyleTags) {
        if (tag == style.tag) {
            (box.*style.set)(style.on);
            return;
        }
    }
    if (tag.starts_with(u"font color"))
        ApplyColor(box, tag, insertion);
    else if (tag.starts_with(u"font face"))
        ApplyFont(box, tag, insertion);
}

}  // namespace

void HtmlToRichText(RichTextBox& box, Text html)
{
    Reset(box);
    int insertion = 0;
    ScanChatHtml(
        html,
        [&](char16_t c) {
            SelectAt(box, insertion);
            box.SetSelText(box.GetSelText() + c);
            ++insertion;
            box.SetSelStart(insertion);
        },
        [&](const Text& tag) {
            SelectAt(box, insertion);
            ApplyTag(box, tag, insertion);
        });
}

}  // namespace velkor
