// How the platform's file attribute bits are kept on Linux, below the attribute operations and the
// saves that must carry them over:
// - read-only: the owner has no write permission;
// - hidden, system and archive: the extended attribute user.DOSATTRIB, which Samba uses for the
//   same bits. It is written as Samba's text form, "0x" and the bits in lowercase hex; Samba's
//   binary form begins with that same text, so files that Samba marked read back as well. A value
//   in any other form counts as no attributes. A file system
//   without user extended attributes keeps none of these three bits: they read as 0.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

namespace velkor {

inline constexpr int16_t kReadOnlyAttribute = 1;
inline constexpr int16_t kHiddenAttribute = 2;
inline constexpr int16_t kSystemAttribute = 4;
inline constexpr int16_t kArchiveAttribute = 32;

bool IsReadOnlyMode(mode_t mode);

// The hidden, system and archive bits of the file at path; 0 when it has none or they cannot be
// read.
int16_t ReadDosBits(const std::string& path);

// Keeps the hidden, system and archive bits of bits for the file at path (other bits are ignored;
// 0 removes the attribute); false when the file system refused.
bool WriteDosBits(const std::string& path, int16_t bits);

// Gives the file at to the hidden, system and archive bits of the file at from.
void CopyDosBits(const std::string& from, const std::string& to);

}  // namespace velkor
