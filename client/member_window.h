// The member window the client opens for a people-list entry that is double-clicked, and ticking
// its check box, by the entry's position or by screen name.
#pragma once

#include "base/text.h"
#include "platform/win_types.h"

namespace velkor {

// The first "AOL Child" of the client's MDI client holding at least one "_AOL_Checkbox", one
// "_AOL_Static", one "_AOL_Glyph" and two "_AOL_Icon"; 0 when none.
HWND FindMemberWindow();

// Selects entry index of the people list (from 0) and double-clicks it (posted); waits for the
// member window; clicks its first check box (posted button down and up) until it reads checked;
// closes the window (posted WM_CLOSE) and waits until it is gone, so that the next call does not
// find it again. Does nothing for an index outside the people list.
//
// A posted click reaches the check box only when the client gets to it, so after each click the
// box's state is read again only once it has changed (the client has handled the click) or the box
// is gone: the box is never clicked once more than it needs, however slow the client.
//
// The waits have no limit unless the wait limit is set. At the limit: without a member window
// nothing is clicked or closed; a click the client has not handled is followed by the next state
// read (and a click when still unchecked); clicking ends and the window is closed unchecked; the
// wait for the window to close ends with the window left open.
void TickChatMember(int index);

// Ticks the first entry whose screen name, read from the client's memory, matches screenName in
// any letter case and is not (exactly) the user's own as GetScreenName gives it; nothing when none
// does or the client's process cannot be read.
void TickChatMemberByName(const Text& screenName);

}  // namespace velkor
