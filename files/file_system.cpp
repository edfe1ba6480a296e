/*
 * Forwards file operations to POSIX calls and decides which FileSystem object serves them.
 * CurrentFileSystem reads one shared pointer, which InstallFileSystem swaps, and falls back to a
 * built-in object while that pointer is null. NativePath turns a Text path into the UTF-8 string
 * that the path-taking methods expect, rejecting text that cannot name a file faithfully.
 */
#include "files/file_system.h"

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <utility>

#include "base/encoding.h"

namespace velkor {
namespace {

// Returns a reference to the pointer itself, so InstallFileSystem can exchange it in place; as a
// function-local static it is ready even when first used during static initialization.
FileSystem*& InstalledFileSystem()
{
    static FileSystem* installed = nullptr;
    return installed;
}

bool HasLoneSurrogate(TextView text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        // A valid pair takes two units, so the second is skipped: D83D DE00 passes, while DE00
        // alone or D83D at the end counts as lone.
        if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]))
            ++i;
        else if (IsHighSurrogate(text[i]) || IsLowSurrogate(text[i]))
            return true;
    }
    return false;
}

}  // namespace

int FileSystem::Open(const std::string& path, int flags, mode_t mode)
{
    return ::open(path.c_str(), flags, mode);
}

ssize_t FileSystem::Read(int fd, void* buffer, size_t size) { return ::read(fd, buffer, size); }

ssize_t FileSystem::Write(int fd, const void* data, size_t size) { return ::write(fd, data, size); }

int FileSystem::Fsync(int fd) { return ::fsync(fd); }

int FileSystem::Close(int fd) { return ::close(fd); }

int FileSystem::Rename(const std::string& from, const std::string& to)
{
    return ::rename(from.c_str(), to.c_str());
}

int FileSystem::Unlink(const std::string& path) { return ::unlink(path.c_str()); }

int FileSystem::Stat(const std::string& path, struct stat& info)
{
    return ::stat(path.c_str(), &info);
}

int FileSystem::Chmod(const std::string& path, mode_t mode) { return ::chmod(path.c_str(), mode); }

int FileSystem::Chown(const std::string& path, uid_t owner, gid_t group)
{
    return ::chown(path.c_str(), owner, group);
}

int FileSystem::Allocate(int fd, off_t length)
{
    return ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, length);
}

int FileSystem::Truncate(int fd, off_t length) { return ::ftruncate(fd, length); }

std::optional<std::string> FileSystem::ReadLink(const std::string& path)
{
    std::string target(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0)
            return std::nullopt;
        // readlink cuts a long name without an error and adds no NUL, so only a count below the
        // buffer size proves the name whole: one of exactly 256 bytes is read again with room for
        // 512.
        if (static_cast<size_t>(length) < target.size()) {
            target.resize(static_cast<size_t>(length));
            return target;
        }
        target.resize(target.size() * 2);  // the name may have been cut short
    }
}

ssize_t FileSystem::ListXattr(const std::string& path, char* names, size_t size)
{
    return ::listxattr(path.c_str(), names, size);
}

ssize_t FileSystem::GetXattr(const std::string& path, const char* name, void* value, size_t size)
{
    return ::getxattr(path.c_str(), name, value, size);
}

int FileSystem::SetXattr(const std::string& path, const char* name, const void* value, size_t size)
{
    return ::setxattr(path.c_str(), name, value, size, 0);
}

int FileSystem::RemoveXattr(const std::string& path, const char* name)
{
    return ::removexattr(path.c_str(), name);
}

FileSystem& CurrentFileSystem()
{
    static FileSystem system;
    FileSystem* installed = InstalledFileSystem();
    return installed ? *installed : system;
}

FileSystem* InstallFileSystem(FileSystem* fs) { return std::exchange(InstalledFileSystem(), fs); }

std::optional<std::string> NativePath(TextView path)
{
    if (path.empty() || path.find(u'\0') != TextView::npos || HasLoneSurrogate(path))
        return std::nullopt;
    return TextToUtf8(path);
}

}  // namespace velkor
