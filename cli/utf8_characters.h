// The characters of UTF-8 text, read on its bytes: how the command line counts and copies the
// characters of a line without turning it into 16-bit characters. Valid means what Utf8ToText
// decodes without a replacement character: no truncated or stray sequence, no overlong form, no
// encoded surrogate, nothing above U+10FFFF.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace velkor {

// The size (1 to 4) of the valid UTF-8 sequence that bytes starts with, or 0 if it starts with
// none (or is empty).
std::size_t ValidUtf8SequenceSize(std::string_view bytes);

// The number of characters of bytes if all of it is valid UTF-8, a character being a code point
// (one or two 16-bit characters of the decoded text, a surrogate pair counting as one).
std::optional<std::size_t> CountValidUtf8Characters(std::string_view bytes);

// The size of a sequence of valid UTF-8 from its first byte.
inline std::size_t Utf8SequenceSize(unsigned char lead)
{
    return 1 + std::size_t{lead >= 0xC0} + std::size_t{lead >= 0xE0} + std::size_t{lead >= 0xF0};
}

}  // namespace velkor
