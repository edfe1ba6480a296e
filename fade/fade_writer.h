// Writes the characters of a fade into a string of Char: Text (16-bit characters) or UTF-8 bytes
// in a std::string. A Format says what markup goes before and after each character; the writer
// copies the characters (a surrogate pair whole) and grows the string once per run of colours, so
// the cost per character is the markup's few stores.
//
// A Format has kMaxMarkup (the most characters it writes around one character) and
//   template <typename Char> Char* Before(Char* out, FadeColorNumber number);
//   template <typename Char> Char* After(Char* out);
// each writing at out and returning the end of what it wrote.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "base/encoding.h"
#include "fade/fade_colors.h"

namespace velkor {

// The most Char a 16-bit character of the text takes in the output.
template <typename Char>
inline constexpr std::size_t kMaxCharsPerUnit = sizeof(Char) == 1 ? kMaxUtf8BytesPerUnit : 1;

inline char16_t* PutCharacter(char16_t* out, TextView character)
{
    for (const char16_t unit : character)
        *out++ = unit;
    return out;
}

inline char* PutCharacter(char* out, TextView character)
{
    if (character.size() == 1 && character[0] < 0x80) {
        *out++ = static_cast<char>(character[0]);
        return out;
    }
    return WriteUtf8(character, out);
}

template <typename Char, std::size_t N>
Char* PutAscii(Char* out, const char (&ascii)[N])
{
    for (std::size_t k = 0; k + 1 < N; ++k)
        *out++ = static_cast<Char>(ascii[k]);
    return out;
}

// The two uppercase hex digits of every byte.
inline constexpr auto kHexPairs = [] {
    constexpr char digits[] = "0123456789ABCDEF";
    std::array<std::array<char, 2>, 256> pairs{};
    for (std::size_t b = 0; b < 256; ++b)
        pairs[b] = {digits[b / 16], digits[b % 16]};
    return pairs;
}();

template <typename Char>
Char* PutHexByte(Char* out, std::uint32_t byte)
{
    out[0] = static_cast<Char>(kHexPairs[byte][0]);
    out[1] = static_cast<Char>(kHexPairs[byte][1]);
    return out + 2;
}

// The digits ColorToHtmlHex gives for number: six for 0..FFFFFF, else seven or eight.
template <typename Char>
Char* PutHtmlHex(Char* out, FadeColorNumber number)
{
    const auto bits = static_cast<std::uint32_t>(number);
    if (bits > 0xFFFFFF) {
        const std::size_t digits = bits > 0xFFFFFFF ? 8 : 7;
        for (std::size_t k = digits; k > 0; --k)
            *out++ = static_cast<Char>("0123456789ABCDEF"[(bits >> (4 * (k - 1))) & 0xF]);
        return out;
    }
    out = PutHexByte(out, bits >> 16);
    out = PutHexByte(out, (bits >> 8) & 0xFF);
    return PutHexByte(out, bits & 0xFF);
}

template <typename Char, typename Format>
class FadeWriter final : public FadeColorSink {
public:
    FadeWriter(std::basic_string<Char>& out, Format format) : out_(out), format_(format) {}

    void Put(std::span<const FadeColorNumber> numbers, TextView characters) override
    {
        const std::size_t old = out_.size();
        out_.resize(old + numbers.size() * Format::kMaxMarkup +
                    characters.size() * kMaxCharsPerUnit<Char>);
        Char* out = out_.data() + old;
        std::size_t at = 0;
        for (const FadeColorNumber number : numbers) {
            const bool pair = IsHighSurrogate(characters[at]) && at + 1 < characters.size() &&
                              IsLowSurrogate(characters[at + 1]);
            const std::size_t units = pair ? 2 : 1;
            out = format_.Before(out, number);
            out = PutCharacter(out, characters.substr(at, units));
            out = format_.After(out);
            at += units;
        }
        out_.resize(static_cast<std::size_t>(out - out_.data()));
    }

    const Format& format() const { return format_; }

private:
    std::basic_string<Char>& out_;
    Format format_;
};

}  // namespace velkor
