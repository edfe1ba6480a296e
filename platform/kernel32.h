// The process functions, with the names and argument order of their Win32 namesakes: those the
// automation uses to read the chat client's memory, and those a program uses for memory of its own.
// Defined by the backend that VELKOR_PLATFORM chooses (see user32.h).
//
// A program that wants another process to read its records (the chat client's people list) puts
// them in memory from VirtualAlloc and writes them with WriteProcessMemory on GetCurrentProcess ().
// That works on the platform and on the simulated processes alike: a simulated process's memory is
// an address space apart, which no pointer of the host program reaches, so plain writes through
// the address would not.
#pragma once

#include "platform/win_types.h"

namespace velkor {

// A handle for reading (PROCESS_VM_READ) or writing (PROCESS_VM_WRITE) the process's memory, or 0
// when the process does not exist or access holds neither.
HANDLE OpenProcess(DWORD access, BOOL inheritHandle, DWORD processId);

// Copies size bytes from the process's address baseAddress into buffer; the process is a handle
// opened with PROCESS_VM_READ or GetCurrentProcess (). When any byte of the range lies outside the
// process's memory nothing is copied and the result is 0; bytesRead (if given) holds the bytes
// copied.
BOOL ReadProcessMemory(HANDLE process, LPCVOID baseAddress, LPVOID buffer, SIZE_T size,
                       SIZE_T* bytesRead);

BOOL CloseHandle(HANDLE handle);

// The identifier of the calling process, and a handle to it with every access right (it needs no
// CloseHandle).
DWORD GetCurrentProcessId();
HANDLE GetCurrentProcess();

// Reserves and commits size bytes of the calling process's memory, all 0, readable and writable
// (allocationType MEM_COMMIT | MEM_RESERVE, protect PAGE_READWRITE). At address when it is given
// (nullptr when that range is taken), else where the process chooses. A block's addresses end where
// it does: a read past its end leads nowhere.
LPVOID VirtualAlloc(LPVOID address, SIZE_T size, DWORD allocationType, DWORD protect);
// Frees the block at address (size 0, freeType MEM_RELEASE); reads of it lead nowhere afterwards.
BOOL VirtualFree(LPVOID address, SIZE_T size, DWORD freeType);

// Copies size bytes from buffer to the process's address baseAddress; the process is
// GetCurrentProcess () or a handle opened with PROCESS_VM_WRITE. When any byte of the range lies
// outside the process's memory nothing is written and the result is 0.
BOOL WriteProcessMemory(HANDLE process, LPVOID baseAddress, LPCVOID buffer, SIZE_T size,
                        SIZE_T* bytesWritten);

}  // namespace velkor
