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

// For 32-bit Windows the real headers make these names macros for GetWindowLongA and
// SetWindowLongA; platform/user32.h declares functions of these names.
#undef GetWindowLongPtrA
#undef SetWindowLongPtrA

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
inline ::HINSTANCE Real(HINSTANCE instance) { return ToReal<::HINSTANCE>(instance); }
inline ::HICON Real(HICON icon) { return ToReal<::HICON>(icon); }
inline ::HCURSOR Real(HCURSOR cursor) { return ToReal<::HCURSOR>(cursor); }
inline ::HBRUSH Real(HBRUSH brush) { return ToReal<::HBRUSH>(brush); }
inline ::HDC Real(HDC context) { return ToReal<::HDC>(context); }
inline HWND Ours(::HWND window) { return FromReal<HWND>(window); }
inline HMENU Ours(::HMENU menu) { return FromReal<HMENU>(menu); }
inline HANDLE Ours(::HANDLE handle) { return FromReal<HANDLE>(handle); }
inline HINSTANCE Ours(::HINSTANCE instance) { return FromReal<HINSTANCE>(instance); }
inline HDC Ours(::HDC context) { return FromReal<HDC>(context); }

// The parent of message-only windows, HWND_MESSAGE (whose macro names the handle type, which inside
// the project's namespace is the platform's).
inline ::HWND MessageOnlyParent() { return reinterpret_cast<::HWND>(static_cast<::LONG_PTR>(-3)); }

// A window's value at index, with the functions of the pointer-sized values on either Windows.
inline ::LONG_PTR WindowLong(::HWND window, int index)
{
#ifdef _WIN64
    return ::GetWindowLongPtrA(window, index);
#else
    return ::GetWindowLongA(window, index);
#endif
}

inline ::LONG_PTR SetWindowLong(::HWND window, int index, ::LONG_PTR value)
{
#ifdef _WIN64
    return ::SetWindowLongPtrA(window, index, value);
#else
    return ::SetWindowLongA(window, index, value);
#endif
}

}  // namespace velkor::win32
