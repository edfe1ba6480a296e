/*
 * Converts colours between a packed number, three components and hex text. ColorToRgb works by
 * arithmetic, while ColorToHexComponents and InvertColor go through the text of ColorToHtmlHex and
 * cut it up with Left, Middle and Right. The two ways agree for 0..16777215 and can differ outside
 * it. MakeColor does the packing for component input and clamps it, and HtmlHexToColor reorders
 * the digit pairs before reading them as one number.
 */
#include "fade/color.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/letter_case.h"

namespace velkor {
namespace {

constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";

// The value of the hex digits at the start of text, up to the first character that is not one.
// Callers pass at most eight digits.
std::uint32_t LeadingHexValue(TextView text)
{
    std::uint32_t value = 0;
    for (const char16_t c : text) {
        const int digit = HexDigitOfEitherCase(c);
        // "1G" gives 1, and an empty text gives 0.
        if (digit < 0)
            break;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return value;
}

// The text functions of the hex readers take characters by 1-based position, clipped to the text.
TextView Left(TextView text, std::size_t count) { return text.substr(0, count); }
TextView Right(TextView text, std::size_t count)
{
    // Without the minimum, a count above the size would wrap around to a huge start.
    return text.substr(text.size() - std::min(count, text.size()));
}
TextView Middle(TextView text, std::size_t position, std::size_t count)
{
    // substr throws for a start beyond the end, so such a position gives an empty text. position
    // must be at least 1.
    return position > text.size() ? TextView() : text.substr(position - 1, count);
}

int ClampComponent(int component) { return std::clamp(component, 0, 255); }

std::int16_t RoundToInteger16(double value)
{
    // clamp would let NaN through, and converting NaN to an integer is undefined.
    if (std::isnan(value))
        return 0;
    const double rounded = std::nearbyint(value);  // the default mode rounds halves to even
    // Clamping comes before the cast for the same reason: 40000 becomes 32767, which MakeColor
    // then lowers to 255.
    return static_cast<std::int16_t>(std::clamp(rounded,
                                                double{std::numeric_limits<std::int16_t>::min()},
                                                double{std::numeric_limits<std::int16_t>::max()}));
}

}  // namespace

ColorValue MakeColor(int red, int green, int blue)
{
    // Clamping keeps a component from spilling into its neighbour: (300, -5, 1) gives 255 + 0 +
    // 65536 = 65791.
    return ClampComponent(red) + 256 * ClampComponent(green) + 65536 * ClampComponent(blue);
}

Text ColorToHtmlHex(std::int32_t value)
{
    char16_t digits[8];
    std::size_t count = 0;
    // Unsigned, so that the remainders of a negative value are valid digit indexes; -1 gives
    // "FFFFFFFF".
    std::uint32_t rest = static_cast<std::uint32_t>(value);
    do {
        // Digits fill the buffer from its end, lowest first. The loop runs at least once, so 0
        // still yields a digit; 255 yields "FF", padded to "0000FF".
        digits[7 - count++] = kHexDigits[rest % 16];
        rest /= 16;
    } while (rest != 0);
    Text hex(count < 6 ? 6 - count : 0, u'0');
    hex.append(digits + 8 - count, count);
    return hex;
}

RgbColor ColorToRgb(ColorValue value)
{
    const std::int64_t v = value;
    // For -1, blue is -1, and green and red are both 255.
    const std::int64_t blue = v >> 16;  // floor division, also for a negative value
    const std::int64_t green = (v - 65536 * blue) >> 8;
    const std::int64_t red = v - 65536 * blue - 256 * green;
    return {static_cast<std::int32_t>(red), static_cast<std::int32_t>(green),
            static_cast<std::int32_t>(blue)};
}

RgbColor ColorToHexComponents(ColorValue value)
{
    // 16777216 has the seven digits "1000000", so blue reads "10" = 16, where ColorToRgb gives
    // 256.
    const Text hex = ColorToHtmlHex(value);
    return {static_cast<std::int32_t>(LeadingHexValue(Right(hex, 2))),
            static_cast<std::int32_t>(LeadingHexValue(Middle(hex, 3, 2))),
            static_cast<std::int32_t>(LeadingHexValue(Left(hex, 2)))};
}

ColorValue ColorFromControls(const ValueControl& red, const ValueControl& green,
                             const ValueControl& blue)
{
    const std::int16_t r = RoundToInteger16(red.GetValue());
    const std::int16_t g = RoundToInteger16(green.GetValue());
    const std::int16_t b = RoundToInteger16(blue.GetValue());
    return MakeColor(r, g, b);
}

int HexDigitOfEitherCase(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

std::int16_t HexDigitValue(TextView text)
{
    if (text.size() != 1 || (text[0] >= u'a' && text[0] <= u'f'))
        return 0;  // lowercase digits count as no digit here
    return static_cast<std::int16_t>(std::max(HexDigitOfEitherCase(text[0]), 0));
}

float HexTextToNumber(TextView text)
{
    const TextView used = Right(text, 8);
    float sum = 0;
    float place = 1;
    for (std::size_t p = used.size(); p > 0; --p) {
        // HexDigitValue rejects lowercase, so the character is raised first. "1G2" gives 2 + 0 +
        // 256 = 258.
        const char16_t upper = UpperChar(used[p - 1]);
        // Single precision is exact up to six digits; "FFFFFFFF" sums to 4294967296.
        sum = sum + static_cast<float>(HexDigitValue(TextView(&upper, 1))) * place;
        place *= 16;
    }
    return sum;
}

ColorValue HtmlHexToColor(TextView text)
{
    const TextView used = !text.empty() && text[0] == u'#' ? Right(text, 6) : text;
    // The pairs are joined in reverse: "FF8000" becomes "000080FF", which is 33023, the same as
    // MakeColor(255, 128, 0).
    Text digits = u"00";
    digits.append(Right(used, 2)).append(Middle(used, 3, 2)).append(Left(used, 2));
    return static_cast<ColorValue>(LeadingHexValue(digits));
}

ColorValue InvertColor(ColorValue value)
{
    const RgbColor c = ColorToHexComponents(value);
    // Each component comes from at most two digits, so the differences stay in 0..255.
    return MakeColor(255 - c.Red, 255 - c.Green, 255 - c.Blue);
}

}  // namespace velkor
