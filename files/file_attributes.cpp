/*
 * Looks up ordinary files and reads or replaces their attributes, which live in two places: the
 * permission bits decide whether a file counts as read-only, while ReadDosBits and WriteDosBits
 * handle the stored bits. The setters share SetAttributes, which has to make the file writable
 * before storing the bits and sets the final mode last.
 */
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

// The native path of path together with what the file system says of it, when path is found.
std::optional<std::string> FindFile(const Text& path, struct stat& info)
{
    auto native = NativePath(path);
    // Stat follows symbolic links, so a link to an ordinary file passes the S_ISREG test.
    if (!native || CurrentFileSystem().Stat(*native, info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return native;
}

void SetAttributes(const Text& path, int16_t bits)
{
    struct stat info {};
    const auto native = FindFile(path, info);
    if (!native)
        return;
    FileSystem& fs = CurrentFileSystem();
    const mode_t permissions = info.st_mode & kPermissionBits;
    // Only a writable file lets its owner change a user extended attribute.
    if (IsReadOnlyMode(permissions))
        fs.Chmod(*native, permissions | S_IWUSR);
    WriteDosBits(*native, bits);
    const bool readOnly = (bits & kReadOnlyAttribute) != 0;
    // Built from the mode read before the temporary Chmod. Write bits of group and others do not
    // come back: 0664 becomes 0444 when read-only, and later 0644.
    fs.Chmod(*native, readOnly ? permissions & ~kWriteBits : permissions | S_IWUSR);
}

}  // namespace

bool FileExists(const Text& path)
{
    struct stat info {};
    return FindFile(path, info).has_value();
}

int16_t GetFileAttr(const Text& path)
{
    struct stat info {};
    const auto native = FindFile(path, info);
    if (!native)
        return 0;
    const int16_t readOnly = IsReadOnlyMode(info.st_mode) ? kReadOnlyAttribute : int16_t{0};
    return static_cast<int16_t>(readOnly | ReadDosBits(*native));
}

void SetFileNormal(const Text& path) { SetAttributes(path, 0); }

void SetFileReadOnly(const Text& path) { SetAttributes(path, kReadOnlyAttribute); }

void SetFileHidden(const Text& path) { SetAttributes(path, kHiddenAttribute); }

}  // namespace velkor
