// Colours in the three forms the fade engine and the windows use: one number in the window system's
// layout (ColorValue), a record of three components (RgbColor), and uppercase hexadecimal text.
// Chat HTML writes a colour red, green, blue (RRGGBB), while the hex text of a ColorValue runs
// blue, green, red; the fades therefore exchange red and blue before they write a colour tag. None
// of these operations reports an error: characters that are not hex digits count as 0 or end the
// number, as each operation says.
#pragma once

#include <cstdint>

#include "base/color_value.h"
#include "base/text.h"
#include "base/value_control.h"

namespace velkor {

struct RgbColor {
    std::int32_t Red = 0;
    std::int32_t Green = 0;
    std::int32_t Blue = 0;
    friend bool operator==(const RgbColor&, const RgbColor&) = default;
};

// A component above 255 counts as 255, one below 0 as 0.
ColorValue MakeColor(int red, int green, int blue);

// Uppercase hex digits of value, zero-filled on the left to six; seven or eight digits stay as they
// are, and a negative value gives the eight digits of its 32-bit two's complement.
Text ColorToHtmlHex(std::int32_t value);

// The three bytes of value, taken by floor division (so a value outside 0..16777215 still gives
// Red and Green in 0..255 and puts the rest in Blue).
RgbColor ColorToRgb(ColorValue value);

// The components the fades read from the hex text of a colour: red from its last two digits, green
// from its third and fourth, blue from its first two. Equal to ColorToRgb for 0..16777215.
RgbColor ColorToHexComponents(ColorValue value);

// MakeColor of the three controls' values, each rounded to a 16-bit integer with halves to even.
ColorValue ColorFromControls(const ValueControl& red, const ValueControl& green,
                             const ValueControl& blue);

// The value of a hex digit of either case, or -1 for any other character.
int HexDigitOfEitherCase(char16_t c);

// "0".."9" give 0..9 and "A".."F" give 10..15; anything else (lowercase letters, longer texts, the
// empty text) gives 0.
std::int16_t HexDigitValue(TextView text);

// The value of up to eight hex digits (the last eight of a longer text), either case, summed in
// single precision; a character that is not a hex digit counts as 0 and keeps its place.
float HexTextToNumber(TextView text);

// RRGGBB, with or without a leading "#" (then only the last six characters count), either case,
// as a ColorValue. Reading stops at the first character that is not a hex digit.
ColorValue HtmlHexToColor(TextView text);

// 255 minus each component; for 0..16777215 this is 16777215 - value.
ColorValue InvertColor(ColorValue value);

}  // namespace velkor
