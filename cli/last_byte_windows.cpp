/*
 * Searches backwards through a string_view and turns the index, or npos, into a pointer or
 * nullptr.
 */
#include "cli/last_byte.h"

#include <string_view>

namespace velkor {

const char* FindLastByte(const char* data, char byte, std::size_t size)
{
    const std::size_t at = std::string_view(data, size).rfind(byte);
    return at == std::string_view::npos ? nullptr : data + at;
}

}  // namespace velkor
