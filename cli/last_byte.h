// The search for the last of a byte in memory, which the C library of Linux has (memrchr) and
// that of Windows has not.
#pragma once

#include <cstddef>

namespace velkor {

// The last `byte` among the `size` bytes at `data`, nullptr when there is none.
const char* FindLastByte(const char* data, char byte, std::size_t size);

}  // namespace velkor
