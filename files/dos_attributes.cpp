#include "files/dos_attributes.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string_view>

#include "files/extended_attributes.h"
#include "files/file_system.h"

namespace velkor {
namespace {

constexpr char kDosAttributeName[] = "user.DOSATTRIB";
constexpr uint32_t kDosBits = kHiddenAttribute | kSystemAttribute | kArchiveAttribute;
constexpr uint32_t kSetterBits = kReadOnlyAttribute | kDosBits;

// The attribute's value taken apart: the bits of its text and what follows the text's NUL.
struct DosValue {
    uint32_t bits;
    std::string_view binary;
};

// The value, when its text is in the one form that this program and Samba write: "0x" and the bits
// in lowercase hex without leading zeros, at most 32 bits, ending at a NUL or at the end.
std::optional<DosValue> ParseDosValue(std::string_view value)
{
    constexpr size_t kMostDigits = 8;
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    const size_t end = value.find('\0');
    const std::string_view text = value.substr(0, end);
    if (text.substr(0, 2) != "0x")
        return std::nullopt;
    const std::string_view digits = text.substr(2);
    if (digits.empty() || digits.size() > kMostDigits || (digits[0] == '0' && digits.size() > 1) ||
        digits.find_first_not_of(kHexDigits) != std::string_view::npos)
        return std::nullopt;
    uint32_t bits = 0;
    for (const char digit : digits)
        bits = bits << 4 | static_cast<uint32_t>(kHexDigits.find(digit));
    return DosValue{bits, end == std::string_view::npos ? "" : value.substr(end + 1)};
}

std::string DosValueBytes(uint32_t bits, std::string_view binary)
{
    char text[16];
    const int length = std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(bits));
    std::string value(text, static_cast<size_t>(length) + 1);  // with the NUL
    return value.append(binary);
}

}  // namespace

bool IsReadOnlyMode(mode_t mode) { return (mode & S_IWUSR) == 0; }

int16_t ReadDosBits(const std::string& path)
{
    const auto value = ReadExtendedAttribute(path, kDosAttributeName);
    const auto parsed = value ? ParseDosValue(*value) : std::nullopt;
    return parsed ? static_cast<int16_t>(parsed->bits & kDosBits) : int16_t{0};
}

bool WriteDosBits(const std::string& path, int16_t bits)
{
    FileSystem& fs = CurrentFileSystem();
    const auto value = ReadExtendedAttribute(path, kDosAttributeName);
    const auto old = value ? ParseDosValue(*value) : std::nullopt;
    const auto asked = static_cast<uint32_t>(bits);
    const uint32_t oldBits = old ? old->bits : 0;
    const uint32_t newBits =
        old ? (oldBits & ~kSetterBits) | (asked & kSetterBits) : asked & kDosBits;
    if (newBits == oldBits)
        return true;
    const std::string_view binary = old ? old->binary : "";
    if (newBits == 0 && binary.empty())
        return fs.RemoveXattr(path, kDosAttributeName) == 0 || errno == ENODATA;
    const std::string newValue = DosValueBytes(newBits, binary);
    return fs.SetXattr(path, kDosAttributeName, newValue.data(), newValue.size()) == 0;
}

}  // namespace velkor
