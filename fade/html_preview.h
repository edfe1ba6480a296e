// HtmlToRichText shows chat HTML as it will look: it empties a rich-text box and refills it
// character by character, applying the colour, font-face, bold, italic, underline and
// strikethrough tags it meets. It reads the tags the fades and RichTextToHtml write; every other
// tag ("<sup>", "</font>", "<br>", ...) is skipped, and "&" sequences are shown as they stand.
//
// Tags are compared in lower case, so a font name comes out in lower case. A "<" with no ">"
// anywhere after it is no tag: it and the rest of the text are shown as characters.
#pragma once

#include "base/letter_case.h"
#include "base/rich_text_box.h"
#include "base/text.h"

namespace velkor {

// Reads html as HtmlToRichText does: onCharacter(c) for every character shown as it stands,
// onTag(tag) for every tag, with the text between its "<" and ">" in lower case, in order.
template <typename OnCharacter, typename OnTag>
void ScanChatHtml(TextView html, OnCharacter onCharacter, OnTag onTag)
{
    // Every "<" before the last ">" opens a tag; one after it is shown as it stands.
    const size_t lastClose = html.rfind(u'>');
    for (size_t i = 0; i < html.size(); ++i) {
        if (html[i] != u'<' || lastClose == TextView::npos || lastClose < i) {
            onCharacter(html[i]);
            continue;
        }
        const size_t close = html.find(u'>', i + 1);
        onTag(LowerCase(html.substr(i + 1, close - i - 1)));
        i = close;
    }
}

// The box ends up holding the characters of html outside its tags, starting in 10-point black
// "Arial" without styles. Linear in the length of html for a box that appends in constant time.
void HtmlToRichText(RichTextBox& box, Text html);

}  // namespace velkor
