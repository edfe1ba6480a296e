#include "files/ini_settings.h"

#include "base/encoding.h"
#include "base/letter_case.h"
#include "files/file_system.h"
#include "files/ini_file.h"
#include "files/whole_file.h"

namespace velkor {
namespace {

// A value read back holds at most this many characters, as the platform's 750-character buffer
// keeps one for its terminating NUL.
constexpr size_t kLongestValue = 749;

// text as it comes back from a file in Windows-1252.
Text AsStored(const Text& text) { return AnsiToText(TextToAnsi(text)); }

}  // namespace

void WriteIni(const Text& Section, const Text& Key, const Text& Value, const Text& FileName)
{
    const auto path = NativePath(FileName);
    if (!path)
        return;
    const Text section = AsStored(Section);
    const Text key = AsStored(UpperCase(Key));
    const Text value = AsStored(Value);
    if (!IniFile::Storable(section, key, value))
        return;
    const auto bytes = ReadWholeFile(*path);
    if (!bytes && !NothingAt(*path))
        return;  // a file that is there but cannot be read must not be replaced
    IniFile file(AnsiToText(bytes.value_or("")));
    file.SetValue(section, key, value);
    SaveWholeFile(*path, TextToAnsi(file.Content()));
}

Text ReadIni(const Text& Section, Text& Key, const Text& FileName)
{
    Key = LowerCase(Key);
    const auto path = NativePath(FileName);
    const auto bytes = path ? ReadWholeFile(*path) : std::nullopt;
    if (!bytes)
        return {};
    const auto value = IniFile(AnsiToText(*bytes)).Value(AsStored(Section), AsStored(Key));
    return value ? value->substr(0, kLongestValue) : Text{};
}

}  // namespace velkor
