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

int LineHeight(HDC context)
{
    SIZE size;
    GetTextExtentPoint32A(context, "Mg", 2, &size);
    return std::max<int>(size.cy, 1);
}

}  // namespace

std::vector<ColouredText> ColouredRuns(std::string_view chatHtml)
{
    MemoryRichTextBox box;
    HtmlToRichText(box, AnsiToText(chatHtml));
    const Text shown = box.GetText();
    std::vector<ColouredText> runs;
    for (size_t i = 0; i < shown.size(); ++i) {
        const auto color = static_cast<COLORREF>(box.FormatAt(static_cast<int>(i)).color);
        if (runs.empty() || runs.back().color != color)
            runs.push_back({"", color});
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
    const int lineHeight = LineHeight(context);
    const auto fitting =
        static_cast<size_t>(std::max(1, (inside.bottom - 2 * kMargin) / lineHeight));
    int y = kMargin;
    for (size_t i = lines.size() > fitting ? lines.size() - fitting : 0; i < lines.size(); ++i) {
        int x = kMargin;
        for (const ColouredText& run : ColouredRuns(lines[i])) {
            SetTextColor(context, run.color);
            TextOutA(context, x, y, run.text.data(), static_cast<int>(run.text.size()));
            x += TextWidth(context, run.text);
        }
        y += lineHeight;
    }
    EndPaint(window, &paint);
}

}  // namespace velkor::standin
