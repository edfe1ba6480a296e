// The edge between platform/'s types and the real Win32 ones: the one header of win32/ that
// includes <windows.h>. The platform's handles are distinct incomplete types of their own; here
// they become the real handles and back, bit for bit.
//
// platform/win_constants.h must not be included with this header: the real headers define the
// same names as macros.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "platform/win_types.h"

namespace velkor::win32 {

// A platform handle as the real handle of the same value, and back.
template <typename Real, typename Ours>
Real ToReal(Ours handle)
{
    static_assert(sizeof(Real) == sizeof(Ours));
    return reinterpret_cast<Real>(handle);
}

template <typename Ours, typename Real>
Ours FromReal(Real handle)
{
    static_assert(sizeof(Real) == sizeof(Ours));
    return reinterpret_cast<Ours>(handle);
}

inline ::HWND Real(HWND window) { return ToReal<::HWND>(window); }
inline ::HMENU Real(HMENU menu) { return ToReal<::HMENU>(menu); }
inline ::HANDLE Real(HANDLE handle) { return ToReal<::HANDLE>(handle); }
inline HWND Ours(::HWND window) { return FromReal<HWND>(window); }
inline HMENU Ours(::HMENU menu) { return FromReal<HMENU>(menu); }
inline HANDLE Ours(::HANDLE handle) { return FromReal<HANDLE>(handle); }

}  // namespace velkor::win32
