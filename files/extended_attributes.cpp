#include "files/extended_attributes.h"

#include <algorithm>
#include <cerrno>

#include "files/file_system.h"

namespace velkor {
namespace {

constexpr char kAccessAcl[] = "system.posix_acl_access";

bool IsUnsupported(int error) { return error == ENOTSUP; }

// Bytes of unknown length from a call that gives their length when handed no room, and fails with
// ERANGE when they grew in between.
template <typename Call>
std::optional<std::string> ReadSized(Call call)
{
    for (;;) {
        const ssize_t size = call(nullptr, 0);
        if (size < 0)
            return std::nullopt;
        std::string bytes(static_cast<size_t>(size), '\0');
        const ssize_t got = call(bytes.data(), bytes.size());
        if (got >= 0) {
            bytes.resize(static_cast<size_t>(got));
            return bytes;
        }
        if (errno != ERANGE)
            return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> ReadExtendedAttribute(const std::string& path, const char* name)
{
    FileSystem& fs = CurrentFileSystem();
    return ReadSized(
        [&](char* value, size_t size) { return fs.GetXattr(path, name, value, size); });
}

bool CopyExtendedAttributes(const std::string& from, const std::string& to)
{
    FileSystem& fs = CurrentFileSystem();
    const auto names =
        ReadSized([&](char* list, size_t size) { return fs.ListXattr(from, list, size); });
    if (!names)
        return IsUnsupported(errno);
    bool hasAccessAcl = false;
    for (size_t start = 0; start < names->size();) {
        const size_t end = std::min(names->find('\0', start), names->size());
        const std::string name = names->substr(start, end - start);
        start = end + 1;
        const auto value = ReadExtendedAttribute(from, name.c_str());
        if (!value && errno == ENODATA)
            continue;  // taken away since the listing
        if (!value)
            return false;
        // The system may have given the new file the same value (a security label), and may
        // refuse to have it set again.
        if (ReadExtendedAttribute(to, name.c_str()) != value &&
            fs.SetXattr(to, name.c_str(), value->data(), value->size()) != 0)
            return false;
        hasAccessAcl = hasAccessAcl || name == kAccessAcl;
    }
    return hasAccessAcl || fs.RemoveXattr(to, kAccessAcl) == 0 || errno == ENODATA ||
           IsUnsupported(errno);
}

}  // namespace velkor
