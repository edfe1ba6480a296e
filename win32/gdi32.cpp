// platform/gdi32.h over the real gdi32.
#include "platform/gdi32.h"

#include "win32/edge.h"

namespace velkor {

using win32::Real;

// The leading :: picks the gdi32 function, since this namespace declares one of the same name.
COLORREF SetTextColor(HDC context, COLORREF color) { return ::SetTextColor(Real(context), color); }

int SetBkMode(HDC context, int mode) { return ::SetBkMode(Real(context), mode); }

BOOL TextOutA(HDC context, int x, int y, LPCSTR text, int count)
{
    return ::TextOutA(Real(context), x, y, text, count);
}

BOOL GetTextExtentPoint32A(HDC context, LPCSTR text, int count, SIZE* size)
{
    // The real call writes through the cast pointer, so a SIZE of another size must stop the
    // build.
    static_assert(sizeof(SIZE) == sizeof(::SIZE));
    return ::GetTextExtentPoint32A(Real(context), text, count, reinterpret_cast<::SIZE*>(size));
}

}  // namespace velkor
