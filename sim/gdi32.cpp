// platform/gdi32.h on the simulated window system, which keeps no pixels: there is no device
// context to draw on (BeginPaint gives none), so drawing does nothing and measures nothing.
#include "platform/gdi32.h"

namespace velkor {

COLORREF SetTextColor(HDC, COLORREF) { return 0; }

int SetBkMode(HDC, int) { return 0; }

BOOL TextOutA(HDC, int, int, LPCSTR, int) { return 0; }

BOOL GetTextExtentPoint32A(HDC, LPCSTR, int, SIZE* size)
{
    if (size)
        *size = {};
    return 0;
}

}  // namespace velkor
