#include "text/styles.h"

#include <span>
#include <string_view>

#include "base/encoding.h"
#include "text/replace.h"

namespace velkor {
namespace {

// One replacement step. Both texts are bytes of Windows-1252, the code page the pictures are drawn
// in, so each table reads byte for byte as the style was defined; the glyphs follow in the comment.
struct Step {
    std::string_view find;
    std::string_view replaceWith;
};

// Runs the steps in order, each replacing on what the steps before it left.
Text RunStyle(Text& text, std::span<const Step> steps)
{
    for (const Step& step : steps)
        ReplaceText(text, AnsiToText(step.find), AnsiToText(step.replaceWith));
    return text;
}

constexpr Step kUnderscoresToCurl[] = {
    {"\x5F\x5F\x5F", "\x5F\x27\x29\x5C\x2E"},  // "___" -> "_')\."
};
constexpr Step kUnderscoresToCedillas[] = {
    {"\x5F\x5F\x5F", "\xB8\x82\xB8\x82\xB8\x82"},  // "___" -> "¸‚¸‚¸‚"
};
constexpr Step kUnderscoresToHats[] = {
    {"\x5F\x5F\x5F", "\xEE\x2C\xEE\x2C\xEE\x2C"},  // "___" -> "î,î,î,"
};
constexpr Step kUnderscoresToLowQuotes[] = {
    {"\x5F\x5F\x5F", "\x2D\x82\x84\x82\xB8\x82"},  // "___" -> "-‚„‚¸‚"
};
constexpr Step kUnderscoresToExclamations[] = {
    {"\x5F\x5F\x5F", "\xB8\xA1\xB8\xA1\xB8\xA1"},  // "___" -> "¸¡¸¡¸¡"
};
constexpr Step kOverlinesToStars[] = {
    {"\xAF\xAF\xAF", "\x60\x2A\x2A\xAF"},  // "¯¯¯" -> "`**¯"
};
constexpr Step kOverlinesToQuotes[] = {
    {"\xAF\xAF\xAF", "\x60\x27\xAF\x60\x93"},  // "¯¯¯" -> "`'¯`“"
};
constexpr Step kOverlinesToDegrees[] = {
    {"\xAF\xAF\xAF", "\xBA\xB0\xB0\xB0\x27"},  // "¯¯¯" -> "º°°°'"
};
constexpr Step kOverlinesToDegreeTicks[] = {
    {"\xAF\xAF\xAF", "\xB0\x27\xB0\x27\xB0\x27"},  // "¯¯¯" -> "°'°'°'"
};
constexpr Step kOverlinesToOrdinals[] = {
    {"\xAF\xAF\xAF", "\xAA\x91\xAA\x91\xAA\x91"},  // "¯¯¯" -> "ª‘ª‘ª‘"
};
constexpr Step kOverlinesToCurlyQuotes[] = {
    {"\xAF\xAF\xAF", "\x94\x91\x94\x91\x94\x91"},  // "¯¯¯" -> "”‘”‘”‘"
};
constexpr Step kOverlinesToVee[] = {
    {"\xAF\xAF\xAF\xAF", "\xAF\x60\x76\xB4\xAF"},  // "¯¯¯¯" -> "¯`v´¯"
};
constexpr Step kOverlinesToZigzag[] = {
    {"\xAF\xAF\xAF\xAF\xAF", "\xAF\x5C\x2C\x2F\xAF\x27\x76\x27"},  // "¯¯¯¯¯" -> "¯\,/¯'v'"
};
constexpr Step kOverlinesToFigure[] = {
    {"\xAF\xAF\xAF\xAF\xAF\xAF", "\xAF\x5C\x28\xAF\x29\x2F\x22\xAF"},  // "¯¯¯¯¯¯" -> "¯\(¯)/"¯"
};
constexpr Step kBarsToBrokenBars[] = {
    {"\x7C", "\xA6"},  // "|" -> "¦"
};
constexpr Step kRemoveSpaces[] = {
    {"\x20", ""},  // " " -> ""
};
constexpr Step kSlashesToBraces[] = {
    {"\x5C", "\x7D"},  // "\" -> "}"
    {"\x2F", "\x7B"},  // "/" -> "{"
};
constexpr Step kSlashesToParentheses[] = {
    {"\x5C", "\x29"},  // "\" -> ")"
    {"\x2F", "\x28"},  // "/" -> "("
};
constexpr Step kSlashesToBrackets[] = {
    {"\x5C", "\x5D"},  // "\" -> "]"
    {"\x2F", "\x5B"},  // "/" -> "["
};
constexpr Step kBracketsToSlashes[] = {
    {"\x7D", "\x5C"},  // "}" -> "\"
    {"\x7B", "\x2F"},  // "{" -> "/"
    {"\x5D", "\x5C"},  // "]" -> "\"
    {"\x5B", "\x2F"},  // "[" -> "/"
    {"\x29", "\x5C"},  // ")" -> "\"
    {"\x28", "\x2F"},  // "(" -> "/"
};
constexpr Step kBarsToSemicolons[] = {
    {"\x20\x7C", "\x3B\x7C"},  // " |" -> ";|"
    {"\x7C\x20", "\x7C\x3B"},  // "| " -> "|;"
};
constexpr Step kBarsToDashes[] = {
    {"\x20\x20\x20\x7C", "\x2D\x3D\x7C"},  // "   |" -> "-=|"
    {"\x7C\x20\x20\x20", "\x7C\x3D\x2D"},  // "|   " -> "|=-"
};
constexpr Step kBarsToZigzags[] = {
    {"\x20\x20\x20\x20\x20\x20\x7C", "\x2D\x2D\x5E\x76\x5E\x7C"},  // "      |" -> "--^v^|"
    {"\x7C\x20\x20\x20\x20\x20\x20", "\x7C\x5E\x76\x5E\x2D\x2D"},  // "|      " -> "|^v^--"
};
constexpr Step kBarCornersToTildes[] = {
    {"\x7C\xAF\xAF", "\x7C\x27\x98\xAF"},  // "|¯¯" -> "|'˜¯"
    {"\xA6\xAF\xAF", "\xA6\x27\x98\xAF"},  // "¦¯¯" -> "¦'˜¯"
};
constexpr Step kSlashesToAccents[] = {
    {"\x2F\x20", "\x2C\xB4"},  // "/ " -> ",´"
    {"\x5C\x20", "\x60\x2C"},  // "\ " -> "`,"
    {"\x20\x2F", "\x2C\xB4"},  // " /" -> ",´"
    {"\x20\x5C", "\x60\x2C"},  // " \" -> "`,"
};
constexpr Step kArtToAccents[] = {
    {"\x7C", "\xA6"},          // "|" -> "¦"
    {"\x2F\x20", "\x2C\xB4"},  // "/ " -> ",´"
    {"\x5C\x20", "\x60\x2C"},  // "\ " -> "`,"
    {"\x20\x2F", "\x2C\xB4"},  // " /" -> ",´"
    {"\x20\x5C", "\x60\x2C"},  // " \" -> "`,"
    {"\x3B", "\x3A"},          // ";" -> ":"
};
constexpr Step kAccentsToArt[] = {
    {"\xA6", "\x7C"},          // "¦" -> "|"
    {"\x2C\xB4", "\x2F\x20"},  // ",´" -> "/ "
    {"\x60\x2C", "\x20\x5C"},  // "`," -> " \"
    {"\x3A", "\x3B"},          // ":" -> ";"
};
constexpr Step kArtToDots[] = {
    {"\xAF", "\xA8\xA8"},  // "¯" -> "¨¨"
    {"\x2F", "\x2E\xB7"},  // "/" -> ".·"
    {"\x5C", "\xB7\x2E"},  // "\" -> "·."
    {"\x7C", "\x3A"},      // "|" -> ":"
    {"\x5F", "\x2E\x2E"},  // "_" -> ".."
    {"\xA6", "\x3A"},      // "¦" -> ":"
};
constexpr Step kShadeArt[] = {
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

}  // namespace

Text UnderscoresToCurl(Text& text) { return RunStyle(text, kUnderscoresToCurl); }
Text UnderscoresToCedillas(Text& text) { return RunStyle(text, kUnderscoresToCedillas); }
Text UnderscoresToHats(Text& text) { return RunStyle(text, kUnderscoresToHats); }
Text UnderscoresToLowQuotes(Text& text) { return RunStyle(text, kUnderscoresToLowQuotes); }
Text UnderscoresToExclamations(Text& text) { return RunStyle(text, kUnderscoresToExclamations); }
Text OverlinesToStars(Text& text) { return RunStyle(text, kOverlinesToStars); }
Text OverlinesToQuotes(Text& text) { return RunStyle(text, kOverlinesToQuotes); }
Text OverlinesToDegrees(Text& text) { return RunStyle(text, kOverlinesToDegrees); }
Text OverlinesToDegreeTicks(Text& text) { return RunStyle(text, kOverlinesToDegreeTicks); }
Text OverlinesToOrdinals(Text& text) { return RunStyle(text, kOverlinesToOrdinals); }
Text OverlinesToCurlyQuotes(Text& text) { return RunStyle(text, kOverlinesToCurlyQuotes); }
Text OverlinesToVee(Text& text) { return RunStyle(text, kOverlinesToVee); }
Text OverlinesToZigzag(Text& text) { return RunStyle(text, kOverlinesToZigzag); }
Text OverlinesToFigure(Text& text) { return RunStyle(text, kOverlinesToFigure); }
Text BarsToBrokenBars(Text& text) { return RunStyle(text, kBarsToBrokenBars); }
Text RemoveSpaces(Text& text) { return RunStyle(text, kRemoveSpaces); }
Text SlashesToBraces(Text& text) { return RunStyle(text, kSlashesToBraces); }
Text SlashesToParentheses(Text& text) { return RunStyle(text, kSlashesToParentheses); }
Text SlashesToBrackets(Text& text) { return RunStyle(text, kSlashesToBrackets); }
Text BracketsToSlashes(Text& text) { return RunStyle(text, kBracketsToSlashes); }
Text BarsToSemicolons(Text& text) { return RunStyle(text, kBarsToSemicolons); }
Text BarsToDashes(Text& text) { return RunStyle(text, kBarsToDashes); }
Text BarsToZigzags(Text& text) { return RunStyle(text, kBarsToZigzags); }
Text BarCornersToTildes(Text& text) { return RunStyle(text, kBarCornersToTildes); }
Text SlashesToAccents(Text& text) { return RunStyle(text, kSlashesToAccents); }
Text ArtToAccents(Text& text) { return RunStyle(text, kArtToAccents); }
Text AccentsToArt(Text& text) { return RunStyle(text, kAccentsToArt); }
Text ArtToDots(Text& text) { return RunStyle(text, kArtToDots); }
Text ShadeArt(Text& text) { return RunStyle(text, kShadeArt); }

}  // namespace velkor
