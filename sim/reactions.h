// What the simulated client's controls do when used: the handful of reactions a ClientLayout
// attaches to its controls (WindowDescription::onEnter, WindowDescription::onPress).
#pragma once

#include <vector>

#include "sim/client_layout.h"

namespace velkor::sim {

// The chat input box's Enter: the box's text goes to the transcript of the room holding the box
// (the room's first "RICHCNTL") as screen name + ":" + tab + text, and the box is emptied. An empty
// box sends nothing.
Reaction SendChatLine();

// On a later turn of the client, opens description: an "AOL Child" in the MDI client, anything else
// as a top-level window.
Reaction OpenWindow(WindowDescription description);

// Closes the window holding the control: its "AOL Child", or else its top-level window.
Reaction CloseOwner();

// On a later turn of the client, shows a popup menu ("#32768", top level) of these entries, driven
// by keys: VK_DOWN and VK_UP move (the first press of either lands on the first or last entry),
// VK_RIGHT opens a submenu at its first entry, VK_LEFT goes back, VK_ESCAPE closes, VK_RETURN runs
// the entry's command (as the menu bar's WM_COMMAND does) and closes the menu.
Reaction ShowPopupMenu(std::vector<MenuEntry> entries);

}  // namespace velkor::sim
