#include "cli/fade_formats.h"

#include <array>

namespace velkor {
namespace {

// Codes 16 + 36 r + 6 g + b (r, g, b of 0..5) of the cube on these levels, then 232 + i of grey
// 8 + 10 i.
constexpr std::array<std::uint32_t, 240> kTerminalColors = [] {
    constexpr std::uint32_t kLevels[] = {0x00, 0x5F, 0x87, 0xAF, 0xD7, 0xFF};
    std::array<std::uint32_t, 240> colors{};
    std::size_t k = 0;
    for (const std::uint32_t red : kLevels)
        for (const std::uint32_t green : kLevels)
            for (const std::uint32_t blue : kLevels)
                colors[k++] = red << 16 | green << 8 | blue;
    for (std::uint32_t grey = 8; grey <= 238; grey += 10)
        colors[k++] = grey * 0x010101;
    return colors;
}();

constexpr std::uint32_t kIrcColors[99] = {
    // 0 to 15: white, black, blue, green, red, brown, purple, orange, yellow, light green, cyan,
    // light cyan, light blue, pink, grey, light grey.
    0xFFFFFF, 0x000000, 0x00007F, 0x009300, 0xFF0000, 0x7F0000, 0x9C009C, 0xFC7F00, 0xFFFF00,
    0x00FC00, 0x009393, 0x00FFFF, 0x0000FC, 0xFF00FF, 0x7F7F7F, 0xD2D2D2,
    // 16 to 87: six rows of twelve hues, darkest first.
    0x470000, 0x472100, 0x474700, 0x324700, 0x004700, 0x00472C, 0x004747, 0x002747, 0x000047,
    0x2E0047, 0x470047, 0x47002A, 0x740000, 0x743A00, 0x747400, 0x517400, 0x007400, 0x007449,
    0x007474, 0x004074, 0x000074, 0x4B0074, 0x740074, 0x740045, 0xB50000, 0xB56300, 0xB5B500,
    0x7DB500, 0x00B500, 0x00B571, 0x00B5B5, 0x0063B5, 0x0000B5, 0x7500B5, 0xB500B5, 0xB5006B,
    0xFF0000, 0xFF8C00, 0xFFFF00, 0xB2FF00, 0x00FF00, 0x00FFA0, 0x00FFFF, 0x008CFF, 0x0000FF,
    0xA500FF, 0xFF00FF, 0xFF0098, 0xFF5959, 0xFFB459, 0xFFFF71, 0xCFFF60, 0x6FFF6F, 0x65FFC9,
    0x6DFFFF, 0x59B4FF, 0x5959FF, 0xC459FF, 0xFF66FF, 0xFF59BC, 0xFF9C9C, 0xFFD39C, 0xFFFF9C,
    0xE2FF9C, 0x9CFF9C, 0x9CFFDB, 0x9CFFFF, 0x9CD3FF, 0x9C9CFF, 0xDC9CFF, 0xFF9CFF, 0xFF94D3,
    // 88 to 98: greys, black to white.
    0x000000, 0x131313, 0x282828, 0x363636, 0x4D4D4D, 0x656565, 0x818181, 0x9F9F9F, 0xBCBCBC,
    0xE2E2E2, 0xFFFFFF};

}  // namespace

Palette& TerminalPalette()
{
    thread_local Palette palette(kTerminalColors);
    return palette;
}

Palette& IrcPalette()
{
    thread_local Palette palette(kIrcColors);
    return palette;
}

Palette& Irc16Palette()
{
    thread_local Palette palette(std::span<const std::uint32_t>(kIrcColors, 16));
    return palette;
}

RememberedNearest& TerminalColors()
{
    thread_local RememberedNearest colors(TerminalPalette());
    return colors;
}

RememberedNearest& IrcColors()
{
    thread_local RememberedNearest colors(IrcPalette());
    return colors;
}

RememberedNearest& Irc16Colors()
{
    thread_local RememberedNearest colors(Irc16Palette());
    return colors;
}

}  // namespace velkor
