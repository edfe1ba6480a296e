/*
 * Joins the colour arithmetic to the chat HTML format. The forms named by a number of colours pack
 * those colours into an array and pass it with a shape to FadeToChatHtml, while FadeSegment
 * colours one piece without a shape. Both wrap the fade in a lambda for WriteChatHtml, which
 * builds a FadeWriter and lets the fade push its runs into it. The wavy counter goes in with the
 * format and is read back after the last run, so FadeSegment's caller can carry it from piece to
 * piece.
 */
#include "fade/fades.h"

#include <array>
#include <initializer_list>

#include "fade/chat_html.h"

namespace velkor {
namespace {

// Writes the chat HTML of fade into out, the wavy counter running on from and into wavyCounter.
template <bool Wavy, typename Out, typename Fade>
void WriteChatHtml(Out& out, int& wavyCounter, const Fade& fade)
{
    FadeWriter<char16_t, ChatHtmlFormat<char16_t, Wavy>, Out> writer(
        out, ChatHtmlFormat<char16_t, Wavy>(wavyCounter));
    fade(writer);
    // The writer formats with its own copy of the format, so the advanced counter is read from
    // there, once fade has returned.
    wavyCounter = writer.OutputFormat().WavyCounter();
}

// Turns the run-time flag into a template argument once per fade, so the loop over the characters
// need not test it.
template <typename Out, typename Fade>
void WriteChatHtml(Out& out, bool wavy, int& wavyCounter, const Fade& fade)
{
    if (wavy)
        WriteChatHtml<true>(out, wavyCounter, fade);
    else
        WriteChatHtml<false>(out, wavyCounter, fade);
}

// The chat HTML that fade writes for text. The output's memory is reserved once, enough for any
// fade whose colours have their components in 0..255.
template <typename Fade>
Text ChatHtml(TextView text, bool wavy, int& wavyCounter, const Fade& fade)
{
    Text html;
    // Reserving leaves html empty for the appends; output beyond the estimate makes the string
    // grow, at the cost of a reallocation.
    html.reserve(UsualChatHtmlSize(text.size(), wavy));
    StringEnd<char16_t> end{html};
    WriteChatHtml(end, wavy, wavyCounter, fade);
    return html;
}

// A ChatHtmlSink as the writers' output.
struct SinkOutput {
    // The view points into the writer's run buffer, which the next run overwrites, so a sink must
    // use or copy the units before it returns.
    void Append(const char16_t* units, std::size_t size) { sink.Append({units, size}); }
    ChatHtmlSink& sink;
};

// The colours of a fade given as components, three to a colour, red first.
template <std::size_t Colors>
std::array<RgbColor, Colors> FromComponents(std::initializer_list<Component> components)
{
    std::array<RgbColor, Colors> colors{};
    // The loop goes by the array's size, so the list must hold 3 * Colors components: for two
    // colours c starts at 0, then at 3.
    const Component* c = components.begin();
    for (RgbColor& color : colors) {
        color = {c[0], c[1], c[2]};
        c += 3;
    }
    return colors;
}

template <std::size_t Colors>
std::array<RgbColor, Colors> FromValues(std::initializer_list<ColorValue> values)
{
    std::array<RgbColor, Colors> colors{};
    const ColorValue* v = values.begin();
    for (RgbColor& color : colors)
        color = ColorToHexComponents(*v++);
    return colors;
}

}  // namespace

// Black to white over two characters has a step of 127.5: the first gets 128 (the half goes to
// even), the second 255. An empty piece gives an empty Text.
Text FadeSegment(TextView piece, RgbColor start, RgbColor end, bool wavy, int& wavyCounter)
{
    return ChatHtml(piece, wavy, wavyCounter,
                    [&](FadeColorSink& sink) { FadeSegmentColors(piece, start, end, sink); });
}

Text FadeToChatHtml(const FadeShape& shape, std::span<const RgbColor> colors, TextView text,
                    bool wavy)
{
    int wavyCounter = 0;
    return ChatHtml(text, wavy, wavyCounter,
                    [&](FadeColorSink& sink) { FadeColors(shape, colors, text, sink); });
}

// An empty text appends nothing. With a dealt cut the window events run before the first Append,
// so text and colors, which are only views, must stay valid through them.
void FadeToChatHtml(const FadeShape& shape, std::span<const RgbColor> colors, TextView text,
                    bool wavy, ChatHtmlSink& sink)
{
    int wavyCounter = 0;
    SinkOutput out{sink};
    WriteChatHtml(out, wavy, wavyCounter,
                  [&](FadeColorSink& runs) { FadeColors(shape, colors, text, runs); });
}

// Black to white over four characters has a step of 63.75 and gives 64, 128, 191 and 255.
Text FadeTwoColors(Component r1, Component g1, Component b1, Component r2, Component g2,
                   Component b2, TextView text, bool wavy)
{
    return FadeToChatHtml(kTwoColorFade, FromComponents<2>({r1, g1, b1, r2, g2, b2}), text, wavy);
}

Text FadeTwoColorsByValue(ColorValue color1, ColorValue color2, TextView text, bool wavy)
{
    return FadeToChatHtml(kTwoColorFade, FromValues<2>({color1, color2}), text, wavy);
}

// Seven characters are cut 4 and 3, five are cut 2 and 3; the last character of the first half
// gets the second colour exactly.
Text FadeThreeColors(Component r1, Component g1, Component b1, Component r2, Component g2,
                     Component b2, Component r3, Component g3, Component b3, TextView text,
                     bool wavy)
{
    return FadeToChatHtml(kThreeColorFade, FromComponents<3>({r1, g1, b1, r2, g2, b2, r3, g3, b3}),
                          text, wavy);
}

Text FadeThreeColorsByValue(ColorValue color1, ColorValue color2, ColorValue color3, TextView text,
                            bool wavy)
{
    return FadeToChatHtml(kThreeColorFade, FromValues<3>({color1, color2, color3}), text, wavy);
}

// Dealing settles only the lengths, and each piece stays a continuous stretch: eight characters
// over three pieces make 3, 3 and 2.
Text FadeFourColors(Component r1, Component g1, Component b1, Component r2, Component g2,
                    Component b2, Component r3, Component g3, Component b3, Component r4,
                    Component g4, Component b4, TextView text, bool wavy)
{
    return FadeToChatHtml(kFourColorFade,
                          FromComponents<4>({r1, g1, b1, r2, g2, b2, r3, g3, b3, r4, g4, b4}), text,
                          wavy);
}

Text FadeFourColorsByValue(ColorValue color1, ColorValue color2, ColorValue color3,
                           ColorValue color4, TextView text, bool wavy)
{
    return FadeToChatHtml(kFourColorFade, FromValues<4>({color1, color2, color3, color4}), text,
                          wavy);
}

// A text shorter than the four pieces leaves the later ones empty: two characters get the second
// and third colours, and the last two never appear.
Text FadeFiveColors(Component r1, Component g1, Component b1, Component r2, Component g2,
                    Component b2, Component r3, Component g3, Component b3, Component r4,
                    Component g4, Component b4, Component r5, Component g5, Component b5,
                    TextView text, bool wavy)
{
    return FadeToChatHtml(
        kFiveColorFade,
        FromComponents<5>({r1, g1, b1, r2, g2, b2, r3, g3, b3, r4, g4, b4, r5, g5, b5}), text,
        wavy);
}

Text FadeFiveColorsByValue(ColorValue color1, ColorValue color2, ColorValue color3,
                           ColorValue color4, ColorValue color5, TextView text, bool wavy)
{
    return FadeToChatHtml(kFiveColorFade, FromValues<5>({color1, color2, color3, color4, color5}),
                          text, wavy);
}

Text FadeTenColors(Component r1, Component g1, Component b1, Component r2, Component g2,
                   Component b2, Component r3, Component g3, Component b3, Component r4,
                   Component g4, Component b4, Component r5, Component g5, Component b5,
                   Component r6, Component g6, Component b6, Component r7, Component g7,
                   Component b7, Component r8, Component g8, Component b8, Component r9,
                   Component g9, Component b9, Component r10, Component g10, Component b10,
                   TextView text, bool wavy)
{
    return FadeToChatHtml(
        kTenColorFade,
        FromComponents<10>({r1, g1, b1, r2, g2, b2, r3, g3, b3, r4, g4, b4, r5,  g5,  b5,
                            r6, g6, b6, r7, g7, b7, r8, g8, b8, r9, g9, b9, r10, g10, b10}),
        text, wavy);
}

// Twenty characters over the nine pieces make two of 3 and seven of 2, after three rounds of
// window events.
Text FadeTenColorsByValue(ColorValue color1, ColorValue color2, ColorValue color3,
                          ColorValue color4, ColorValue color5, ColorValue color6,
                          ColorValue color7, ColorValue color8, ColorValue color9,
                          ColorValue color10, TextView text, bool wavy)
{
    return FadeToChatHtml(kTenColorFade,
                          FromValues<10>({color1, color2, color3, color4, color5, color6, color7,
                                          color8, color9, color10}),
                          text, wavy);
}

}  // namespace velkor
