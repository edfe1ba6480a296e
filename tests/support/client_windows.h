// The client's windows as tests find them: by the automation's own descriptions of them
// (client/client_windows.h).
#pragma once

#include "client/client_windows.h"

namespace velkor::test {

// The MDI client's "AOL Child" captioned caption; 0 when none.
inline HWND FindMdiChild(const char* caption) { return Resolve(MdiChild(caption)); }

}  // namespace velkor::test
