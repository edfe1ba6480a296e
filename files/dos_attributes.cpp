#include "files/dos_attributes.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "files/file_system.h"

namespace velkor {
namespace {

constexpr char kDosAttributeName[] = "user.DOSATTRIB";
constexpr int16_t kDosBits = kHiddenAttribute | kSystemAttribute | kArchiveAttribute;

std::optional<std::string> ReadDosAttribute(const std::string& path)
{
    FileSystem& fs = CurrentFileSystem();
    const ssize_t size = fs.GetXattr(path, kDosAttributeName, nullptr, 0);
    if (size <= 0)
        return std::nullopt;
    std::string value(static_cast<size_t>(size), '\0');
    const ssize_t got = fs.GetXattr(path, kDosAttributeName, value.data(), value.size());
    if (got < 0)
        return std::nullopt;
    value.resize(static_cast<size_t>(got));
    return value;
}

// The bits of the attribute's text: "0x" and hex digits, ending at a NUL or at the end.
int16_t ParseDosBits(const std::string& value)
{
    const std::string text = value.substr(0, value.find('\0'));
    if (text.size() < 3 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X'))
        return 0;
    char* end = nullptr;
    const unsigned long bits = std::strtoul(text.c_str() + 2, &end, 16);
    if (*end != '\0')
        return 0;
    return static_cast<int16_t>(bits & static_cast<unsigned long>(kDosBits));
}

}  // namespace

bool IsReadOnlyMode(mode_t mode) { return (mode & S_IWUSR) == 0; }

int16_t ReadDosBits(const std::string& path)
{
    const auto value = ReadDosAttribute(path);
    return value ? ParseDosBits(*value) : int16_t{0};
}

bool WriteDosBits(const std::string& path, int16_t bits)
{
    FileSystem& fs = CurrentFileSystem();
    bits &= kDosBits;
    if (bits == 0)
        return fs.RemoveXattr(path, kDosAttributeName) == 0 || errno == ENODATA;
    char text[16];
    const int length = std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(bits));
    return fs.SetXattr(path, kDosAttributeName, text, static_cast<size_t>(length) + 1) == 0;
}

void CopyDosBits(const std::string& from, const std::string& to)
{
    if (const int16_t bits = ReadDosBits(from))
        WriteDosBits(to, bits);
}

}  // namespace velkor
