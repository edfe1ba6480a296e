// The client's keyword box and the room links typed into it. Whatever is typed there and confirmed
// with Enter (a keyword or an "aol://" link) makes the client open the matching window in its own
// time; nothing here waits for it.
#pragma once

#include "base/text.h"
#include "platform/win_types.h"

namespace velkor {

// The toolbar's keyword box; 0 when the client or its toolbar is missing.
HWND FindKeywordBox();

// Goes to keyword (a keyword or an "aol://" link) as the user does: types it into the keyword box
// and confirms it.
void GoKeyword(const Text& keyword);

// The room links: each prefix followed by the room name as given.
void GoRoom2(const Text& roomName);
void GoRoom61(const Text& roomName);
void GoRoom21(const Text& roomName);

}  // namespace velkor
