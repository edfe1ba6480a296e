// The extended attributes of a file, read and copied through the file system in use
// (files/file_system.h). A value is bytes: it may hold NULs and any other byte.
#pragma once

#include <optional>
#include <string>

namespace velkor {

// The value of the attribute name of the file at path; nothing (errno set) when the file has no
// such attribute or it cannot be read.
std::optional<std::string> ReadExtendedAttribute(const std::string& path, const char* name);

// Gives the file at to every extended attribute of the file at from, byte for byte, its access
// ACL among them, and takes away an access ACL that to has and from has not (a new file takes one
// from its folder's default ACL). Attributes of to's own that from lacks, such as a security label
// the system gave the new file, stay. False (errno set) when an attribute could not be read or
// given; a file system without extended attributes has none to give.
bool CopyExtendedAttributes(const std::string& from, const std::string& to);

}  // namespace velkor
