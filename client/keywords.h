// The client's keyword box and the room links typed into it. Whatever is typed there and confirmed
// with Enter (a keyword or an "aol://" link) makes the client open the matching window in its own
// time; nothing here waits for it.
#pragma once

#include "base/text.h"
#include "platform/win_types.h"

namespace velkor {

// The "Edit" of the toolbar's keyword box: "AOL Frame25", "AOL Toolbar", "_AOL_Toolbar",
// "_AOL_Combobox", then "Edit", each the first of its class; 0 when any is missing.
HWND FindKeywordBox();

// Sets the keyword box's text, then sends a blank and Enter (WM_CHAR 32, then 13).
void GoKeyword(const Text& keyword);

// The room links: each prefix followed by the room name as given.
void GoRoom2(const Text& roomName);
void GoRoom61(const Text& roomName);
void GoRoom21(const Text& roomName);

}  // namespace velkor
