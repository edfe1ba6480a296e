// Installs a file system for the length of a scope and puts the previous one back afterwards.
#pragma once

#include "files/file_system.h"

namespace velkor::test {

class ScopedFileSystem {
public:
    explicit ScopedFileSystem(FileSystem& fs) : previous_(InstallFileSystem(fs)) {}
    ~ScopedFileSystem() { InstallFileSystem(previous_); }
    ScopedFileSystem(const ScopedFileSystem&) = delete;
    ScopedFileSystem& operator=(const ScopedFileSystem&) = delete;

private:
    FileSystem& previous_;
};

}  // namespace velkor::test
