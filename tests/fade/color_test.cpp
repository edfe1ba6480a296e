/*
 * Checks, against tables of literal values, how a colour number with red in its low byte is built,
 * split into components, written as hex, read back and inverted. Many rows lie outside the 24-bit
 * range or hold malformed text, because each function treats those in its own way: some clamp,
 * some carry the excess along, some read a bad digit as zero.
 */
#include "fade/color.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

TEST(Color, MakeColorPacksRedLowAndClampsComponents)
{
    struct Case {
        int red, green, blue;
        ColorValue expected;
    };
    // Each component is clamped before packing: {0, 256, 1000} becomes 0, 255, 255, which is 65280
    // + 16711680 = 16776960.
    const Case cases[] = {
        {0, 0, 0, 0},         {255, 0, 0, 255}, {0, 255, 0, 65280},       {0, 0, 255, 16711680},
        {255, 128, 0, 33023}, {300, 0, 0, 255}, {0, 256, 1000, 16776960}, {-1, -200, 5, 327680},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeColor(c.red, c.green, c.blue), c.expected)
            << c.red << "," << c.green << "," << c.blue;
}

TEST(Color, ColorToHtmlHexPadsToSixAndNeverCuts)
{
    struct Case {
        std::int32_t value;
        Text expected;
    };
    // The digits are those of the number itself, without a swap of red and blue, so red, 255,
    // gives "0000FF". Negative values appear in two's complement.
    const Case cases[] = {
        {0, u"000000"},           {255, u"0000FF"},          {16711680, u"FF0000"},
        {0xABCDE, u"0ABCDE"},     {0x1F, u"00001F"},         {16777215, u"FFFFFF"},
        {16777216, u"1000000"},   {0x7FFFFFFF, u"7FFFFFFF"}, {-1, u"FFFFFFFF"},
        {-16777216, u"FF000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorToHtmlHex(c.value), c.expected) << c.value;
}

TEST(Color, ColorToRgbTakesTheBytesByFloorDivision)
{
    EXPECT_EQ(ColorToRgb(MakeColor(255, 128, 7)), (RgbColor{255, 128, 7}));
    EXPECT_EQ(ColorToRgb(16777215), (RgbColor{255, 255, 255}));
    // Blue takes all that is left above the low two bytes, with no clamp: 258 is 1 * 256 + 2, and
    // 16777216 / 65536 is 256. For -1, floor division leaves -1.
    EXPECT_EQ(ColorToRgb(16777216 + 258), (RgbColor{2, 1, 256}));
    EXPECT_EQ(ColorToRgb(-1), (RgbColor{255, 255, -1}));
}

TEST(Color, HexComponentsReadTheDigitsOfTheHexText)
{
    // The number is 0x563412, so red comes from the last pair, hex 12 or 18, and blue from the
    // first, hex 56 or 86.
    EXPECT_EQ(ColorToHexComponents(MakeColor(18, 52, 86)), (RgbColor{18, 52, 86}));
    // "1000000": red "00", green "00", blue "10".
    EXPECT_EQ(ColorToHexComponents(16777216), (RgbColor{0, 0, 16}));
    // "FFFFFFFF": every pair is FF.
    EXPECT_EQ(ColorToHexComponents(-1), (RgbColor{255, 255, 255}));
}

TEST(Color, ColorFromControlsRoundsHalvesToEven)
{
    const MemoryValueControl red(2.5), green(3.5), blue(254.5);
    EXPECT_EQ(ColorFromControls(red, green, blue), MakeColor(2, 4, 254));
    const MemoryValueControl half(0.5), over(1e9), under(-7.6);
    EXPECT_EQ(ColorFromControls(half, over, under), MakeColor(0, 255, 0));
}

TEST(Color, HexDigitValueComparesTheWholeText)
{
    struct Case {
        Text text;
        std::int16_t expected;
    };
    // Just one uppercase digit counts; lowercase, longer and empty texts give 0.
    const Case cases[] = {{u"0", 0}, {u"9", 9}, {u"A", 10}, {u"F", 15}, {u"a", 0},
                          {u"G", 0}, {u"", 0},  {u"1F", 0}, {u" ", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(HexDigitValue(c.text), c.expected);
}

TEST(Color, HexTextToNumberSumsInSinglePrecision)
{
    struct Case {
        Text text;
        float expected;
    };
    // In "1G" the G counts as zero but keeps its place, giving 16. Of "123456789" the last eight
    // digits count: 0x23456789 is 591751049, and the nearest float is 591751040.
    const Case cases[] = {
        {u"ff", 255.0f},
        {u"1G", 16.0f},
        {u"", 0.0f},
        {u"123456789", 591751040.0f},
        {u"FFFFFFFF", 4294967296.0f},
        {u"00FF00", 65280.0f},
        {u"ABCDEF", 11259375.0f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HexTextToNumber(c.text), c.expected);
    // 16777217 has no single-precision form: the running sum rounds it to even.
    EXPECT_EQ(HexTextToNumber(u"1000001"), 16777216.0f);
}

TEST(Color, HtmlHexToColorSwapsRedAndBlue)
{
    struct Case {
        Text text;
        ColorValue expected;
    };
    const Case cases[] = {
        // "12345G" spells "005G3412": reading stops at G. "#00FF0" keeps its "#" among its last
        // six characters, so it spells "00F00F#0".
        {u"#FF0000", 255},
        {u"00FF00", 65280},
        {u"0000ff", 16711680},
        {u"#123456", 0x563412},
        {u"##123456", 0x563412},
        {u"12345G", 0x5},
        {u"", 0},
        {u"#00FF0", 0xF00F},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HtmlHexToColor(c.text), c.expected) << std::string(c.text.begin(), c.text.end());
}

TEST(Color, InvertColor)
{
    EXPECT_EQ(InvertColor(0), 16777215);
    EXPECT_EQ(InvertColor(16777215), 0);
    EXPECT_EQ(InvertColor(MakeColor(255, 128, 0)), MakeColor(0, 127, 255));
    EXPECT_EQ(InvertColor(MakeColor(255, 128, 0)), 16744192);
    // Taking each byte from 255 never borrows, so the result equals 16777215 - v. The step is odd,
    // so the samples run through all values of the low byte.
    for (ColorValue v = 0; v < 16777216; v += 9973)
        ASSERT_EQ(InvertColor(v), 16777215 - v);
}

}  // namespace
}  // namespace velkor
