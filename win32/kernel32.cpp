// platform/kernel32.h over the real kernel32.
#include "platform/kernel32.h"

#include "win32/edge.h"

namespace velkor {

using win32::Ours;
using win32::Real;

HANDLE OpenProcess(DWORD access, BOOL inheritHandle, DWORD processId)
{
    // A failed open gives null, which keeps its value through Ours, so callers can test the
    // platform handle for null.
    return Ours(::OpenProcess(access, inheritHandle, processId));
}

BOOL ReadProcessMemory(HANDLE process, LPCVOID baseAddress, LPVOID buffer, SIZE_T size,
                       SIZE_T* bytesRead)
{
    ::SIZE_T read = 0;
    // The count goes into a local of the real SIZE_T, so the platform's pointer needs no cast and
    // may be null.
    const BOOL done = ::ReadProcessMemory(Real(process), baseAddress, buffer, size, &read);
    // Stored whether or not the read succeeded; the local starts at 0, so the caller's variable is
    // never left unset.
    if (bytesRead)
        *bytesRead = read;
    return done;
}

BOOL CloseHandle(HANDLE handle) { return ::CloseHandle(Real(handle)); }

DWORD GetCurrentProcessId() { return ::GetCurrentProcessId(); }

// This is a pseudo handle that means the calling process wherever it is used, so it needs no
// CloseHandle.
HANDLE GetCurrentProcess() { return Ours(::GetCurrentProcess()); }

LPVOID VirtualAlloc(LPVOID address, SIZE_T size, DWORD allocationType, DWORD protect)
{
    return ::VirtualAlloc(address, size, allocationType, protect);
}

BOOL VirtualFree(LPVOID address, SIZE_T size, DWORD freeType)
{
    return ::VirtualFree(address, size, freeType);
}

BOOL WriteProcessMemory(HANDLE process, LPVOID baseAddress, LPCVOID buffer, SIZE_T size,
                        SIZE_T* bytesWritten)
{
    ::SIZE_T written = 0;
    const BOOL done = ::WriteProcessMemory(Real(process), baseAddress, buffer, size, &written);
    // As in ReadProcessMemory, the count is passed on even when the call fails.
    if (bytesWritten)
        *bytesWritten = written;
    return done;
}

}  // namespace velkor
