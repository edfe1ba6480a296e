// The drawing functions a program's window procedure uses on the device context BeginPaint gives
// (see user32.h), with the names and argument order of their Win32 namesakes. Texts are bytes of
// the ANSI code page.
#pragma once

#include "platform/win_types.h"

namespace velkor {

// Give the previous colour, or mode.
COLORREF SetTextColor(HDC context, COLORREF color);
int SetBkMode(HDC context, int mode);

// Draws count bytes of text with its top left corner at x, y.
BOOL TextOutA(HDC context, int x, int y, LPCSTR text, int count);
// How wide and high count bytes of text are drawn.
BOOL GetTextExtentPoint32A(HDC context, LPCSTR text, int count, SIZE* size);

}  // namespace velkor
