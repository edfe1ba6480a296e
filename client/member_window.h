// The member window the client opens for a people-list entry that is double-clicked, and ticking
// its check box, by the entry's position or by screen name.
#pragma once

#include "base/text.h"
#include "platform/win_types.h"

namespace velkor {

// How long a click on the member window's box, or its closing, is given to show.
inline constexpr double kMemberWindowAnswerSeconds = 5;

// The member window the client has open (kMemberWindow); 0 when none.
HWND FindMemberWindow();

// Ticks the check box of the member window of people-list entry index (from 0): opens the window
// as the user does, clicks the box until it reads checked, closes the window and waits until it is
// gone, so that the next call does not find it again. Does nothing for an index outside the list.
//
// The clicks are posted, so they reach the box only when the client gets to them: after each, the
// box is read again once its state has changed or it is gone, so that it is not clicked once more
// than it needs, or after kMemberWindowAnswerSeconds without a change, so that a click without
// effect (one that only took the focus) is followed by another. The wait for the window to close
// has the same bound.
//
// Without a wait limit it waits for ever for the window and for the box to read checked. At the
// limit: without a member window nothing is clicked or closed; otherwise the window is closed,
// ticked or not, and may be left open.
void TickChatMember(int index);

// Ticks the first entry whose screen name, read from the client's memory, matches screenName in
// any letter case and is not (exactly) the user's own as GetScreenName gives it; nothing when none
// does or the client's process cannot be read.
void TickChatMemberByName(const Text& screenName);

}  // namespace velkor
