/*
 * Finds the last byte by handing the search to memrchr.
 */
#include "cli/last_byte.h"

#include <cstring>

namespace velkor {

const char* FindLastByte(const char* data, char byte, std::size_t size)
{
    return static_cast<const char*>(memrchr(data, byte, size));
}

}  // namespace velkor
