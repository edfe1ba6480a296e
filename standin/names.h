// Screen names, room names and keywords as the service reads them.
#pragma once

#include <string_view>

namespace velkor::standin {

// Whether two screen names (or room names) are the same: letter case and blanks do not count.
bool SameName(std::string_view a, std::string_view b);
// Whether text begins with prefix, letter case not counting.
bool StartsInAnyCase(std::string_view text, std::string_view prefix);
// The text without its leading and trailing blanks.
std::string_view Trimmed(std::string_view text);

}  // namespace velkor::standin
