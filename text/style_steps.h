// The steps of the substitution styles of text/styles.h, one table a style: the styles run them
// on Text, and the command line runs the same tables on UTF-8 text as it streams in.
#pragma once

#include <string_view>

namespace velkor {

// One replacement step. Both texts are bytes of Windows-1252, the code page the pictures are drawn
// in, so each table reads byte for byte as the style was defined; the glyphs follow in the comment.
struct StyleStep {
    // The length is taken from the literal up to its terminating zero, so a step cannot contain a
    // zero byte.
    std::string_view find;
    // May differ in length from find, which shifts the rest of the line; an empty text deletes the
    // match.
    std::string_view replaceWith;
};

// Three characters become five. With matches taken from left to right, seven underscores hold two
// matches and the last underscore stays.
inline constexpr StyleStep kUnderscoresToCurl[] = {
    {"\x5F\x5F\x5F", "\x5F\x27\x29\x5C\x2E"},  // "___" -> "_')\."
};
inline constexpr StyleStep kUnderscoresToCedillas[] = {
    {"\x5F\x5F\x5F", "\xB8\x82\xB8\x82\xB8\x82"},  // "___" -> "¸‚¸‚¸‚"
};
inline constexpr StyleStep kUnderscoresToHats[] = {
    {"\x5F\x5F\x5F", "\xEE\x2C\xEE\x2C\xEE\x2C"},  // "___" -> "î,î,î,"
};
inline constexpr StyleStep kUnderscoresToLowQuotes[] = {
    {"\x5F\x5F\x5F", "\x2D\x82\x84\x82\xB8\x82"},  // "___" -> "-‚„‚¸‚"
};
inline constexpr StyleStep kUnderscoresToExclamations[] = {
    {"\x5F\x5F\x5F", "\xB8\xA1\xB8\xA1\xB8\xA1"},  // "___" -> "¸¡¸¡¸¡"
};
// The replacement ends in an overline. Five overlines give "`**¯" and the two left over, which
// makes three in a row again, so running the style a second time changes the text further.
inline constexpr StyleStep kOverlinesToStars[] = {
    {"\xAF\xAF\xAF", "\x60\x2A\x2A\xAF"},  // "¯¯¯" -> "`**¯"
};
inline constexpr StyleStep kOverlinesToQuotes[] = {
    {"\xAF\xAF\xAF", "\x60\x27\xAF\x60\x93"},  // "¯¯¯" -> "`'¯`“"
};
inline constexpr StyleStep kOverlinesToDegrees[] = {
    {"\xAF\xAF\xAF", "\xBA\xB0\xB0\xB0\x27"},  // "¯¯¯" -> "º°°°'"
};
inline constexpr StyleStep kOverlinesToDegreeTicks[] = {
    {"\xAF\xAF\xAF", "\xB0\x27\xB0\x27\xB0\x27"},  // "¯¯¯" -> "°'°'°'"
};
inline constexpr StyleStep kOverlinesToOrdinals[] = {
    {"\xAF\xAF\xAF", "\xAA\x91\xAA\x91\xAA\x91"},  // "¯¯¯" -> "ª‘ª‘ª‘"
};
inline constexpr StyleStep kOverlinesToCurlyQuotes[] = {
    {"\xAF\xAF\xAF", "\x94\x91\x94\x91\x94\x91"},  // "¯¯¯" -> "”‘”‘”‘"
};
// Needs four overlines in a row; a shorter run stays as it is.
inline constexpr StyleStep kOverlinesToVee[] = {
    {"\xAF\xAF\xAF\xAF", "\xAF\x60\x76\xB4\xAF"},  // "¯¯¯¯" -> "¯`v´¯"
};
inline constexpr StyleStep kOverlinesToZigzag[] = {
    {"\xAF\xAF\xAF\xAF\xAF", "\xAF\x5C\x2C\x2F\xAF\x27\x76\x27"},  // "¯¯¯¯¯" -> "¯\,/¯'v'"
};
inline constexpr StyleStep kOverlinesToFigure[] = {
    {"\xAF\xAF\xAF\xAF\xAF\xAF", "\xAF\x5C\x28\xAF\x29\x2F\x22\xAF"},  // "¯¯¯¯¯¯" -> "¯\(¯)/"¯"
};
inline constexpr StyleStep kBarsToBrokenBars[] = {
    {"\x7C", "\xA6"},  // "|" -> "¦"
};
// Only the blank itself goes; tabs and line ends stay.
inline constexpr StyleStep kRemoveSpaces[] = {
    {"\x20", ""},  // " " -> ""
};
// Neither step produces what the other looks for, so their order does not matter here.
inline constexpr StyleStep kSlashesToBraces[] = {
    {"\x5C", "\x7D"},  // "\" -> "}"
    {"\x2F", "\x7B"},  // "/" -> "{"
};
inline constexpr StyleStep kSlashesToParentheses[] = {
    {"\x5C", "\x29"},  // "\" -> ")"
    {"\x2F", "\x28"},  // "/" -> "("
};
inline constexpr StyleStep kSlashesToBrackets[] = {
    {"\x5C", "\x5D"},  // "\" -> "]"
    {"\x2F", "\x5B"},  // "/" -> "["
};
// Undoes the three tables above, but cannot tell brackets that were there before: "/(" becomes
// "{(" with kSlashesToBraces and then "//" here.
inline constexpr StyleStep kBracketsToSlashes[] = {
    {"\x7D", "\x5C"},  // "}" -> "\"
    {"\x7B", "\x2F"},  // "{" -> "/"
    {"\x5D", "\x5C"},  // "]" -> "\"
    {"\x5B", "\x2F"},  // "[" -> "/"
    {"\x29", "\x5C"},  // ")" -> "\"
    {"\x28", "\x2F"},  // "(" -> "/"
};
// Both steps keep the bar, so one bar can match twice: "a | b" becomes "a;| b" and then "a;|;b".
inline constexpr StyleStep kBarsToSemicolons[] = {
    {"\x20\x7C", "\x3B\x7C"},  // " |" -> ";|"
    {"\x7C\x20", "\x7C\x3B"},  // "| " -> "|;"
};
// Four characters become three, so each match pulls the rest of its line one column to the left.
inline constexpr StyleStep kBarsToDashes[] = {
    {"\x20\x20\x20\x7C", "\x2D\x3D\x7C"},  // "   |" -> "-=|"
    {"\x7C\x20\x20\x20", "\x7C\x3D\x2D"},  // "|   " -> "|=-"
};
// Seven characters become six, again one column less for each match.
inline constexpr StyleStep kBarsToZigzags[] = {
    {"\x20\x20\x20\x20\x20\x20\x7C", "\x2D\x2D\x5E\x76\x5E\x7C"},  // "      |" -> "--^v^|"
    {"\x7C\x20\x20\x20\x20\x20\x20", "\x7C\x5E\x76\x5E\x2D\x2D"},  // "|      " -> "|^v^--"
};
// Three characters become four, which pushes the rest of the line one column to the right. A bar
// followed by a single overline does not match.
inline constexpr StyleStep kBarCornersToTildes[] = {
    {"\x7C\xAF\xAF", "\x7C\x27\x98\xAF"},  // "|¯¯" -> "|'˜¯"
    {"\xA6\xAF\xAF", "\xA6\x27\x98\xAF"},  // "¦¯¯" -> "¦'˜¯"
};
// Widths are kept, as the accent pair takes the place of the slash and one blank. The blank behind
// is tried first: " / " becomes " ,´", leaving no slash for the third step. A slash with no blank
// beside it stays.
inline constexpr StyleStep kSlashesToAccents[] = {
    {"\x2F\x20", "\x2C\xB4"},  // "/ " -> ",´"
    {"\x5C\x20", "\x60\x2C"},  // "\ " -> "`,"
    {"\x20\x2F", "\x2C\xB4"},  // " /" -> ",´"
    {"\x20\x5C", "\x60\x2C"},  // " \" -> "`,"
};
inline constexpr StyleStep kArtToAccents[] = {
    {"\x7C", "\xA6"},          // "|" -> "¦"
    {"\x2F\x20", "\x2C\xB4"},  // "/ " -> ",´"
    {"\x5C\x20", "\x60\x2C"},  // "\ " -> "`,"
    {"\x20\x2F", "\x2C\xB4"},  // " /" -> ",´"
    {"\x20\x5C", "\x60\x2C"},  // " \" -> "`,"
    {"\x3B", "\x3A"},          // ";" -> ":"
};
// Not an exact inverse of kArtToAccents, which maps "/ " and " /" to the same pair: "a /" becomes
// "a,´" there and "a/ " here.
inline constexpr StyleStep kAccentsToArt[] = {
    {"\xA6", "\x7C"},          // "¦" -> "|"
    {"\x2C\xB4", "\x2F\x20"},  // ",´" -> "/ "
    {"\x60\x2C", "\x20\x5C"},  // "`," -> " \"
    {"\x3A", "\x3B"},          // ":" -> ";"
};
// Slashes, overlines and underscores double in width while bars keep theirs, so "/_\" grows to
// ".·..·." and art mixing them with bars or blanks loses its alignment.
inline constexpr StyleStep kArtToDots[] = {
    {"\xAF", "\xA8\xA8"},  // "¯" -> "¨¨"
    {"\x2F", "\x2E\xB7"},  // "/" -> ".·"
    {"\x5C", "\xB7\x2E"},  // "\" -> "·."
    {"\x7C", "\x3A"},      // "|" -> ":"
    {"\x5F", "\x2E\x2E"},  // "_" -> ".."
    {"\xA6", "\x3A"},      // "¦" -> ":"
};
// The order matters. Bars become broken bars first so that the next three steps find them. Then,
// for each edge character, the longest run of blanks comes first: "   ¦" turns into ".:;¦", which
// no shorter step matches. Starting with " ¦" would give "  ;¦" and leave two blanks unshaded. Of
// four blanks the outermost stays: "    ¦" becomes " .:;¦". Widths do not change.
inline constexpr StyleStep kShadeArt[] = {
    {"\x7C", "\xA6"},                          // "|" -> "¦"
    {"\x20\x20\x20\xA6", "\x2E\x3A\x3B\xA6"},  // "   ¦" -> ".:;¦"
    {"\x20\x20\xA6", "\x3A\x3B\xA6"},          // "  ¦" -> ":;¦"
    {"\x20\xA6", "\x3B\xA6"},                  // " ¦" -> ";¦"
    {"\x20\x20\x20\x2F", "\x2E\x3A\x3B\x2F"},  // "   /" -> ".:;/"
    {"\x20\x20\x2F", "\x3A\x3B\x2F"},          // "  /" -> ":;/"
    {"\x20\x2F", "\x3B\x2F"},                  // " /" -> ";/"
    {"\x20\x20\x20\x5C", "\x2E\x3A\x3B\x5C"},  // "   \" -> ".:;\"
    {"\x20\x20\x5C", "\x3A\x3B\x5C"},          // "  \" -> ":;\"
    {"\x20\x5C", "\x3B\x5C"},                  // " \" -> ";\"
    {"\x20\x20\x20\x27", "\x2E\x3A\x3B\x27"},  // "   '" -> ".:;'"
    {"\x20\x20\x27", "\x3A\x3B\x27"},          // "  '" -> ":;'"
    {"\x20\x27", "\x3B\x27"},                  // " '" -> ";'"
};

}  // namespace velkor
