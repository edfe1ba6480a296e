// The output formats of the command-line fader besides chat HTML, as Formats of the fade writers
// (fade/fade_writer.h) writing UTF-8: terminal colours, 24-bit or the nearest of the 256-colour
// table, so that a fade can be looked at in a terminal; forum BBCode; IRC colour codes; and the
// colour tags of game chats, MiniMessage's and the ampersand-hex form. They write the same colour
// numbers as the chat HTML of a fade, or the nearest colours of a palette to them. Colours are
// taken as bytes (red the third byte of the number), which they are for every fade of colours
// given as RRGGBB.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "cli/palette.h"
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

// The digits of a byte and ";" after them, with one store.
inline char* PutAnsiDecimal(char* out, std::uint32_t byte)
{
    std::memcpy(out, &kAnsiDecimals[byte].chars, 4);
    return out + kAnsiDecimals[byte].size;
}

// "ESC[38;2;R;G;Bm" before each character; each line ends with the reset "ESC[0m".
class AnsiFormat {
public:
    static constexpr std::size_t kMaxMarkup = 7 + 3 * 4;  // "ESC[38;2;", "255;" twice, "255m"

    template <typename Character>
    char* PutElement(char* out, FadeColorNumber number, const Character& character)
    {
        static constexpr Markup<char> kIntroducer("\x1b[38;2;");
        const auto bits = static_cast<std::uint32_t>(number);
        out = PutMarkup<7>(out, kIntroducer);
        out = PutAnsiDecimal(out, (bits >> 16) & 0xFF);
        out = PutAnsiDecimal(out, (bits >> 8) & 0xFF);
        out = PutAnsiDecimal(out, bits & 0xFF);
        out[-1] = 'm';
        return PutCharacter(out, character);
    }
};

// "[color=#RRGGBB]" + character + "[/color]" per character.
class BbcodeFormat {
public:
    static constexpr std::size_t kMaxMarkup = 8 + 6 + 1 + 8;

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

// The 240 colours of the 256-colour terminal table that terminals agree on, codes 16 to 255: the
// 6 x 6 x 6 cube and the 24 greys. Codes 0 to 15 are left out: terminals show them in colours of
// their own themes.
const Palette& TerminalPalette();
inline constexpr std::uint32_t kTerminalPaletteFirstCode = 16;
RememberedNearest& TerminalColors();  // this thread's

// "ESC[38;5;Nm" before each character, N the nearest code of TerminalPalette; each line ends with
// the reset "ESC[0m".
class Ansi256Format {
public:
    static constexpr std::size_t kMaxMarkup = 7 + 4;  // "ESC[38;5;", "255m"

    template <typename Character>
    char* PutElement(char* out, FadeColorNumber number, const Character& character)
    {
        static constexpr Markup<char> kIntroducer("\x1b[38;5;");
        const std::size_t nearest = colors_->Nearest(static_cast<std::uint32_t>(number));
        out = PutMarkup<7>(out, kIntroducer);
        out = PutAnsiDecimal(out, kTerminalPaletteFirstCode + static_cast<std::uint32_t>(nearest));
        out[-1] = 'm';
        return PutCharacter(out, character);
    }

private:
    RememberedNearest* colors_ = &TerminalColors();
};

// The 99 colours of IRC's extended palette, codes 0 to 98: the 16 of the classic clients, then 83
// more in the same order on every client that has them.
const Palette& IrcPalette();
RememberedNearest& IrcColors();  // this thread's

// The colour code Ctrl-C and the two digits of the nearest code of IrcPalette before each
// character: two digits always, so that a digit of the text is never read as part of the code.
class IrcFormat {
public:
    static constexpr std::size_t kMaxMarkup = 3;

    template <typename Character>
    char* PutElement(char* out, FadeColorNumber number, const Character& character)
    {
        const std::size_t code = colors_->Nearest(static_cast<std::uint32_t>(number));
        out[0] = '\x03';
        out[1] = static_cast<char>('0' + code / 10);
        out[2] = static_cast<char>('0' + code % 10);
        return PutCharacter(out + 3, character);
    }

private:
    RememberedNearest* colors_ = &IrcColors();
};

// "<#rrggbb>" before each character, as the MiniMessage text format takes it. A backslash of the
// text is written as two, so that it does not escape the tag after it.
class MiniMessageFormat {
public:
    static constexpr std::size_t kMaxMarkup = 2 + 6 + 1 + 1;

    template <typename Character>
    char* PutElement(char* out, FadeColorNumber number, const Character& character)
    {
        static constexpr Markup<char> kOpen("<#");
        out = PutMarkup<2>(out, kOpen);
        out = PutPackedHex<true>(out, static_cast<std::uint32_t>(number) & 0xFFFFFF, '>');
        char* end = PutCharacter(out, character);
        if (end == out + 1 && *out == '\\')
            *end++ = '\\';
        return end;
    }
};

// "&#RRGGBB" before each character, the ampersand-hex form of many game-chat servers.
class LegacyHexFormat {
public:
    static constexpr std::size_t kMaxMarkup = 2 + 6;

    template <typename Character>
    char* PutElement(char* out, FadeColorNumber number, const Character& character)
    {
        static constexpr Markup<char> kOpen("&#");
        out = PutMarkup<2>(out, kOpen);
        // The digits and a closing character, which the character then overwrites.
        out = PutPackedHex(out, static_cast<std::uint32_t>(number) & 0xFFFFFF, '\0') - 1;
        return PutCharacter(out, character);
    }
};

}  // namespace velkor
