// Who made the program, as the About window and the start banners name it. The addresses lie under
// domains kept for documentation.
#pragma once

#include "base/text.h"

namespace velkor {

inline constexpr TextView kProductName = u"Velkor";
inline constexpr TextView kAuthorHandle = u"Drumlo";
inline constexpr TextView kAuthorWebAddress = u"http://drumlo.example.org";
inline constexpr TextView kAuthorHost = u"drumlo.example.net";

}  // namespace velkor
