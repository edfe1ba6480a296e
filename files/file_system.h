// The file system as the operations of files/ reach it: the few POSIX calls they make, behind one
// interface. The default forwards each call to the system; a test installs one that fails a chosen
// call (a write cut short, a rename refused) to show what a failure leaves behind.
// Calls follow the POSIX convention: -1 (or a negative count) and errno on failure.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <optional>
#include <string>

#include "base/scoped_install.h"
#include "base/text.h"

namespace velkor {

class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual int Open(const std::string& path, int flags, mode_t mode);
    virtual ssize_t Read(int fd, void* buffer, size_t size);
    virtual ssize_t Write(int fd, const void* data, size_t size);
    virtual int Fsync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const std::string& from, const std::string& to);
    virtual int Unlink(const std::string& path);
    virtual int Stat(const std::string& path, struct stat& info);
    virtual int Chmod(const std::string& path, mode_t mode);
    virtual int Chown(const std::string& path, uid_t owner, gid_t group);
    // Reserves disk room for the first length bytes of the file without changing its length.
    virtual int Allocate(int fd, off_t length);
    virtual int Truncate(int fd, off_t length);
    // What the symbolic link at path names, or nothing (errno set) when path is not a link.
    virtual std::optional<std::string> ReadLink(const std::string& path);
    // The names of the file's extended attributes, each ending in a NUL, as listxattr gives them.
    virtual ssize_t ListXattr(const std::string& path, char* names, size_t size);
    virtual ssize_t GetXattr(const std::string& path, const char* name, void* value, size_t size);
    virtual int SetXattr(const std::string& path, const char* name, const void* value, size_t size);
    virtual int RemoveXattr(const std::string& path, const char* name);
};

// The file system in use; the system's own until another is installed.
FileSystem& CurrentFileSystem();

// Makes fs the file system in use (nullptr: the system's own) and returns the one it replaces
// (nullptr for the system's own). The caller keeps ownership and keeps fs alive while it is in use.
FileSystem* InstallFileSystem(FileSystem* fs);
using ScopedFileSystem = ScopedInstall<FileSystem*, InstallFileSystem>;

// A Text path as the file system names it: UTF-8. The empty path, a path holding a NUL character
// (which the system would silently cut short) and one holding a surrogate without its partner
// (which UTF-8 cannot hold, so it would name another file) name nothing.
std::optional<std::string> NativePath(TextView path);

}  // namespace velkor
