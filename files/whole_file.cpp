#include "files/whole_file.h"

#include <fcntl.h>

#include <cerrno>
#include <optional>
#include <random>

#include "files/dos_attributes.h"
#include "files/extended_attributes.h"
#include "files/file_system.h"

namespace velkor {
namespace {

enum class Outcome { Done, Failed, Refused };

constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask, as for any new file
// What a replacement's temporary file allows until it holds the whole content and the old file's
// attributes: no more than the owner's reading and writing.
constexpr mode_t kPrivateMode = S_IRUSR | S_IWUSR;
constexpr mode_t kPermissionBits = 07777;
constexpr size_t kReadChunk = 64 * 1024;

std::string DirectoryOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Creates a new temporary file in directory with the permission bits mode (narrowed by the umask):
// its path goes to temp, its descriptor is the result.
int CreateTemporaryFile(FileSystem& fs, const std::string& directory, mode_t mode,
                        std::string& temp)
{
    static std::mt19937 random{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = directory + "/.velkor-save-" + std::to_string(random());
        const int fd = fs.Open(temp, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

struct ClosesOnExit {
    FileSystem& fs;
    int fd;
    ~ClosesOnExit() { fs.Close(fd); }
};

bool WriteAll(FileSystem& fs, int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = fs.Write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Writes bytes into the new file fd, flushes it to disk and closes it.
bool FillAndClose(FileSystem& fs, int fd, std::string_view bytes)
{
    const bool written = WriteAll(fs, fd, bytes) && fs.Fsync(fd) == 0;
    const bool closed = fs.Close(fd) == 0;
    return written && closed;
}

// An existing target may be replaced when it is an ordinary file that the caller could open for
// writing and that does not carry the read-only attribute (which binds even the superuser).
bool MayReplace(FileSystem& fs, const std::string& target, const struct stat& info)
{
    if (!S_ISREG(info.st_mode) || IsReadOnlyMode(info.st_mode))
        return false;
    const int probe = fs.Open(target, O_WRONLY | O_NONBLOCK | O_CLOEXEC, 0);
    if (probe < 0)
        return false;
    fs.Close(probe);
    return true;
}

// Gives the replacement the extended attributes (the access ACL among them) and then the permission
// bits of the file it replaces: refused when an attribute cannot be carried over, which the
// replacement would lose, failed when the permission bits cannot be set.
Outcome Inherit(FileSystem& fs, const std::string& temp, const std::string& target,
                const struct stat& info)
{
    if (!CopyExtendedAttributes(target, temp))
        return Outcome::Refused;
    return fs.Chmod(temp, info.st_mode & kPermissionBits) == 0 ? Outcome::Done : Outcome::Failed;
}

// Flushes the folder's entries to disk, so that a rename in it survives a crash. A folder that
// may not be opened for reading is left for the system to flush; a file system that cannot flush
// a folder says EINVAL.
bool FlushFolder(FileSystem& fs, const std::string& directory)
{
    const int fd = fs.Open(directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0)
        return true;
    const bool flushed = fs.Fsync(fd) == 0 || errno == EINVAL;
    fs.Close(fd);
    return flushed;
}

// The name that path leads to through its symbolic links, whether or not a file is there; nothing
// for more links in a row than the system itself follows (a loop).
std::optional<std::string> FollowLinks(FileSystem& fs, std::string path)
{
    constexpr int kMostLinks = 40;
    for (int link = 0; link < kMostLinks; ++link) {
        const auto named = fs.ReadLink(path);
        if (!named)
            return path;
        path = !named->empty() && named->front() == '/' ? *named : DirectoryOf(path) + "/" + *named;
    }
    return std::nullopt;
}

// A step that the folder or the file system does not allow, as opposed to one that failed.
bool IsRefusal(int error) { return error == EACCES || error == EPERM; }

// The all-or-nothing save: bytes go to a temporary file beside target, which replaces it only once
// it is completely written and flushed; the folder is flushed after the rename. In place of an old
// file (old), the temporary file is private until it holds the content and then takes the old
// file's owner, group, extended attributes and permission bits. Refused, with nothing changed,
// when the temporary file, its owner, an attribute or the rename is not allowed.
Outcome Replace(FileSystem& fs, const std::string& target, std::string_view bytes,
                const struct stat* old)
{
    std::string temp;
    const mode_t mode = old ? old->st_mode & kPrivateMode : kNewFileMode;
    const int fd = CreateTemporaryFile(fs, DirectoryOf(target), mode, temp);
    if (fd < 0)
        return IsRefusal(errno) ? Outcome::Refused : Outcome::Failed;
    const auto discard = [&](Outcome outcome) {
        fs.Unlink(temp);
        return outcome;
    };
    if (old && fs.Chown(temp, old->st_uid, old->st_gid) != 0) {
        fs.Close(fd);
        return discard(Outcome::Refused);
    }
    if (!FillAndClose(fs, fd, bytes))
        return discard(Outcome::Failed);
    if (old) {
        const Outcome inherited = Inherit(fs, temp, target, *old);
        if (inherited != Outcome::Done)
            return discard(inherited);
    }
    if (fs.Rename(temp, target) != 0)
        return discard(IsRefusal(errno) ? Outcome::Refused : Outcome::Failed);
    return FlushFolder(fs, DirectoryOf(target)) ? Outcome::Done : Outcome::Failed;
}

// Writes bytes over the file at target itself, which keeps the file, its links, owner and
// attributes. Disk room for the bytes is reserved first, so that a full disk refuses the save
// before anything changes; a write that fails after that leaves the file part written.
bool WriteInPlace(FileSystem& fs, const std::string& target, std::string_view bytes,
                  const struct stat& info)
{
    const int fd = fs.Open(target, O_WRONLY | O_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const auto length = static_cast<off_t>(bytes.size());
    // A file system that cannot reserve room is written without.
    if (length > info.st_size && fs.Allocate(fd, length) != 0 && errno != EOPNOTSUPP &&
        errno != ENOSYS) {
        fs.Close(fd);
        return false;
    }
    const bool written =
        WriteAll(fs, fd, bytes) && fs.Truncate(fd, length) == 0 && fs.Fsync(fd) == 0;
    const bool closed = fs.Close(fd) == 0;
    return written && closed;
}

}  // namespace

bool ReadFilePieces(const std::string& path, const std::function<void(size_t)>& begin,
                    const std::function<void(std::string_view)>& take)
{
    FileSystem& fs = CurrentFileSystem();
    struct stat info {};
    if (fs.Stat(path, info) != 0 || !S_ISREG(info.st_mode))
        return false;
    const int fd = fs.Open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const ClosesOnExit closes{fs, fd};
    begin(static_cast<size_t>(info.st_size));
    char chunk[kReadChunk];
    for (;;) {
        const ssize_t got = fs.Read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        take(std::string_view(chunk, static_cast<size_t>(got)));
    }
}

std::optional<std::string> ReadWholeFile(const std::string& path)
{
    std::string bytes;
    bool read = false;
    const bool held = RunWithinMemory([&] {
        read = ReadFilePieces(
            path, [&](size_t size) { bytes.reserve(size); },
            [&](std::string_view piece) { bytes.append(piece); });
    });
    if (!held || !read)
        return std::nullopt;
    return bytes;
}

bool NothingAt(const std::string& path)
{
    struct stat info {};
    return CurrentFileSystem().Stat(path, info) != 0 && errno == ENOENT;
}

bool SaveWholeFile(const std::string& path, std::string_view bytes)
{
    FileSystem& fs = CurrentFileSystem();
    const auto target = FollowLinks(fs, path);
    if (!target)
        return false;
    struct stat info {};
    const bool exists = fs.Stat(*target, info) == 0;
    if (!exists && errno != ENOENT)
        return false;
    if (!exists)
        return Replace(fs, *target, bytes, nullptr) == Outcome::Done;
    if (!MayReplace(fs, *target, info))
        return false;
    if (info.st_nlink == 1) {
        const Outcome outcome = Replace(fs, *target, bytes, &info);
        if (outcome != Outcome::Refused)
            return outcome == Outcome::Done;
    }
    return WriteInPlace(fs, *target, bytes, info);
}

}  // namespace velkor
