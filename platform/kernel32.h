// The process functions the automation uses to read the chat client's memory, with the names and
// argument order of their Win32 namesakes. Defined by the backend chosen at link time (see
// user32.h).
#pragma once

#include "platform/win_types.h"

namespace velkor {

// A handle for reading the process's memory, or 0 when the process does not exist or access lacks
// PROCESS_VM_READ.
HANDLE OpenProcess(DWORD access, BOOL inheritHandle, DWORD processId);

// Copies size bytes from the process's address baseAddress into buffer. When any byte of the range
// lies outside the process's memory nothing is copied and the result is 0; bytesRead (if given)
// holds the bytes copied.
BOOL ReadProcessMemory(HANDLE process, LPCVOID baseAddress, LPVOID buffer, SIZE_T size,
                       SIZE_T* bytesRead);

BOOL CloseHandle(HANDLE handle);

}  // namespace velkor
