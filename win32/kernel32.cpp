// platform/kernel32.h over the real kernel32.
#include "platform/kernel32.h"

#include "win32/edge.h"

namespace velkor {

using win32::Ours;
using win32::Real;

HANDLE OpenProcess(DWORD access, BOOL inheritHandle, DWORD processId)
{
    return Ours(::OpenProcess(access, inheritHandle, processId));
}

BOOL ReadProcessMemory(HANDLE process, LPCVOID baseAddress, LPVOID buffer, SIZE_T size,
                       SIZE_T* bytesRead)
{
    ::SIZE_T read = 0;
    const BOOL done = ::ReadProcessMemory(Real(process), baseAddress, buffer, size, &read);
    if (bytesRead)
        *bytesRead = read;
    return done;
}

BOOL CloseHandle(HANDLE handle) { return ::CloseHandle(Real(handle)); }

}  // namespace velkor
