// The output formats of the command-line fader besides chat HTML, as Formats of the fade writers
// (fade/fade_writer.h) writing UTF-8: 24-bit terminal colours, so that a fade can be looked at in a
// terminal, and forum BBCode. They write the same colour numbers as the chat HTML of a fade.
// Colours are taken as bytes (red the third byte of the number), which they are for every fade of
// colours given as RRGGBB.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "fade/fade_writer.h"

namespace velkor {

// The digits of every byte followed by ";", packed for one store, and their count with it.
struct AnsiDecimal {
    std::uint32_t chars = 0;
    std::uint32_t size = 0;
};
inline constexpr auto kAnsiDecimals = [] {
    std::array<AnsiDecimal, 256> decimals{};
    for (std::uint32_t b = 0; b < 256; ++b) {
        char text[4] = {};
        std::uint32_t size = 0;
        if (b >= 100)
            text[size++] = static_cast<char>('0' + b / 100);
        if (b >= 10)
            text[size++] = static_cast<char>('0' + b / 10 % 10);
        text[size++] = static_cast<char>('0' + b % 10);
        text[size++] = ';';
        for (std::uint32_t k = 0; k < size; ++k)
            decimals[b].chars |= static_cast<std::uint32_t>(static_cast<unsigned char>(text[k]))
                                 << (8 * k);
        decimals[b].size = size;
    }
    return decimals;
}();

// "ESC[38;2;R;G;Bm" before each character; each line ends with the reset "ESC[0m".
class AnsiFormat {
public:
    static constexpr std::size_t kMaxMarkup = 7 + 3 * 4;  // "ESC[38;2;", "255;" twice, "255m"
    static constexpr std::string_view kLineEnd = "\x1b[0m\n";

    template <typename Character>
    char* PutElement(char* out, FadeColorNumber number, const Character& character)
    {
        static constexpr Markup<char> kIntroducer("\x1b[38;2;");
        const auto bits = static_cast<std::uint32_t>(number);
        out = PutMarkup<7>(out, kIntroducer);
        out = PutDecimal(out, (bits >> 16) & 0xFF);
        out = PutDecimal(out, (bits >> 8) & 0xFF);
        out = PutDecimal(out, bits & 0xFF);
        out[-1] = 'm';
        return PutCharacter(out, character);
    }

private:
    static char* PutDecimal(char* out, std::uint32_t byte)
    {
        std::memcpy(out, &kAnsiDecimals[byte].chars, 4);
        return out + kAnsiDecimals[byte].size;
    }
};

// "[color=#RRGGBB]" + character + "[/color]" per character.
class BbcodeFormat {
public:
    static constexpr std::size_t kMaxMarkup = 8 + 6 + 1 + 8;
    static constexpr std::string_view kLineEnd = "\n";

    template <typename Character>
    char* PutElement(char* out, FadeColorNumber number, const Character& character)
    {
        static constexpr Markup<char> kOpen("[color=#");
        static constexpr Markup<char> kClose("[/color]");
        out = PutMarkup<8>(out, kOpen);
        out = PutPackedHex(out, static_cast<std::uint32_t>(number) & 0xFFFFFF, ']');
        out = PutCharacter(out, character);
        return PutMarkup<8>(out, kClose);
    }
};

}  // namespace velkor
