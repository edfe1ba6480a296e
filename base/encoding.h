// Conversions between Text and bytes: Windows-1252 (the "ANSI code page" of the window system and
// of the program's files) and UTF-8 (Qt, the command line). These are the only places where bytes
// become characters.
#pragma once

#include <string>
#include <string_view>

#include "base/text.h"

namespace velkor {

// Every byte maps to one character. The five bytes Windows-1252 leaves undefined (81, 8D, 8F, 90,
// 9D) map to the control characters of the same number, so every byte round-trips.
Text AnsiToText(std::string_view bytes);

// One byte per character; a character the code page lacks becomes "?", as the platform does.
std::string TextToAnsi(TextView text);

// Invalid or truncated sequences, overlong forms and encoded surrogates each become U+FFFD.
Text Utf8ToText(std::string_view bytes);

// A surrogate without its partner becomes U+FFFD.
std::string TextToUtf8(TextView text);

// The bytes that Utf8ToText and then TextToUtf8 would give: every sequence that Utf8ToText decodes
// as U+FFFD is replaced by the UTF-8 form of U+FFFD. Returns bytes itself where all of it is valid
// UTF-8, else the repaired bytes, kept in scratch.
std::string_view ValidUtf8(std::string_view bytes, std::string& scratch);

// Appends the UTF-8 form of text to out; the streaming writers use it to avoid a temporary.
void AppendUtf8(std::string& out, TextView text);

// A 16-bit character takes at most three bytes in UTF-8 (a surrogate pair takes four for two).
inline constexpr std::size_t kMaxUtf8BytesPerUnit = 3;

// Writes the UTF-8 form of text at out, which has room for kMaxUtf8BytesPerUnit bytes per
// character of text, and returns the end of what it wrote. For writers that fill their own buffer.
char* WriteUtf8(TextView text, char* out);

}  // namespace velkor
