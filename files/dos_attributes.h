// How the platform's file attribute bits are kept on Linux, below the attribute operations and the
// saves that must carry them over:
// - read-only: the owner has no write permission;
// - hidden, system and archive: the extended attribute user.DOSATTRIB, which Samba uses for the
//   same bits. Its value is a text, "0x" and the bits in lowercase hex, ending in a NUL; Samba's
//   binary form goes on after that NUL, so files that Samba marked read back as well. A value in
//   any other form counts as no attributes. A file system without user extended attributes keeps
//   none of these three bits: they read as 0.
// The attribute is changed only where a setter asks for another bit: the other bits of its text
// (those Samba keeps beside these) and the binary form after the text stay as they were.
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

// Gives the file at path the hidden, system and archive bits of bits, and the read-only bit of bits
// where it has the attribute already, so that its text does not say otherwise than the write
// permission (no attribute is made for read-only alone). Other bits are ignored. An attribute left
// with no bits and nothing after its text is removed. False when the file system refused.
bool WriteDosBits(const std::string& path, int16_t bits);

}  // namespace velkor
