// The content of a settings file of the INI kind, read and changed one setting at a time:
// "[Section]" lines open a section, "key=value" lines in a section hold its settings, and every
// other line (comments starting with ";", blank lines, lines before the first section, anything
// else) is kept exactly as it stands, line end included; only a last line without its LF gets
// one (or CR LF) when a line is added after it, which reads the same.
//
// Sections and keys are found without regard to letter case and to blanks around them; a value
// loses the blanks around it when read. The first section of a name and its first line of a key
// count. Not every text can be stored: a line end anywhere, a "]" in a section name, or a key that
// holds "=" or starts with "[" or ";" would change how the file reads, so Storable refuses them.
#pragma once

#include <optional>
#include <vector>

#include "base/text.h"

namespace velkor {

class IniFile {
public:
    explicit IniFile(TextView content);

    // The value of key in section, or nothing when either is missing.
    std::optional<Text> Value(TextView section, TextView key) const;

    // Replaces the value of key in section; a missing key is added at the end of its section, a
    // missing section at the end of the file. Requires Storable(section, key, value).
    void SetValue(TextView section, TextView key, TextView value);

    static bool Storable(TextView section, TextView key, TextView value);

    // The whole file: the lines as they were read, with the changes made.
    Text Content() const;

private:
    struct Position {
        std::optional<size_t> keyLine;      // the line holding the key
        std::optional<size_t> sectionLast;  // the last non-blank line of the section
    };
    Position Find(TextView section, TextView key) const;
    void InsertLine(size_t index, Text line);

    std::vector<Text> lines_;  // each with its own line end; only the last may have none
};

}  // namespace velkor
