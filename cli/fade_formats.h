// The output formats of the command-line fader besides chat HTML, as Formats of the fade writers
// (fade/fade_writer.h) writing UTF-8: terminal colours, 24-bit or the nearest of the 256-colour
// table, so that a fade can be looked at in a terminal; forum BBCode; IRC colour codes; and the
// colour tags of game chats, MiniMessage's and the ampersand-hex form. They write the same colour
// numbers as the chat HTML of a fade, or the nearest colours of a palette to them. Colours are
// taken as bytes (red the third byte of the number), which they are for every fade of colours
// given as RRGGBB.
//
// Besides its elements, every format gives their parts, which CompactFormat writes apart:
//   Code CodeOf(FadeColorNumber number);       // what the code shows: the colour, or its code
//   char* PutCode(char* out, Code code);       // the code alone
//   template <typename Character>
//   char* PutText(char* out, const Character& character);  // the character, escaped as needed
// and, where a code ends with a markup of its own, static constexpr Markup<char> kClose.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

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

// An element of a format made of its parts: the code, the character, and the close of the code
// where the format has one.
template <typename Format, typename Character>
char* PutCodedElement(Format& format, char* out, FadeColorNumber number, const Character& character)
{
    out = format.PutText(format.PutCode(out, format.CodeOf(number)), character);
    if constexpr (requires { Format::kClose; })
        out = PutMarkup<Format::kClose.size>(out, Format::kClose);
    return out;
}

// "ESC[38;2;R;G;Bm" before each character; each line ends with the reset "ESC[0m".
class AnsiFormat {
public:
    static constexpr std::size_t kMaxMarkup = 7 + 3 * 4;  // "ESC[38;2;", "255;" twice, "255m"

    std::uint32_t CodeOf(FadeColorNumber number) const
    {
        return static_cast<std::uint32_t>(number) & 0xFFFFFF;
    }

    char* PutCode(char* out, std::uint32_t rgb) const
    {
        static constexpr Markup<char> kIntroducer("\x1b[38;2;");
        out = PutMarkup<7>(out, kIntroducer);
        out = PutAnsiDecimal(out, rgb >> 16);
        out = PutAnsiDecimal(out, (rgb >> 8) & 0xFF);
        out = PutAnsiDecimal(out, rgb & 0xFF);
        out[-1] = 'm';
        return out;
    }

    template <typename Character>
    char* PutText(char* out, const Character& character) const
    {
        return PutCharacter(out, character);
    }

    template <typename Character>
    char* PutElement(char* out, FadeColorNumber number, const Character& character)
    {
        return PutCodedElement(*this, out, number, character);
    }
};

// "[color=#RRGGBB]" + character + "[/color]" per character.
class BbcodeFormat {
public:
    static constexpr std::size_t kMaxMarkup = 8 + 6 + 1 + 8;
    static constexpr Markup<char> kClose{"[/color]"};

    std::uint32_t CodeOf(FadeColorNumber number) const
    {
        return static_cast<std::uint32_t>(number) & 0xFFFFFF;
    }

    char* PutCode(char* out, std::uint32_t rgb) const
    {
        static constexpr Markup<char> kOpen("[color=#");
        out = PutMarkup<8>(out, kOpen);
        return PutPackedHex(out, rgb, ']');
    }

    template <typename Character>
    char* PutText(char* out, const Character& character) const
    {
        return PutCharacter(out, character);
    }

    template <typename Character>
    char* PutElement(char* out, FadeColorNumber number, const Character& character)
    {
        return PutCodedElement(*this, out, number, character);
    }
};

// The 240 colours of the 256-colour terminal table that terminals agree on, codes 16 to 255: the
// 6 x 6 x 6 cube and the 24 greys. Codes 0 to 15 are left out: terminals show them in colours of
// their own themes.
Palette& TerminalPalette();  // this thread's
inline constexpr std::uint32_t kTerminalPaletteFirstCode = 16;
RememberedNearest& TerminalColors();  // this thread's

// "ESC[38;5;Nm" before each character, N the nearest code of TerminalPalette; each line ends with
// the reset "ESC[0m".
class Ansi256Format {
public:
    static constexpr std::size_t kMaxMarkup = 7 + 4;  // "ESC[38;5;", "255m"

    std::size_t CodeOf(FadeColorNumber number) const
    {
        return colors_->Nearest(static_cast<std::uint32_t>(number));
    }

    char* PutCode(char* out, std::size_t nearest) const
    {
        static constexpr Markup<char> kIntroducer("\x1b[38;5;");
        out = PutMarkup<7>(out, kIntroducer);
        out = PutAnsiDecimal(out, kTerminalPaletteFirstCode + static_cast<std::uint32_t>(nearest));
        out[-1] = 'm';
        return out;
    }

    template <typename Character>
    char* PutText(char* out, const Character& character) const
    {
        return PutCharacter(out, character);
    }

    template <typename Character>
    char* PutElement(char* out, FadeColorNumber number, const Character& character)
    {
        return PutCodedElement(*this, out, number, character);
    }

private:
    RememberedNearest* colors_ = &TerminalColors();
};

// The 99 colours of IRC's extended palette, codes 0 to 98: the 16 of the classic clients, then 83
// more in the same order on every client that has them.
Palette& IrcPalette();           // this thread's
RememberedNearest& IrcColors();  // this thread's
// The 16 colours of the classic clients alone, codes 0 to 15, which every client shows.
Palette& Irc16Palette();           // this thread's
RememberedNearest& Irc16Colors();  // this thread's

// Ctrl-C and the two digits of every code 0 to 99, packed for one store.
inline constexpr auto kIrcCodes = [] {
    std::array<std::uint32_t, 100> codes{};
    for (std::uint32_t code = 0; code < 100; ++code)
        codes[code] = 0x03 | ('0' + code / 10) << 8 | ('0' + code % 10) << 16;
    return codes;
}();

// The colour code Ctrl-C and the two digits of the nearest code of a palette (IrcPalette unless
// given) before each character: two digits always, so that a digit of the text is never read as
// part of the code.
class IrcFormat {
public:
    static constexpr std::size_t kMaxMarkup = 3;
    static constexpr std::size_t kCodeSize = 3;  // every code's
    // A comma right after a code followed by a digit would be read as a background colour.
    static constexpr bool kCommaJoinsCode = true;

    IrcFormat() = default;
    explicit IrcFormat(RememberedNearest& colors) : colors_(&colors) {}

    std::size_t CodeOf(FadeColorNumber number) const
    {
        return colors_->Nearest(static_cast<std::uint32_t>(number));
    }

    static char* PutCode(char* out, std::size_t code)
    {
        std::memcpy(out, &kIrcCodes[code], 4);
        return out + 3;
    }

    template <typename Character>
    char* PutText(char* out, const Character& character) const
    {
        return PutCharacter(out, character);
    }

    template <typename Character>
    char* PutElement(char* out, FadeColorNumber number, const Character& character)
    {
        return PutCodedElement(*this, out, number, character);
    }

private:
    RememberedNearest* colors_ = &IrcColors();
};

// IrcFormat with the 16 colours of Irc16Palette.
class Irc16Format : public IrcFormat {
public:
    Irc16Format() : IrcFormat(Irc16Colors()) {}
};

// The character of an element as one ASCII byte, or 0 for any other.
inline char AsciiOf(UnitCharacter<char> character) { return character.unit; }

// Writes a character of MiniMessage text: a backslash as two, so that it does not escape the tag
// after it, and with EscapesTags "<" as "\<", so that the text cannot open a tag of its own.
template <bool EscapesTags, typename Character>
char* PutMiniMessageCharacter(char* out, const Character& character)
{
    const char ascii = AsciiOf(character);
    if (ascii == '\\' || (EscapesTags && ascii == '<'))
        *out++ = '\\';
    return PutCharacter(out, character);
}

// "<#rrggbb>" before each character, as the MiniMessage text format takes it. A backslash of the
// text is written as two, so that it does not escape the tag after it; with EscapesTags, as where
// characters share a tag, "<" is escaped too.
template <bool EscapesTags = false>
class MiniMessageFormat {
public:
    static constexpr std::size_t kMaxMarkup = 2 + 6 + 1 + 1;
    // The characters it writes escaped.
    static constexpr std::string_view kEscapes = EscapesTags ? "\\<" : "\\";

    std::uint32_t CodeOf(FadeColorNumber number) const
    {
        return static_cast<std::uint32_t>(number) & 0xFFFFFF;
    }

    char* PutCode(char* out, std::uint32_t rgb) const
    {
        static constexpr Markup<char> kOpen("<#");
        out = PutMarkup<2>(out, kOpen);
        return PutPackedHex<true>(out, rgb, '>');
    }

    template <typename Character>
    char* PutText(char* out, const Character& character) const
    {
        return PutMiniMessageCharacter<EscapesTags>(out, character);
    }

    template <typename Character>
    char* PutElement(char* out, FadeColorNumber number, const Character& character)
    {
        return PutCodedElement(*this, out, number, character);
    }
};

// "&#RRGGBB" before each character, the ampersand-hex form of many game-chat servers.
class LegacyHexFormat {
public:
    static constexpr std::size_t kMaxMarkup = 2 + 6;

    std::uint32_t CodeOf(FadeColorNumber number) const
    {
        return static_cast<std::uint32_t>(number) & 0xFFFFFF;
    }

    char* PutCode(char* out, std::uint32_t rgb) const
    {
        static constexpr Markup<char> kOpen("&#");
        out = PutMarkup<2>(out, kOpen);
        // The digits and a closing character, which the character then overwrites.
        return PutPackedHex(out, rgb, '\0') - 1;
    }

    template <typename Character>
    char* PutText(char* out, const Character& character) const
    {
        return PutCharacter(out, character);
    }

    template <typename Character>
    char* PutElement(char* out, FadeColorNumber number, const Character& character)
    {
        return PutCodedElement(*this, out, number, character);
    }
};

// A format with its codes shared: a blank (space or tab) gets no code of its own, and a character
// whose code is the one in force shares it, so that the line looks as it does with a code before
// every character. PutEnd closes the code in force at the end of a line.
template <typename Format>
class CompactFormat {
public:
    // A code's close, the next code and the character.
    static constexpr std::size_t kMaxMarkup = Format::kMaxMarkup;

    template <typename Character>
    char* PutElement(char* out, FadeColorNumber number, const Character& character)
    {
        const char ascii = AsciiOf(character);
        if (ascii == ' ' || ascii == '\t') {
            commaAfterCode_ = false;
        } else {
            const auto code = format_.CodeOf(number);
            if (!coded_ || code != code_ || commaAfterCode_) {
                out = format_.PutCode(PutEnd(out), code);
                code_ = code;
                coded_ = true;
                commaAfterCode_ = kCommaJoinsCode && ascii == ',';
            } else {
                commaAfterCode_ = false;
            }
        }
        return format_.PutText(out, character);
    }

    char* PutEnd(char* out) const
    {
        if constexpr (requires { Format::kClose; })
            if (coded_)
                return PutMarkup<Format::kClose.size>(out, Format::kClose);
        return out;
    }

private:
    static constexpr bool kCommaJoinsCode = [] {
        if constexpr (requires { Format::kCommaJoinsCode; })
            return Format::kCommaJoinsCode;
        return false;
    }();

    Format format_;
    decltype(std::declval<Format&>().CodeOf(0)) code_{};
    bool coded_ = false;
    bool commaAfterCode_ = false;
};

}  // namespace velkor
