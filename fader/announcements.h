// What the fader window says in the chat room when it loads and when it unloads: colour-faded
// banners with the product name, the author and the author's address, and a plain farewell.
#pragma once

#include <array>

#include "base/text.h"

namespace velkor {

// Banner 1 names the product, banner 2 the author, banner 3 the author's address; each is the
// three-colour fade of its text without the wavy tags.
using Announcement = std::array<Text, 3>;

Announcement StartAnnouncement();  // banners 1, 2 and 3
Announcement ExitAnnouncement();   // banners 1 and 2, then the farewell

// Sends the lines into the chat room with a two-second pause before each but the first; the
// program's events run during the pauses.
void Announce(const Announcement& lines);

}  // namespace velkor
