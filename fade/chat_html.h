// The chat HTML of a fade, as a Format of the fade writers: every character is preceded by its
// colour tag "<Font Color=#RRGGBB>" and, with the wavy option, by one tag of the cycle "<sup>",
// "</sup>", "<sub>", "</sub>". The cycle's counter starts at 0 for a fade call and runs on across
// all its pieces. Nothing else is written: no closing tags, no separators, and "<", ">" and "&"
// of the text stay as they are.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "fade/fade_writer.h"
#include "fade/packed_hex.h"

namespace velkor {

// Room for the chat HTML of a text of `units` 16-bit units when every colour has its components in
// 0..255 (six hex digits each): each unit counted as a character, wavy tags at their longest.
constexpr std::size_t UsualChatHtmlSize(std::size_t units, bool wavy)
{
    return units * (13 + 6 + 1 + (wavy ? 6 : 0) + 1);
}

// Wavy says whether the wavy tags are written; it is a parameter of the type, so that the loop of
// the plain fade carries no test of it.
template <typename Char, bool Wavy>
class ChatHtmlFormat {
public:
    explicit ChatHtmlFormat(int wavyCounter = 0) : wavyCounter_(wavyCounter) {}

    int WavyCounter() const { return wavyCounter_; }

    // The most Char of markup around one character: "<Font Color=#", up to eight hex digits, ">",
    // and the longest wavy tag.
    static constexpr std::size_t kMaxMarkup = 13 + 8 + 1 + (Wavy ? 6 : 0);

    // The digits of a whole run, packed at once where every colour has six of them.
    template <typename NextCharacter>
    Char* PutRun(Char* out, std::span<const FadeColorNumber> numbers, NextCharacter nextCharacter)
    {
        std::array<PackedHex<Char>, kFadeRunLength> digits;
        if (PackHexDigits(numbers, '>', digits))
            return PutElements(*this, out, digits, numbers.size(), nextCharacter);
        return PutElements(*this, out, numbers, numbers.size(), nextCharacter);
    }

    // Without the wavy tags, characters of one Char each follow their digits straight away: a
    // run of them is written whole, with two stores an element.
    Char* PutRun(Char* out, std::span<const FadeColorNumber> numbers,
                 UnitCharacters<Char> characters) requires(!Wavy)
    {
        // A run of a few, as short lines are, costs less element by element.
        constexpr std::size_t kFewest = 8;
        if (numbers.size() < kFewest)
            return PutElements(*this, out, numbers, numbers.size(), characters);
        if (Char* end = PutTaggedUnits(out, {kTag.chars, 13, '>', characters.units}, numbers))
            return end;
        return PutElements(*this, out, numbers, numbers.size(), characters);
    }

    // Color is a FadeColorNumber or its PackedHex.
    template <typename Color, typename Character>
    Char* PutElement(Char* out, const Color& color, const Character& character)
    {
        return PutText(PutCode(out, color), character);
    }

    // The parts of an element, for a writer that leaves out codes: the colour tag, and the wavy
    // tag with the character.
    static FadeColorNumber CodeOf(FadeColorNumber number) { return number; }

    template <typename Color>
    static Char* PutCode(Char* out, const Color& color)
    {
        return PutDigits(PutMarkupInOneStore<13, 16>(out, kTag), color);
    }

    template <typename Character>
    Char* PutText(Char* out, const Character& character)
    {
        static constexpr Markup<Char> kWavyTags[] = {"<sup>", "</sup>", "<sub>", "</sub>"};
        if constexpr (Wavy) {
            wavyCounter_ = wavyCounter_ >= 1 && wavyCounter_ <= 3 ? wavyCounter_ + 1 : 1;
            out = PutShortMarkup(out, kWavyTags[wavyCounter_ - 1]);
        }
        return PutCharacter(out, character);
    }

private:
    static constexpr Markup<Char> kTag{"<Font Color=#"};

    // The digits and the tag's closing ">".
    static Char* PutDigits(Char* out, FadeColorNumber number)
    {
        const auto bits = static_cast<std::uint32_t>(number);
        if (bits <= 0xFFFFFF) [[likely]]
            return PutPackedHex(out, bits, '>');
        out = PutLongHex(out, bits);
        *out = static_cast<Char>('>');
        return out + 1;
    }

    static Char* PutDigits(Char* out, const PackedHex<Char>& digits)
    {
        std::memcpy(out, digits.chars, sizeof digits.chars);
        return out + 7;
    }

    int wavyCounter_;
};

}  // namespace velkor
