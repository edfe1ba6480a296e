#include "cli/palette.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "cli/fade_formats.h"

namespace velkor {
namespace {

// The nearest colour found the plain way: every colour weighed, the first among equals kept.
std::size_t NearestByHand(const std::vector<std::uint32_t>& colors, std::uint32_t rgb)
{
    auto component = [](std::uint32_t color, int shift) {
        return static_cast<int>(color >> shift & 0xFF);
    };
    std::size_t nearest = 0;
    int best = -1;
    for (std::size_t k = 0; k < colors.size(); ++k) {
        int distance = 0;
        for (const int shift : {16, 8, 0}) {
            const int d = component(rgb, shift) - component(colors[k], shift);
            distance += d * d;
        }
        if (best < 0 || distance < best) {
            best = distance;
            nearest = k;
        }
    }
    return nearest;
}

// Colours on a grid of steps of 5 (0, 5, ... 255), which crosses every cell of the palette's grid
// and its edges, and the edges 15/16, 127/128, 239/240 themselves.
std::vector<std::uint32_t> SampleColors()
{
    std::vector<int> levels;
    for (int v = 0; v <= 255; v += 5)
        levels.push_back(v);
    for (const int v : {15, 16, 127, 128, 239, 240, 254})
        levels.push_back(v);
    std::vector<std::uint32_t> samples;
    for (const int red : levels)
        for (const int green : levels)
            for (const int blue : levels)
                samples.push_back(static_cast<std::uint32_t>(red << 16 | green << 8 | blue));
    return samples;
}

// The sample colours and the colours halfway between every two colours of a palette, each as near
// to both where the halves are whole: ties, which go to the first of the two or to a third.
std::vector<std::uint32_t> SampleColorsAndTies(const std::vector<std::uint32_t>& colors)
{
    std::vector<std::uint32_t> samples = SampleColors();
    for (std::size_t i = 0; i < colors.size(); ++i)
        for (std::size_t j = i + 1; j < colors.size(); ++j) {
            std::uint32_t halfway = 0;
            for (const int shift : {16, 8, 0})
                halfway |= ((colors[i] >> shift & 0xFF) + (colors[j] >> shift & 0xFF)) / 2 << shift;
            samples.push_back(halfway);
        }
    return samples;
}

TEST(Palette, FindsTheNearestColourAsWeighingEveryColourDoes)
{
    const std::vector<std::vector<std::uint32_t>> palettes = {
        {0x000000, 0xFFFFFF},
        {0x808080},
        // Clustered and repeated colours, the first of a repeated one being the nearest.
        {0x101010, 0x0F0F0F, 0x111111, 0x101010, 0xF0F0F0, 0x00FF00, 0x00FF00, 0x7F8081},
    };
    for (const std::vector<std::uint32_t>& colors : palettes) {
        Palette palette(colors);
        for (const std::uint32_t rgb : SampleColorsAndTies(colors))
            ASSERT_EQ(palette.Nearest(rgb), NearestByHand(colors, rgb)) << std::hex << rgb;
    }
}

TEST(Palette, TheTerminalPaletteIsTheColourCubeAndTheGreys)
{
    // Codes 16 + 36 r + 6 g + b on the levels below, then 232 + i, grey 8 + 10 i.
    std::vector<std::uint32_t> colors;
    const std::uint32_t levels[] = {0x00, 0x5F, 0x87, 0xAF, 0xD7, 0xFF};
    for (const std::uint32_t red : levels)
        for (const std::uint32_t green : levels)
            for (const std::uint32_t blue : levels)
                colors.push_back(red << 16 | green << 8 | blue);
    for (std::uint32_t grey = 8; grey <= 238; grey += 10)
        colors.push_back(grey * 0x010101);
    EXPECT_EQ(TerminalPalette().Colors(), colors);
}

TEST(Palette, TheFormatsPalettesFindTheNearestColourAsWeighingEveryColourDoes)
{
    for (Palette* palette : {&TerminalPalette(), &IrcPalette(), &Irc16Palette()}) {
        const std::vector<std::uint32_t> colors = palette->Colors();
        for (std::size_t k = 0; k < colors.size(); ++k)
            EXPECT_EQ(palette->Nearest(colors[k]), NearestByHand(colors, colors[k]))
                << std::hex << colors[k];
        for (const std::uint32_t rgb : SampleColorsAndTies(colors))
            ASSERT_EQ(palette->Nearest(rgb), NearestByHand(colors, rgb))
                << colors.size() << " colours, " << std::hex << rgb;
    }
}

TEST(Palette, IrcColoursGiveTheirCodesTheClassicOnesFirst)
{
    Palette& palette = IrcPalette();
    const struct {
        std::uint32_t rgb;
        std::size_t code;
    } cases[] = {
        {0xFFFFFF, 0},  {0x000000, 1},  {0xFF0000, 4},  // the same as 98, 88 and 52
        {0x00FF00, 56}, {0x00FC00, 9},  {0x470000, 16}, {0xFF94D3, 87},
        {0x131313, 89}, {0xE2E2E2, 97}, {0x090909, 1},  {0x0A0A0A, 89},
    };
    for (const auto& c : cases)
        EXPECT_EQ(palette.Nearest(c.rgb), c.code) << std::hex << c.rgb;
}

TEST(Palette, RememberedColoursAreThoseThePaletteGives)
{
    // Every sample twice, the second time from memory, the places of the memory shared by many
    // colours; white and black first, which an empty memory must not claim to know.
    Palette palette(std::vector<std::uint32_t>{0x123456, 0xFFFFFE, 0x000001, 0x808080});
    RememberedNearest remembered(palette);
    std::vector<std::uint32_t> samples = {0xFFFFFF, 0x000000};
    for (const std::uint32_t rgb : SampleColors())
        samples.push_back(rgb);
    for (int pass = 0; pass < 2; ++pass)
        for (const std::uint32_t rgb : samples)
            ASSERT_EQ(remembered.Nearest(rgb), palette.Nearest(rgb)) << std::hex << rgb;
}

}  // namespace
}  // namespace velkor
