// The desktop program's heap in huge pages. Every 5 ms the fader window's timer writes the fade of
// its line afresh, 1.4 MB for the longest line the window takes. Between two ticks the machine
// forgets where those pages lie, and finding hundreds of small pages again (slower still under a
// virtual machine) costs as much as writing them; in 2 MiB pages there are one or two to find.
// glibc's malloc takes huge pages only when its setting says so as the process starts, so the
// program starts itself once more with that setting.
#pragma once

namespace velkor {

// Runs the program again from its start, in the same process with the same arguments, with
// glibc's malloc taking huge pages, unless the setting is made already (a user's own, even
// glibc.malloc.hugetlb=0, is kept, so that the program runs under a debugger or valgrind as it
// was started); goes on where it cannot.
void UseHugePageHeap(char* argv[]);

}  // namespace velkor
