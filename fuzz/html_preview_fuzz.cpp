// HtmlToRichText against a plain reading of the tag rules, character by character, then
// RichTextToHtml of the filled box read back the same way: it must give the same characters in the
// same formatting (font names in lower case) wherever its output can be read back at all.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/letter_case.h"
#include "base/rich_text_box.h"
#include "fade/html_preview.h"
#include "fade/rich_text_html.h"
#include "fuzz/fuzz_input.h"

namespace velkor::fuzz {
namespace {

// Longer texts add nothing the short ones do not find; the box's positions are 16-bit in the
// program.
constexpr std::size_t kLongestHtml = 4096;

struct Shown {
    Text characters;
    std::vector<CharFormat> formats;
};

int HexValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return 0;  // any other character counts as the digit 0 and keeps its place
}

// Up to two hex digits from position on, as the colour tag reads a component.
int Component(TextView digits, std::size_t position)
{
    int value = 0;
    for (std::size_t i = position; i < position + 2 && i < digits.size(); ++i)
        value = value * 16 + HexValue(digits[i]);
    return value;
}

void ApplyTag(const Text& tag, CharFormat& format)
{
    if (tag == u"b" || tag == u"/b")
        format.bold = tag == u"b";
    else if (tag == u"i" || tag == u"/i")
        format.italic = tag == u"i";
    else if (tag == u"u" || tag == u"/u")
        format.underline = tag == u"u";
    else if (tag == u"s" || tag == u"/s")
        format.strikeThru = tag == u"s";
    else if (tag.starts_with(u"font color")) {
        const std::size_t hash = tag.find(u'#');
        if (hash == Text::npos)
            return;  // names no colour
        const TextView digits = TextView(tag).substr(hash + 1, 6);
        format.color =
            Component(digits, 0) + 256 * Component(digits, 2) + 65536 * Component(digits, 4);
    } else if (tag.starts_with(u"font face")) {
        const std::size_t open = tag.find(u'"');
        if (open == Text::npos) {
            format.fontName = tag;
        } else {
            const std::size_t close = tag.find(u'"', open + 1);
            format.fontName =
                tag.substr(open + 1, close == Text::npos ? Text::npos : close - open - 1);
        }
    }
}

// What the preview shows for html: a "<" opens a tag up to the next ">"; one without a ">" after
// it is a character like any other.
Shown Show(TextView html)
{
    Shown shown;
    CharFormat format;
    for (std::size_t i = 0; i < html.size(); ++i) {
        const std::size_t close = html[i] == u'<' ? html.find(u'>', i + 1) : TextView::npos;
        if (close == TextView::npos) {
            shown.characters += html[i];
            shown.formats.push_back(format);
            continue;
        }
        ApplyTag(LowerCase(html.substr(i + 1, close - i - 1)), format);
        i = close;
    }
    return shown;
}

void CheckBox(const MemoryRichTextBox& box, const Shown& expected)
{
    FUZZ_CHECK(box.GetText() == expected.characters);
    for (std::size_t i = 0; i < expected.formats.size(); ++i)
        FUZZ_CHECK(box.FormatAt(static_cast<int>(i)) == expected.formats[i]);
}

// RichTextToHtml writes the characters as they stand after their tags, and no tag for a font
// whose name is empty (the name it starts from): text holding "<", or an empty font name, cannot
// come back.
bool ReadableBack(const Shown& shown)
{
    if (shown.characters.find(u'<') != Text::npos)
        return false;
    for (const CharFormat& format : shown.formats)
        if (format.fontName.empty())
            return false;
    return true;
}

// The preview compares tags in lower case, so the font names it reads back come out so.
std::vector<CharFormat> WithLowerCaseFonts(std::vector<CharFormat> formats)
{
    for (CharFormat& format : formats)
        format.fontName = LowerCase(format.fontName);
    return formats;
}

}  // namespace
}  // namespace velkor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace velkor;
    using namespace velkor::fuzz;
    Text html = FuzzText(AsBytes(data, size));
    if (html.size() > kLongestHtml)
        return 0;
    const Shown shown = Show(html);
    MemoryRichTextBox box;
    HtmlToRichText(box, html);
    CheckBox(box, shown);

    const int last = static_cast<int>(shown.characters.size()) - 1;
    const Text written = RichTextToHtml(box, 0, last);
    FUZZ_CHECK(box.GetText() == shown.characters);
    if (!ReadableBack(shown))
        return 0;
    const Shown back = Show(written);
    FUZZ_CHECK(back.characters == shown.characters);
    FUZZ_CHECK(back.formats == WithLowerCaseFonts(shown.formats));

    // Once the font names are in lower case, the round trip is exact.
    MemoryRichTextBox again;
    HtmlToRichText(again, written);
    CheckBox(again, back);
    const Text rewritten = RichTextToHtml(again, 0, last);
    MemoryRichTextBox third;
    HtmlToRichText(third, rewritten);
    CheckBox(third, back);
    FUZZ_CHECK(RichTextToHtml(third, 0, last) == rewritten);
    return 0;
}
