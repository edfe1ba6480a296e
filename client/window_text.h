// Reading and setting the texts of another program's windows. Texts cross in the ANSI code page.
// A handle of 0 (or a window that is gone) gives the empty text and sets nothing.
#pragma once

#include "base/text.h"
#include "platform/win_types.h"

namespace velkor {

// The window's caption, as the window system keeps it: what another process can read of a window
// without asking it.
Text GetWindowCaption(HWND window);

// The control's text as the control itself answers it: how the client's rich-text boxes, views and
// statics are read (a text box has no caption).
Text GetWindowTextByMessage(HWND window);

// The text of the list control's first item; the empty text for an empty list.
Text GetListItemTextByMessage(HWND list);

// Sets the control's text, as the control itself takes it.
void SetWindowTextByMessage(HWND window, const Text& text);

}  // namespace velkor
