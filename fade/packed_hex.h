// The hex digits of colour numbers, packed so that a fade writer stores them with one wide store:
// one number at a time, or a whole run at once, which on processors with AVX2 runs eight numbers
// at a time. The stores assume a little-endian machine, as every target of the program is.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

#include "fade/fade_colors.h"

namespace velkor {

static_assert(std::endian::native == std::endian::little, "the hex digits pack little-endian");

// The two hex digits of every byte, uppercase unless Lowercase, in memory order as one number.
template <typename Char, bool Lowercase = false>
inline constexpr auto kHexPairs = [] {
    using Pair = std::conditional_t<sizeof(Char) == 1, std::uint16_t, std::uint32_t>;
    constexpr const char* kDigits = Lowercase ? "0123456789abcdef" : "0123456789ABCDEF";
    std::array<Pair, 256> pairs{};
    for (std::size_t b = 0; b < 256; ++b)
        pairs[b] = static_cast<Pair>(static_cast<Pair>(kDigits[b / 16]) |
                                     static_cast<Pair>(kDigits[b % 16]) << (8 * sizeof(Char)));
    return pairs;
}();

// Seven or eight digits, for a number above FFFFFF (a component outside 0..255).
template <typename Char>
[[gnu::noinline]] Char* PutLongHex(Char* out, std::uint32_t bits)
{
    const std::size_t digits = bits > 0xFFFFFFF ? 8 : 7;
    for (std::size_t k = digits; k > 0; --k)
        *out++ = static_cast<Char>("0123456789ABCDEF"[(bits >> (4 * (k - 1))) & 0xF]);
    return out;
}

// Writes the six digits RRGGBB of a number of 0..FFFFFF (rrggbb if Lowercase) and one closing
// character, packed into eight Char (the last one 0, slack) so that they go out with one store.
template <bool Lowercase = false, typename Char>
Char* PutPackedHex(Char* out, std::uint32_t bits, char close)
{
    constexpr const auto& kPairs = kHexPairs<Char, Lowercase>;
    const auto last = static_cast<unsigned char>(close);
    if constexpr (sizeof(Char) == 1) {
        const std::uint64_t word =
            std::uint64_t{kPairs[bits >> 16]} | std::uint64_t{kPairs[(bits >> 8) & 0xFF]} << 16 |
            std::uint64_t{kPairs[bits & 0xFF]} << 32 | std::uint64_t{last} << 48;
        std::memcpy(out, &word, sizeof word);
    } else {
        // Words of two characters each, not of four: a 32-bit build would assemble the wider ones
        // on the stack and read them back whole, which stalls the store.
        const std::uint32_t words[4] = {kPairs[bits >> 16], kPairs[(bits >> 8) & 0xFF],
                                        kPairs[bits & 0xFF], last};
        std::memcpy(out, words, sizeof words);
    }
    return out + 7;
}

// What PutPackedHex writes for one number: the six digits, the closing character and a 0.
template <typename Char>
struct PackedHex {
    Char chars[8];
};

// PutPackedHex (uppercase) of every number of a run into packed, when every number lies in
// 0..FFFFFF; false, with packed undefined, when one does not.
bool PackHexDigits(std::span<const FadeColorNumber> numbers, char close,
                   std::array<PackedHex<char>, kFadeRunLength>& packed);
bool PackHexDigits(std::span<const FadeColorNumber> numbers, char close,
                   std::array<PackedHex<char16_t>, kFadeRunLength>& packed);

// Elements of a tag, the digits and a closing character, and a character of one Char.
template <typename Char>
struct TaggedUnits {
    const Char* tag;      // 16 Char: the tag, and after it what the digits overwrite
    std::size_t tagSize;  // 8 to 16
    char close;
    const Char* units;  // the characters, one for each number
};

// Writes for each number of a run (at most kFadeRunLength) its element: the tag, its six digits
// (uppercase), the closing character and its character, and returns the end of what it wrote;
// nullptr, having written nothing, when a number lies outside 0..FFFFFF. The stores of an element
// reach no further than its end.
char* PutTaggedUnits(char* out, const TaggedUnits<char>& tagged,
                     std::span<const FadeColorNumber> numbers);
char16_t* PutTaggedUnits(char16_t* out, const TaggedUnits<char16_t>& tagged,
                         std::span<const FadeColorNumber> numbers);

}  // namespace velkor
