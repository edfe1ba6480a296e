// A fresh directory under the system's temporary directory, removed with everything in it (even
// after a test took write permission away) when the test ends; and small byte-level file and
// extended attribute helpers.
#pragma once

#include <stdlib.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/encoding.h"
#include "base/text.h"

namespace velkor::test {

class TempDir {
public:
    TempDir()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "velkor-files-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempDir()
    {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The native path of name inside the directory.
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    // The same as the Text the operations take.
    Text Path(const std::string& name) const { return Utf8ToText(File(name)); }
    const std::filesystem::path& Directory() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline bool IsRoot() { return ::geteuid() == 0; }

// True when the file system of the file at path keeps user extended attributes (some network and
// older file systems, and tmpfs on older kernels, keep none).
inline bool KeepsUserAttributes(const std::string& path)
{
    if (::setxattr(path.c_str(), "user.velkor-probe", "1", 1, 0) != 0)
        return false;
    ::removexattr(path.c_str(), "user.velkor-probe");
    return true;
}

// The value of the file's extended attribute name, or "(none)" when it has none.
inline std::string Attribute(const std::string& path, const char* name)
{
    std::string value(4096, '\0');
    const ssize_t size = ::getxattr(path.c_str(), name, value.data(), value.size());
    if (size < 0)
        return "(none)";
    value.resize(static_cast<size_t>(size));
    return value;
}

}  // namespace velkor::test
