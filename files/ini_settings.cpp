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

void Write(const Text& section, const Text& key, const Text& value, const Text& fileName)
{
    const auto path = NativePath(fileName);
    if (!path)
        return;
    const Text storedSection = AsStored(section);
    const Text storedKey = AsStored(UpperCase(key));
    const Text storedValue = AsStored(value);
    if (!IniFile::Storable(storedSection, storedKey, storedValue))
        return;
    const auto bytes = ReadWholeFile(*path);
    if (!bytes && !NothingAt(*path))
        return;  // a file that is there but cannot be read must not be replaced
    IniFile file(AnsiToText(bytes.value_or("")));
    file.SetValue(storedSection, storedKey, storedValue);
    SaveWholeFile(*path, TextToAnsi(file.Content()));
}

Text Read(const Text& section, const Text& key, const Text& fileName)
{
    const auto path = NativePath(fileName);
    const auto bytes = path ? ReadWholeFile(*path) : std::nullopt;
    if (!bytes)
        return {};
    const auto value = IniFile(AnsiToText(*bytes)).Value(AsStored(section), AsStored(key));
    return value ? value->substr(0, kLongestValue) : Text{};
}

}  // namespace

void WriteIni(const Text& section, const Text& key, const Text& value, const Text& fileName)
{
    RunWithinMemory([&] { Write(section, key, value, fileName); });
}

Text ReadIni(const Text& section, Text& key, const Text& fileName)
{
    key = LowerCase(key);
    Text value;
    RunWithinMemory([&] { value = Read(section, key, fileName); });
    return value;
}

}  // namespace velkor
