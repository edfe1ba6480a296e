// The fade family: a line of text into chat HTML in which every character carries its own colour
// tag, the colours running from the first colour through each of the others to the last. A text
// of c colours is cut into c - 1 pieces, piece j running from colour j to colour j + 1:
//
//   FadeTwoColors    one piece, the whole text        double precision
//   FadeThreeColors  halves, the first L / 2 rounded   single precision
//                    half to even
//   FadeFourColors, FadeFiveColors, FadeTenColors
//                    characters dealt in turn          single precision
//
// The dealt fades let pending window events through once per round of dealing. Components are
// expected 0..255; a ByValue form reads its colours' components from their hex text (red from the
// last two digits, green the third and fourth, blue the first two). A surrogate pair is one
// character: it gets one tag and is never split. Texts of any length are faded whole.
#pragma once

#include <cstdint>

#include "base/text.h"
#include "fade/color.h"
#include "fade/fade_colors.h"

namespace velkor {

using Component = std::int16_t;

// The chat HTML of piece faded from start to end; the wavy counter is read and advanced in place.
// Character 1 is one step from start and the last character gets end exactly; the arithmetic is
// single precision.
Text FadeSegment(TextView piece, RgbColor start, RgbColor end, bool wavy, int& wavyCounter);

// The chat HTML of text faded as shape says over colors (shape.colorCount of them).
Text FadeToChatHtml(const FadeShape& shape, std::span<const RgbColor> colors, TextView text,
                    bool wavy);

// Receives chat HTML a run of characters at a time, in text order.
class ChatHtmlSink {
public:
    virtual void Append(TextView html) = 0;

protected:
    ~ChatHtmlSink() = default;
};

// FadeToChatHtml handed to sink a run at a time, for a caller that need not hold the whole text.
void FadeToChatHtml(const FadeShape& shape, std::span<const RgbColor> colors, TextView text,
                    bool wavy, ChatHtmlSink& sink);

Text FadeTwoColors(Component r1, Component g1, Component b1, Component r2, Component g2,
                   Component b2, TextView text, bool wavy);
Text FadeTwoColorsByValue(ColorValue color1, ColorValue color2, TextView text, bool wavy);

Text FadeThreeColors(Component r1, Component g1, Component b1, Component r2, Component g2,
                     Component b2, Component r3, Component g3, Component b3, TextView text,
                     bool wavy);
Text FadeThreeColorsByValue(ColorValue color1, ColorValue color2, ColorValue color3, TextView text,
                            bool wavy);

Text FadeFourColors(Component r1, Component g1, Component b1, Component r2, Component g2,
                    Component b2, Component r3, Component g3, Component b3, Component r4,
                    Component g4, Component b4, TextView text, bool wavy);
Text FadeFourColorsByValue(ColorValue color1, ColorValue color2, ColorValue color3,
                           ColorValue color4, TextView text, bool wavy);

Text FadeFiveColors(Component r1, Component g1, Component b1, Component r2, Component g2,
                    Component b2, Component r3, Component g3, Component b3, Component r4,
                    Component g4, Component b4, Component r5, Component g5, Component b5,
                    TextView text, bool wavy);
Text FadeFiveColorsByValue(ColorValue color1, ColorValue color2, ColorValue color3,
                           ColorValue color4, ColorValue color5, TextView text, bool wavy);

Text FadeTenColors(Component r1, Component g1, Component b1, Component r2, Component g2,
                   Component b2, Component r3, Component g3, Component b3, Component r4,
                   Component g4, Component b4, Component r5, Component g5, Component b5,
                   Component r6, Component g6, Component b6, Component r7, Component g7,
                   Component b7, Component r8, Component g8, Component b8, Component r9,
                   Component g9, Component b9, Component r10, Component g10, Component b10,
                   TextView text, bool wavy);
Text FadeTenColorsByValue(ColorValue color1, ColorValue color2, ColorValue color3,
                          ColorValue color4, ColorValue color5, ColorValue color6,
                          ColorValue color7, ColorValue color8, ColorValue color9,
                          ColorValue color10, TextView text, bool wavy);

}  // namespace velkor
