// Whole files read and saved through the file system in use (files/file_system.h).
//
// A save never leaves a half-written file: the bytes go to a temporary file in the target's
// directory, which replaces the target only once it is completely written and flushed to disk. A
// save that fails at any step leaves the old file as it was and removes the temporary file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velkor {

// The bytes of the ordinary file at path; nothing when it is missing, unreadable or not an
// ordinary file (a directory, a pipe).
std::optional<std::string> ReadWholeFile(const std::string& path);

// True when nothing at all is at path (as opposed to a file that cannot be read).
bool NothingAt(const std::string& path);

// Makes bytes the whole content of the file at path; false when nothing was changed. An existing
// target keeps its permission bits and its DOS attributes, and a symbolic link keeps pointing at
// the file it names. A target that the caller may not write (no write permission, or the
// read-only attribute) or that is not an ordinary file is left alone.
bool SaveWholeFile(const std::string& path, std::string_view bytes);

}  // namespace velkor
