#include "desktop/huge_page_heap.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace velkor {
namespace {

constexpr char kHugePages[] = "glibc.malloc.hugetlb=1";

}  // namespace

void UseHugePageHeap(char* argv[])
{
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    if (tunables && std::strstr(tunables, "glibc.malloc.hugetlb"))
        return;  // made by the program's first start, or by the user
    const std::string setting = tunables ? std::string(tunables) + ":" + kHugePages : kHugePages;
    setenv("GLIBC_TUNABLES", setting.c_str(), 1);
    execv("/proc/self/exe", argv);
}

}  // namespace velkor
