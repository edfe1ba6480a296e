# Cross build for 32-bit Windows with Debian's mingw-w64 compilers. The -posix variants: their
# thread model gives the standard library its std::mutex and std::thread, which GoogleTest needs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(VELKOR_MINGW_TRIPLET i686-w64-mingw32)
# Floating point in SSE2 registers, as on x86-64: the fades compute in single precision, which the
# x87 unit (the compiler's default for i686) would hold at a higher one, rounding differently, and
# slowly. Every processor since the Pentium 4 and the Athlon 64 has SSE2.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
