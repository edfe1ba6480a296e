/*
 * Splits lines of chat HTML into runs of one colour and height and draws them with GDI.
 * ColouredRuns reads a line twice, through a rich text box for characters and colours and through
 * Rises for the heights, and joins the two by character index. PaintLines asks for the runs anew
 * at each paint, so nothing is kept between paints.
 */
#include "standin/painting.h"

#include <algorithm>

#include "base/encoding.h"
#include "base/rich_text_box.h"
#include "fade/html_preview.h"
#include "platform/gdi32.h"
#include "platform/user32.h"
#include "platform/win_constants.h"

namespace velkor::standin {
namespace {

constexpr int kMargin = 4;

int TextWidth(HDC context, const std::string& text)
{
    SIZE size;
    GetTextExtentPoint32A(context, text.data(), static_cast<int>(text.size()), &size);
    return size.cx;
}

int TextHeight(HDC context)
{
    SIZE size;
    // Returns at least 1, because PaintLines divides by a line height made from this.
    GetTextExtentPoint32A(context, "Mg", 2, &size);
    return std::max<int>(size.cy, 1);
}

// Where each character that HtmlToRichText shows of html sits, as ColouredText's rise.
std::vector<int> Rises(TextView html)
{
    std::vector<int> rises;
    int rise = 0;
    ScanChatHtml(
        html, [&](char16_t) { rises.push_back(rise); },
        [&](const Text& tag) {
            // One value, not a stack: either closing tag goes back to 0, so in
            // "<sup><sub>a</sub>b" the b sits on the line.
            if (tag == u"sup" || tag == u"sub")
                rise = tag == u"sup" ? 1 : -1;
            else if (tag == u"/sup" || tag == u"/sub")
                rise = 0;
        });
    return rises;
}

}  // namespace

std::vector<ColouredText> ColouredRuns(std::string_view chatHtml)
{
    const Text html = AnsiToText(chatHtml);
    MemoryRichTextBox box;
    HtmlToRichText(box, html);
    const Text shown = box.GetText();
    const std::vector<int> rises = Rises(html);
    std::vector<ColouredText> runs;
    for (size_t i = 0; i < shown.size(); ++i) {
        const auto color = static_cast<COLORREF>(box.FormatAt(static_cast<int>(i)).color);
        const int rise = i < rises.size() ? rises[i] : 0;
        if (runs.empty() || runs.back().color != color || runs.back().rise != rise)
            runs.push_back({"", color, rise});
        runs.back().text += shown[i] == u'\t' ? " " : TextToAnsi(TextView(shown).substr(i, 1));
    }
    return runs;
}

void PaintLines(HWND window, const std::vector<std::string>& lines)
{
    PAINTSTRUCT paint;
    const HDC context = BeginPaint(window, &paint);
    RECT inside;
    GetClientRect(window, &inside);
    SetBkMode(context, TRANSPARENT);
    const int textHeight = TextHeight(context);
    // With a text height of 16 the rise is 4 and a line takes 24; a client area 200 high then fits
    // (200 - 8) / 24 = 8 lines.
    const int rise = textHeight / 4;  // how far a raised or lowered character moves
    const int lineHeight = textHeight + 2 * rise;
    const auto fitting =
        static_cast<size_t>(std::max(1, (inside.bottom - 2 * kMargin) / lineHeight));
    // Starts one rise below the margin, so that a raised character in the first line still begins
    // at the margin.
    int y = kMargin + rise;
    // With 10 lines and room for 8 this starts at index 2, leaving out the two oldest.
    for (size_t i = lines.size() > fitting ? lines.size() - fitting : 0; i < lines.size(); ++i) {
        int x = kMargin;
        for (const ColouredText& run : ColouredRuns(lines[i])) {
            SetTextColor(context, run.color);
            TextOutA(context, x, y - run.rise * rise, run.text.data(),
                     static_cast<int>(run.text.size()));
            x += TextWidth(context, run.text);
        }
        y += lineHeight;
    }
    EndPaint(window, &paint);
}

}  // namespace velkor::standin
