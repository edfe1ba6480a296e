#include "files/dos_attributes.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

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

// The bits of the attribute's text, in the one form that this program and Samba write: "0x" and
// the bits in lowercase hex without leading zeros, at most 32 bits, ending at a NUL (Samba's
// binary form goes on after it) or at the end. Any other text counts as no attributes.
int16_t ParseDosBits(const std::string& value)
{
    constexpr size_t kMostDigits = 8;
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    const std::string_view text = std::string_view(value).substr(0, value.find('\0'));
    if (text.substr(0, 2) != "0x")
        return 0;
    const std::string_view digits = text.substr(2);
    if (digits.empty() || digits.size() > kMostDigits || (digits[0] == '0' && digits.size() > 1) ||
        digits.find_first_not_of(kHexDigits) != std::string_view::npos)
        return 0;
    uint32_t bits = 0;
    for (const char digit : digits)
        bits = bits << 4 | static_cast<uint32_t>(kHexDigits.find(digit));
    return static_cast<int16_t>(bits & static_cast<uint32_t>(kDosBits));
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
