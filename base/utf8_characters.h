// The characters of UTF-8 text, read on its bytes: how a line is checked, counted and copied by
// character without turning it into 16-bit characters. Valid means what Utf8ToText decodes
// without a replacement character: no truncated or stray sequence, no overlong form, no encoded
// surrogate, nothing above U+10FFFF.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace velkor {

// Whether byte continues a UTF-8 sequence (10xxxxxx) rather than starting one.
constexpr bool IsUtf8Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Where the character holding the byte at position at begins: at itself, or walked back over
// continuation bytes to the byte before them (position 0 at the most).
inline std::size_t Utf8CharacterStart(std::string_view bytes, std::size_t at)
{
    while (at > 0 && IsUtf8Continuation(static_cast<unsigned char>(bytes[at])))
        --at;
    return at;
}

// The size (1 to 4) of the valid UTF-8 sequence that bytes starts with, or 0 if it starts with
// none (or is empty).
inline std::size_t ValidUtf8SequenceSize(std::string_view bytes)
{
    if (bytes.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80)
        return 1;
    // The range of the second byte narrows for the leads whose shortest forms would be overlong
    // (E0, F0), surrogates (ED) or above U+10FFFF (F4).
    unsigned char low = 0x80, high = 0xBF;
    std::size_t size;
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (bytes.size() < size)
        return 0;
    const auto second = static_cast<unsigned char>(bytes[1]);
    if (second < low || second > high)
        return 0;
    for (std::size_t k = 2; k < size; ++k)
        if (!IsUtf8Continuation(static_cast<unsigned char>(bytes[k])))
            return 0;
    return size;
}

// Whether every byte is below 80.
bool IsAscii(std::string_view bytes);

// The number of characters of bytes if all of it is valid UTF-8, a character being a code point
// (one or two 16-bit characters of the decoded text, a surrogate pair counting as one).
std::optional<std::size_t> CountValidUtf8Characters(std::string_view bytes);

// CountValidUtf8Characters of bytes that are known to hold a byte of 80 to FF, which it then
// does not look for first.
std::optional<std::size_t> CountValidUtf8CharactersOfNonAscii(std::string_view bytes);

// The size of a sequence of valid UTF-8 from its first byte.
inline std::size_t Utf8SequenceSize(unsigned char lead)
{
    return 1 + std::size_t{lead >= 0xC0} + std::size_t{lead >= 0xE0} + std::size_t{lead >= 0xF0};
}

}  // namespace velkor
