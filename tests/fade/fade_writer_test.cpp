/*
 * Checks that a fade written straight into a UTF-8 string equals the same fade built as UTF-16
 * text and converted afterwards. Utf8ChatHtml sends the colours from FadeColors through a
 * FadeWriter into a std::string, while the test takes TextToUtf8 of FadeToChatHtml as the
 * reference. Both routes run plain and wavy over three shapes and over texts chosen for their
 * surrogates and length.
 */
#include "fade/fade_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "base/encoding.h"
#include "fade/chat_html.h"
#include "fade/fades.h"

namespace velkor {
namespace {

template <bool Wavy>
std::string Utf8ChatHtml(const FadeShape& shape, std::span<const RgbColor> colors, TextView text)
{
    // The writer works on end and end works on html, so html has to be declared first.
    std::string html;
    StringEnd<char> end{html};
    FadeWriter<char, ChatHtmlFormat<char, Wavy>, StringEnd<char>> writer(
        end, ChatHtmlFormat<char, Wavy>());
    FadeColors(shape, colors, text, writer);
    return html;
}

TEST(FadeWriter, WritesTheUtf8OfTheChatHtmlOfAText)
{
    std::u16string longText;
    for (int k = 0; k < 600; ++k)  // runs of 256 characters, some of them ending inside a pair
        longText += k % 9 == 0 ? u"\U0001F3A8" : k % 4 == 0 ? u"\u6F22" : u"a";
    // The literal with the lone surrogate is cut in two because a hexadecimal escape takes in the
    // hex digits after it, and b is one.
    const Text texts[] = {
        u"",
        u"Hello, world",
        u"caf\u00E9 \u6F22\u5B57 \u20AC",  // one unit each, not ASCII
        u"x\U0001F600y",                   // a surrogate pair
        Text(u"a\xD800"
             u"b"),                       // a lone surrogate, no pair
        Text(u"\xDC00\U0001F600\xD800"),  // lone surrogates beside a pair
        longText,
    };
    const RgbColor colors[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {9, 99, 199}, {1, 2, 3}};
    for (const FadeShape& shape : {kTwoColorFade, kThreeColorFade, kFiveColorFade}) {
        // A shape takes the leading colorCount colours, so the table needs as many as the largest
        // shape.
        const std::span<const RgbColor> used(colors, shape.colorCount);
        for (const Text& text : texts) {
            EXPECT_EQ(Utf8ChatHtml<false>(shape, used, text),
                      TextToUtf8(FadeToChatHtml(shape, used, text, false)))
                << TextToUtf8(text);
            EXPECT_EQ(Utf8ChatHtml<true>(shape, used, text),
                      TextToUtf8(FadeToChatHtml(shape, used, text, true)))
                << TextToUtf8(text);
        }
    }
}

}  // namespace
}  // namespace velkor
