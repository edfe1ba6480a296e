// A colour in the window system's layout: red + 256 x green + 65536 x blue in one 32-bit signed
// integer, each component 0..255 and the top byte 0. The colour properties of the program's
// controls take and give it; the conversions to and from components and hex text live in fade/.
#pragma once

#include <cstdint>

namespace velkor {

using ColorValue = std::int32_t;

}  // namespace velkor
