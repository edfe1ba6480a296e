// platform/kernel32.h on the simulated window system's processes.
#include "platform/kernel32.h"

#include <cstdint>
#include <span>

#include "platform/win_constants.h"
#include "sim/backend.h"

namespace velkor {
namespace {

using sim::Enter;

}  // namespace

HANDLE OpenProcess(DWORD access, BOOL, DWORD processId)
{
    auto* windows = Enter();
    // One of the two rights is enough; the handle keeps the requested access, which the read and
    // write calls check later.
    if (!windows || !(access & (PROCESS_VM_READ | PROCESS_VM_WRITE)))
        return nullptr;
    return windows->OpenProcessHandle(processId, access);
}

BOOL ReadProcessMemory(HANDLE process, LPCVOID baseAddress, LPVOID buffer, SIZE_T size,
                       SIZE_T* bytesRead)
{
    // Cleared before any check, so each failing path reports 0 bytes; the full size is stored only
    // after the whole read has succeeded.
    if (bytesRead)
        *bytesRead = 0;
    auto* windows = Enter();
    // The id stays 0 without a window system or when the handle does not yield a process for
    // reading.
    const DWORD id = windows ? windows->ProcessOfHandle(process, PROCESS_VM_READ) : 0;
    const auto address = reinterpret_cast<std::uintptr_t>(baseAddress);
    if (!id || !buffer || address > 0xFFFFFFFFu)
        return 0;
    const std::span<std::uint8_t> out(static_cast<std::uint8_t*>(buffer), size);
    if (!windows->Memory(id).Read(static_cast<sim::Address>(address), out))
        return 0;
    if (bytesRead)
        *bytesRead = size;
    return 1;
}

BOOL CloseHandle(HANDLE handle)
{
    auto* windows = Enter();
    return windows && windows->CloseProcessHandle(handle) ? 1 : 0;
}

DWORD GetCurrentProcessId()
{
    auto* windows = Enter();
    return windows ? windows->CurrentProcess() : 0;
}

// Does not go through Enter, so it costs no time, gives the client no turn and works with no
// window system installed.
HANDLE GetCurrentProcess() { return sim::WindowSystem::CurrentProcessHandle(); }

LPVOID VirtualAlloc(LPVOID address, SIZE_T size, DWORD allocationType, DWORD protect)
{
    auto* windows = Enter();
    const auto wanted = reinterpret_cast<std::uintptr_t>(address);
    // Reserving and committing must be asked for together. The size limit protects the 32-bit cast
    // below, where 0x100000001 would become 1 byte.
    if (!windows || size == 0 || size > 0xFFFFFFFFu || wanted > 0xFFFFFFFFu ||
        (allocationType & (MEM_COMMIT | MEM_RESERVE)) != (MEM_COMMIT | MEM_RESERVE) ||
        protect != PAGE_READWRITE)
        return nullptr;
    // CurrentProcess decides whose memory grows, so a call from a client's window procedure
    // allocates in that client.
    sim::ProcessMemory& memory = windows->Memory(windows->CurrentProcess());
    const auto bytes = static_cast<std::uint32_t>(size);
    if (!address)
        return reinterpret_cast<LPVOID>(std::uintptr_t{memory.Allocate(bytes)});
    // A requested address is either granted exactly or the call fails; no other place is tried.
    return memory.AllocateAt(static_cast<sim::Address>(wanted), bytes) ? address : nullptr;
}

BOOL VirtualFree(LPVOID address, SIZE_T size, DWORD freeType)
{
    auto* windows = Enter();
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    // Only a release with size 0 is accepted, so part of a block cannot be freed by passing its
    // length.
    if (!windows || size != 0 || freeType != MEM_RELEASE || at > 0xFFFFFFFFu)
        return 0;
    return windows->Memory(windows->CurrentProcess()).Free(static_cast<sim::Address>(at)) ? 1 : 0;
}

BOOL WriteProcessMemory(HANDLE process, LPVOID baseAddress, LPCVOID buffer, SIZE_T size,
                        SIZE_T* bytesWritten)
{
    if (bytesWritten)
        *bytesWritten = 0;
    auto* windows = Enter();
    // Asks for the write right, so a handle opened with PROCESS_VM_READ alone is no use here.
    const DWORD id = windows ? windows->ProcessOfHandle(process, PROCESS_VM_WRITE) : 0;
    const auto address = reinterpret_cast<std::uintptr_t>(baseAddress);
    if (!id || !buffer || address > 0xFFFFFFFFu)
        return 0;
    const std::span<const std::uint8_t> bytes(static_cast<const std::uint8_t*>(buffer), size);
    if (!windows->Memory(id).Write(static_cast<sim::Address>(address), bytes))
        return 0;
    if (bytesWritten)
        *bytesWritten = size;
    return 1;
}

}  // namespace velkor
