#include "cli/utf8_characters.h"

#include <cstdint>
#include <cstring>

namespace velkor {
namespace {

// An OR of every byte, with no early exit, so that the optimiser runs it many bytes at a time:
// most lines are all ASCII, and that is the one answer it has to give for them.
bool IsAscii(std::string_view bytes)
{
    unsigned char bits = 0;
    for (const char c : bytes)
        bits |= static_cast<unsigned char>(c);
    return bits < 0x80;
}

}  // namespace

std::optional<std::size_t> CountValidUtf8Characters(std::string_view bytes)
{
    if (IsAscii(bytes))
        return bytes.size();
    std::size_t characters = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        std::uint64_t word;
        if (bytes.size() - at >= 8 &&
            (std::memcpy(&word, bytes.data() + at, 8), (word & 0x8080808080808080u) == 0)) {
            at += 8;  // eight ASCII characters
            characters += 8;
            continue;
        }
        const std::size_t size = ValidUtf8SequenceSize(bytes.substr(at));
        if (size == 0)
            return std::nullopt;
        at += size;
        ++characters;
    }
    return characters;
}

}  // namespace velkor
