// platform/kernel32.h on the simulated window system's processes.
#include "platform/kernel32.h"

#include <cstdint>
#include <span>

#include "platform/win_constants.h"
#include "sim/backend.h"

namespace velkor {
namespace {

using sim::Turn;

}  // namespace

HANDLE OpenProcess(DWORD access, BOOL, DWORD processId)
{
    auto* windows = Turn();
    if (!windows || !(access & PROCESS_VM_READ))
        return nullptr;
    return windows->OpenProcessHandle(processId);
}

BOOL ReadProcessMemory(HANDLE process, LPCVOID baseAddress, LPVOID buffer, SIZE_T size,
                       SIZE_T* bytesRead)
{
    if (bytesRead)
        *bytesRead = 0;
    auto* windows = Turn();
    const DWORD id = windows ? windows->ProcessOfHandle(process) : 0;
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
    auto* windows = Turn();
    return windows && windows->CloseProcessHandle(handle) ? 1 : 0;
}

}  // namespace velkor
