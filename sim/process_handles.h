// The handles OpenProcess gives out: the process each one opens and the access it grants, until
// CloseHandle.
#pragma once

#include <cstdint>
#include <map>

#include "platform/win_types.h"

namespace velkor::sim {

class ProcessHandles {
public:
    HANDLE Open(DWORD process, DWORD access);
    // The process the handle opens, when it grants neededAccess; 0 otherwise.
    DWORD ProcessOf(HANDLE handle, DWORD neededAccess) const;
    bool Close(HANDLE handle);
    size_t Count() const { return handles_.size(); }

private:
    struct Opened {
        DWORD process;
        DWORD access;
    };

    std::map<HANDLE, Opened> handles_;
    std::uintptr_t next_ = 0x0100;
};

}  // namespace velkor::sim
