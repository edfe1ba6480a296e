// Reading and setting the texts of another program's windows. Texts cross in the ANSI code page.
// A handle of 0 (or a window that is gone) gives the empty text and sets nothing.
#pragma once

#include "base/text.h"
#include "platform/win_types.h"

namespace velkor {

// The window's caption (GetWindowTextLengthA, GetWindowTextA).
Text GetWindowCaption(HWND window);

// The control's text by WM_GETTEXTLENGTH and WM_GETTEXT: how the client's rich-text boxes, views
// and statics are read.
Text GetWindowTextByMessage(HWND window);

// The text of the list control's first item (LB_GETTEXTLEN, LB_GETTEXT for item 0); the empty text
// for an empty list.
Text GetListItemTextByMessage(HWND list);

// WM_SETTEXT with text.
void SetWindowTextByMessage(HWND window, const Text& text);

}  // namespace velkor
