// Whether a file is there, and its attribute bits as the platform gives and takes them: read-only
// 1, hidden 2, system 4, archive 32 (files/dos_attributes.h says how Linux keeps them).
//
// Every operation first looks for path and does nothing (or gives false or 0) when it is not
// found. A path is found when it names an ordinary file, or a symbolic link to one; directories and
// other kinds of file are not found. The name is taken literally: * and ? match only themselves.
// Hidden and system files are found like any other, so SetFileNormal undoes SetFileHidden.
#pragma once

#include <cstdint>

#include "base/text.h"

namespace velkor {

// False for the empty path, without looking.
bool FileExists(const Text& path);

// The attribute bits of the file, or 0 when it is not found (0 is also a file without any).
int16_t GetFileAttr(const Text& path);

// Each replaces all attributes of the file: with none, with read-only, or with hidden.
void SetFileNormal(const Text& path);
void SetFileReadOnly(const Text& path);
void SetFileHidden(const Text& path);

}  // namespace velkor
