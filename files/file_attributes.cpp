#include "files/file_attributes.h"

#include <sys/stat.h>

#include <optional>
#include <string>

#include "files/dos_attributes.h"
#include "files/file_system.h"

namespace velkor {
namespace {

constexpr mode_t kPermissionBits = 07777;
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

// The native path of Path together with what the file system says of it, when Path is found.
std::optional<std::string> FindFile(const Text& Path, struct stat& info)
{
    auto path = NativePath(Path);
    if (!path || CurrentFileSystem().Stat(*path, info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return path;
}

void SetAttributes(const Text& Path, int16_t bits)
{
    struct stat info{};
    const auto path = FindFile(Path, info);
    if (!path)
        return;
    FileSystem& fs = CurrentFileSystem();
    const mode_t permissions = info.st_mode & kPermissionBits;
    // Only a writable file lets its owner change a user extended attribute.
    if (IsReadOnlyMode(permissions))
        fs.Chmod(*path, permissions | S_IWUSR);
    WriteDosBits(*path, bits);
    const bool read_only = (bits & kReadOnlyAttribute) != 0;
    fs.Chmod(*path, read_only ? permissions & ~kWriteBits : permissions | S_IWUSR);
}

}  // namespace

bool FileExists(const Text& Path)
{
    struct stat info{};
    return FindFile(Path, info).has_value();
}

int16_t GetFileAttr(const Text& Path)
{
    struct stat info{};
    const auto path = FindFile(Path, info);
    if (!path)
        return 0;
    const int16_t read_only = IsReadOnlyMode(info.st_mode) ? kReadOnlyAttribute : int16_t{0};
    return static_cast<int16_t>(read_only | ReadDosBits(*path));
}

void SetFileNormal(const Text& Path) { SetAttributes(Path, 0); }

void SetFileReadOnly(const Text& Path) { SetAttributes(Path, kReadOnlyAttribute); }

void SetFileHidden(const Text& Path) { SetAttributes(Path, kHiddenAttribute); }

}  // namespace velkor
