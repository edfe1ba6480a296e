// What every fuzz target shares: turning the fuzzer's bytes into texts, and the check that stops
// the run on a broken property.
//
// Bytes become characters one for one as Windows-1252 reads them, so the seed files can be written
// with an editor and every decorative character of the styles is one byte away. The byte FF starts
// an escape: the two bytes after it are one 16-bit character (high byte first), which reaches
// surrogates and everything else outside the code page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include "base/encoding.h"
#include "base/text.h"

// Stops the fuzzer with the broken property's text, so that the reproducer it writes says what
// went wrong.
#define FUZZ_CHECK(condition)                                                                     \
    do {                                                                                          \
        if (!(condition)) {                                                                       \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition); \
            __builtin_trap();                                                                     \
        }                                                                                         \
    } while (false)

namespace velkor::fuzz {

inline constexpr char kEscape = '\xFF';
// Separates the parts of an input (text, find, replacement, ...); see Parts().
inline constexpr char kPartSeparator = '\x1F';
// Separates groups of parts (the two lists of a pair file).
inline constexpr char kGroupSeparator = '\x1E';

inline std::string_view AsBytes(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

inline Text FuzzText(std::string_view bytes)
{
    Text text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == kEscape && i + 2 < bytes.size()) {
            const auto high = static_cast<unsigned char>(bytes[i + 1]);
            const auto low = static_cast<unsigned char>(bytes[i + 2]);
            text += static_cast<char16_t>(high << 8 | low);
            i += 2;
        } else {
            text += AnsiToText(bytes.substr(i, 1));
        }
    }
    return text;
}

// bytes cut at every separator; at most maxParts parts, the last one keeping any later separators.
inline std::vector<std::string_view> Parts(std::string_view bytes, std::size_t maxParts,
                                           char separator = kPartSeparator)
{
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < maxParts) {
        const std::size_t cut = bytes.find(separator);
        if (cut == std::string_view::npos)
            break;
        parts.push_back(bytes.substr(0, cut));
        bytes.remove_prefix(cut + 1);
    }
    parts.push_back(bytes);
    return parts;
}

// The texts of Parts(bytes, maxParts), padded with empty texts to exactly maxParts.
inline std::vector<Text> TextParts(std::string_view bytes, std::size_t maxParts)
{
    std::vector<Text> texts;
    for (const std::string_view part : Parts(bytes, maxParts))
        texts.push_back(FuzzText(part));
    texts.resize(maxParts);
    return texts;
}

}  // namespace velkor::fuzz
