// A file of the fuzz target's own in a directory of its own, under /dev/shm where there is one
// (files are saved with fsync, which costs nothing there) or else under TMPDIR or /tmp. Both go
// away when the fuzzer ends normally.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace velkor::fuzz {

inline const std::string& TempFilePath()
{
    static const std::string kPath = [] {
        const char* tmp = std::getenv("TMPDIR");
        const std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : tmp ? tmp : "/tmp";
        std::string dir = base + "/velkor-fuzz-XXXXXX";
        if (mkdtemp(dir.data()) == nullptr)
            std::abort();
        return dir + "/file.txt";
    }();
    static const bool kRemovedAtExit = std::atexit([] {
                                           std::remove(kPath.c_str());
                                           std::remove(kPath.substr(0, kPath.rfind('/')).c_str());
                                       }) == 0;
    (void)kRemovedAtExit;
    return kPath;
}

inline void WriteFileBytes(const std::string& path, std::string_view bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace velkor::fuzz
