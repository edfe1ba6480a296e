// The hex and colour readers against plain versions of their rules, and the colour conversions
// against each other. The first four bytes are a 32-bit number (high byte first), the next three
// the components of MakeColor, then two control values of eight bytes each; the rest is a text.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "base/letter_case.h"
#include "base/value_control.h"
#include "fade/color.h"
#include "fuzz/fuzz_input.h"

namespace velkor::fuzz {
namespace {

constexpr std::int32_t kWhite = 0xFFFFFF;

int Digit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

// The last eight characters, from the right, uppercased, each digit times its place, the sum
// rounded to single precision after every addition.
float HexNumber(TextView text)
{
    if (text.size() > 8)
        text = text.substr(text.size() - 8);
    float sum = 0;
    for (std::size_t p = text.size(); p > 0; --p) {
        const char16_t c = UpperChar(text[p - 1]);
        const int digit = c >= u'a' && c <= u'f' ? 0 : std::max(Digit(c), 0);
        sum = sum + static_cast<float>(digit * std::pow(16.0, text.size() - p));
    }
    return sum;
}

// "00" + BB + GG + RR read as hex up to the first character that is no digit.
ColorValue HtmlColor(TextView text)
{
    if (!text.empty() && text[0] == u'#' && text.size() > 6)
        text = text.substr(text.size() - 6);
    const auto piece = [&](std::size_t from, std::size_t count) {
        return from < text.size() ? Text(text.substr(from, count)) : Text();
    };
    const Text digits = u"00" +
                        (text.size() >= 2 ? Text(text.substr(text.size() - 2)) : Text(text)) +
                        piece(2, 2) + piece(0, 2);
    std::uint32_t value = 0;
    for (const char16_t c : digits) {
        if (Digit(c) < 0)
            break;
        value = value * 16 + static_cast<std::uint32_t>(Digit(c));
    }
    return static_cast<ColorValue>(value);
}

std::uint32_t HexTextValue(TextView hex)
{
    std::uint32_t value = 0;
    for (const char16_t c : hex) {
        FUZZ_CHECK(Digit(c) >= 0 && !(c >= u'a' && c <= u'f'));
        value = value * 16 + static_cast<std::uint32_t>(Digit(c));
    }
    return value;
}

void CheckNumber(std::int32_t value)
{
    const Text hex = ColorToHtmlHex(value);
    FUZZ_CHECK(hex.size() >= 6 && hex.size() <= 8);
    FUZZ_CHECK(hex.size() == 6 || hex[0] != u'0');
    FUZZ_CHECK(HexTextValue(hex) == static_cast<std::uint32_t>(value));

    const RgbColor rgb = ColorToRgb(value);
    FUZZ_CHECK(rgb.Red >= 0 && rgb.Red <= 255 && rgb.Green >= 0 && rgb.Green <= 255);
    FUZZ_CHECK(rgb.Red + 256 * std::int64_t{rgb.Green} + 65536 * std::int64_t{rgb.Blue} == value);

    const ColorValue color = value & kWhite;
    const RgbColor bytes = ColorToRgb(color);
    FUZZ_CHECK(ColorToHexComponents(color) == bytes);
    FUZZ_CHECK(InvertColor(color) == kWhite - color);
    FUZZ_CHECK(MakeColor(bytes.Red, bytes.Green, bytes.Blue) == color);
    // The colour tag of a fade and back: RRGGBB from the number with red and blue exchanged.
    const Text tag = ColorToHtmlHex(65536 * bytes.Red + 256 * bytes.Green + bytes.Blue);
    FUZZ_CHECK(HtmlHexToColor(tag) == color);
    FUZZ_CHECK(HtmlHexToColor(u"#" + tag) == color);
    FUZZ_CHECK(HtmlHexToColor(LowerCase(tag)) == color);
}

int Clamped(int component) { return std::clamp(component, 0, 255); }

bool Fits16Bits(double value) { return std::abs(value) <= 32767; }

}  // namespace
}  // namespace velkor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace velkor;
    using namespace velkor::fuzz;
    constexpr std::size_t kNumbers = 4 + 3 + 2 * sizeof(double);
    if (size < kNumbers)
        return 0;
    const std::int32_t value = static_cast<std::int32_t>(
        std::uint32_t{data[0]} << 24 | std::uint32_t{data[1]} << 16 | data[2] << 8 | data[3]);
    CheckNumber(value);

    const int red = static_cast<std::int8_t>(data[4]) * 3;
    const int green = static_cast<std::int8_t>(data[5]) * 3;
    const int blue = static_cast<std::int8_t>(data[6]) * 3;
    FUZZ_CHECK(MakeColor(red, green, blue) ==
               Clamped(red) + 256 * Clamped(green) + 65536 * Clamped(blue));

    double values[2];
    std::memcpy(values, data + 7, sizeof values);
    MemoryValueControl first, second;
    first.SetValue(values[0]);
    second.SetValue(values[1]);
    const ColorValue fromControls = ColorFromControls(first, second, first);
    FUZZ_CHECK(fromControls >= 0 && fromControls <= kWhite);
    if (Fits16Bits(values[0]) && Fits16Bits(values[1])) {
        // std::nearbyint rounds halves to even in the default rounding mode.
        const auto r = static_cast<int>(std::nearbyint(values[0]));
        const auto g = static_cast<int>(std::nearbyint(values[1]));
        FUZZ_CHECK(fromControls == Clamped(r) + 256 * Clamped(g) + 65536 * Clamped(r));
    }

    const Text text = FuzzText(AsBytes(data + kNumbers, size - kNumbers));
    for (const char16_t c : text)
        FUZZ_CHECK(HexDigitOfEitherCase(c) == Digit(c));
    const bool upperDigit = text.size() == 1 && Digit(text[0]) >= 0 && text[0] < u'a';
    FUZZ_CHECK(HexDigitValue(text) == (upperDigit ? Digit(text[0]) : 0));
    const float number = HexTextToNumber(text);
    const float expected = HexNumber(text);
    FUZZ_CHECK(number == expected);
    FUZZ_CHECK(HtmlHexToColor(text) == HtmlColor(text));
    return 0;
}
