// WriteIni on a settings file of any content, then ReadIni of every setting the file seems to
// hold: the setting written reads back as written, and every other one reads as it did before.
// A setting that cannot be stored leaves the file's bytes as they were.
//
// Input: the file's content, 0x1F, section, 0x1F, key, 0x1F, value.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/encoding.h"
#include "base/letter_case.h"
#include "files/ini_file.h"
#include "files/ini_settings.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/temp_file.h"

namespace velkor::fuzz {
namespace {

// Enough for every name of a file of a few lines; a long file only repeats them.
constexpr std::size_t kMostNames = 12;
constexpr std::size_t kLongestValue = 749;

// text as it comes back from a file in Windows-1252.
Text AsStored(const Text& text) { return AnsiToText(TextToAnsi(text)); }

Text Trimmed(TextView text)
{
    const std::size_t first = text.find_first_not_of(u" \t");
    if (first == TextView::npos)
        return {};
    return Text(text.substr(first, text.find_last_not_of(u" \t") - first + 1));
}

// Names are found in the file as stored, without regard to case and to blanks around them.
Text FoundAs(const Text& name) { return LowerCase(Trimmed(AsStored(name))); }

bool SameSection(const Text& probe, const Text& written)
{
    return FoundAs(probe) == FoundAs(written);
}

// ReadIni looks for the key in lower case, WriteIni stores it in capitals.
bool SameKey(const Text& probe, const Text& written)
{
    return FoundAs(LowerCase(probe)) == FoundAs(UpperCase(written));
}

void AddName(std::vector<Text>& names, Text name)
{
    if (names.size() < kMostNames)
        names.push_back(std::move(name));
}

// Every text that a line of content could name as a section ("[name]") or as a key ("key=").
void CollectNames(const Text& content, std::vector<Text>& sections, std::vector<Text>& keys)
{
    std::size_t begin = 0;
    while (begin < content.size()) {
        const std::size_t end = std::min(content.find_first_of(u"\r\n", begin), content.size());
        const Text line = Trimmed(TextView(content).substr(begin, end - begin));
        if (line.starts_with(u'[') && line.find(u']') != Text::npos)
            AddName(sections, line.substr(1, line.find(u']') - 1));
        else if (line.find(u'=') != Text::npos)
            AddName(keys, line.substr(0, line.find(u'=')));
        begin = end + 1;
    }
}

std::vector<Text> ReadAll(const std::vector<Text>& sections, const std::vector<Text>& keys,
                          const Text& fileName)
{
    std::vector<Text> values;
    for (const Text& section : sections) {
        for (Text key : keys)
            values.push_back(ReadIni(section, key, fileName));
    }
    return values;
}

}  // namespace
}  // namespace velkor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace velkor;
    using namespace velkor::fuzz;
    const auto parts = Parts(AsBytes(data, size), 4);
    const std::string_view bytes = parts[0];
    const Text section = parts.size() > 1 ? FuzzText(parts[1]) : Text();
    const Text key = parts.size() > 2 ? FuzzText(parts[2]) : Text();
    const Text value = parts.size() > 3 ? FuzzText(parts[3]) : Text();
    const std::string& path = TempFilePath();
    const Text fileName = Utf8ToText(path);
    WriteFileBytes(path, bytes);

    std::vector<Text> sections{section};
    std::vector<Text> keys{key};
    CollectNames(AnsiToText(bytes), sections, keys);
    const std::vector<Text> before = ReadAll(sections, keys, fileName);

    WriteIni(section, key, value, fileName);
    const bool stored =
        IniFile::Storable(AsStored(section), AsStored(UpperCase(key)), AsStored(value));
    if (!stored)
        FUZZ_CHECK(ReadFileBytes(path) == bytes);
    const std::vector<Text> after = ReadAll(sections, keys, fileName);
    std::size_t i = 0;
    for (const Text& s : sections) {
        for (const Text& k : keys) {
            if (stored && SameSection(s, section) && SameKey(k, key))
                FUZZ_CHECK(after[i] == Trimmed(AsStored(value)).substr(0, kLongestValue));
            else
                FUZZ_CHECK(after[i] == before[i]);
            ++i;
        }
    }
    return 0;
}
