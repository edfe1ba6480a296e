// The system's text: a sequence of 16-bit characters. Positions in the operations that take a Text
// are 1-based where the operation says so; lengths count 16-bit characters, so a character outside
// the 16-bit range (a surrogate pair) counts as two.
#pragma once

#include <string>
#include <string_view>

namespace velkor {

using Text = std::u16string;
using TextView = std::u16string_view;

inline bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
inline bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace velkor
