// The types of the window-system API that the automation is written against. They follow the
// shapes of the Win32 types of the same names, but they are this project's own: a backend of
// platform/ (the simulated one in sim/, or a real Win32 one) converts at its edge.
//
// Handles are pointers to distinct incomplete types, so a window handle cannot be passed where a
// menu or a process handle is expected; the null handle (0) means "none" everywhere.
#pragma once

#include <cstddef>
#include <cstdint>

namespace velkor {

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using LONG = std::int32_t;
using BOOL = int;
using SIZE_T = std::size_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

using LPSTR = char*;
using LPCSTR = const char*;
using LPVOID = void*;
using LPCVOID = const void*;

struct HWND__;
struct HMENU__;
struct HANDLE__;
using HWND = HWND__*;
using HMENU = HMENU__*;
using HANDLE = HANDLE__*;

struct POINT {
    LONG x = 0;
    LONG y = 0;
};

}  // namespace velkor
