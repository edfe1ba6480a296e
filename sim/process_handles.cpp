/*
 * Numbers handles from 0x0100 in steps of 4 and answers for each until it is closed.
 */
#include "sim/process_handles.h"

namespace velkor::sim {

HANDLE ProcessHandles::Open(DWORD process, DWORD access)
{
    const auto handle = reinterpret_cast<HANDLE>(next_);
    next_ += 4;
    handles_[handle] = {process, access};
    return handle;
}

DWORD ProcessHandles::ProcessOf(HANDLE handle, DWORD neededAccess) const
{
    const auto it = handles_.find(handle);
    // Every requested bit must be granted: access 0x18 satisfies 0x10, but 0x10 does not satisfy
    // 0x18.
    if (it == handles_.end() || (it->second.access & neededAccess) != neededAccess)
        return 0;
    return it->second.process;
}

bool ProcessHandles::Close(HANDLE handle) { return handles_.erase(handle) != 0; }

}  // namespace velkor::sim
