#include "cli/utf8_characters.h"

#include <cstdint>
#include <cstring>

namespace velkor {

std::optional<std::size_t> CountValidUtf8Characters(std::string_view bytes)
{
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
