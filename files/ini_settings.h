// Single settings kept in a settings file of the INI kind (files/ini_file.h), addressed by
// section, key and file name. Keys are stored in capitals and found without regard to case; a
// value reads back cut to its first 749 characters. All texts are stored in Windows-1252, so a
// character outside it is stored, and found, as "?". A file name without a directory names a file
// in the current directory. Nothing is reported: a setting that cannot be written is lost and the
// file stays as it was; one that cannot be read comes back as the empty text.
#pragma once

#include "base/text.h"

namespace velkor {

// Creates the file and the section when they are missing and replaces an existing value; every
// other line of the file stays as it was. A section holding "]", a key holding "=" or starting
// with "[" or ";", or a line end in any of the three cannot be stored and changes nothing.
void WriteIni(const Text& section, const Text& key, const Text& value, const Text& fileName);

// The stored value, or the empty text for a missing file, section or key. Leaves key in lowercase.
Text ReadIni(const Text& section, Text& key, const Text& fileName);

}  // namespace velkor
