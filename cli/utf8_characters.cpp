#include "cli/utf8_characters.h"

#include <cstdint>
#include <cstring>

namespace velkor {
namespace {

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The bytes of text before the first one outside ASCII, eight at a time.
std::size_t AsciiPrefix(std::string_view text)
{
    std::size_t at = 0;
    for (std::uint64_t word; at + 8 <= text.size(); at += 8) {
        std::memcpy(&word, text.data() + at, 8);
        if (word & 0x8080808080808080u)
            break;
    }
    while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80)
        ++at;
    return at;
}

}  // namespace

std::size_t ValidUtf8SequenceSize(std::string_view bytes)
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
        if (!IsContinuation(static_cast<unsigned char>(bytes[k])))
            return 0;
    return size;
}

std::optional<std::size_t> CountValidUtf8Characters(std::string_view bytes)
{
    std::size_t characters = 0;
    while (!bytes.empty()) {
        const std::size_t ascii = AsciiPrefix(bytes);
        characters += ascii;
        bytes.remove_prefix(ascii);
        if (bytes.empty())
            break;
        const std::size_t size = ValidUtf8SequenceSize(bytes);
        if (size == 0)
            return std::nullopt;
        ++characters;
        bytes.remove_prefix(size);
    }
    return characters;
}

}  // namespace velkor
