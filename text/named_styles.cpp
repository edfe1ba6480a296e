/*
 * Keeps the table that ties an operation's name to its function, its replacement steps and its
 * line behaviour. NamedStyles exposes the whole table and FindNamedStyle searches it by name; both
 * refer to the same constant entries, so nothing is copied or built at run time.
 */
#include "text/named_styles.h"

#include "text/style_steps.h"
#include "text/styles.h"
#include "text/transforms.h"

namespace velkor {
namespace {

// Fields are filled by position: name, run, steps, keepsLineEnds, reversesLines. Omitted ones take
// the defaults of NamedStyle, so a substitution style needs only three, and UpsideDownText must
// spell out empty steps and true to reach its last flag. The function and the steps of an entry
// have to belong together, as nothing here compares them. The lambdas give run's signature to the
// four transforms that only return their result; they leave the caller's variable unchanged.
constexpr NamedStyle kNamedStyles[] = {
    {"UnderscoresToCurl", UnderscoresToCurl, kUnderscoresToCurl},
    {"UnderscoresToCedillas", UnderscoresToCedillas, kUnderscoresToCedillas},
    {"UnderscoresToHats", UnderscoresToHats, kUnderscoresToHats},
    {"UnderscoresToLowQuotes", UnderscoresToLowQuotes, kUnderscoresToLowQuotes},
    {"UnderscoresToExclamations", UnderscoresToExclamations, kUnderscoresToExclamations},
    {"OverlinesToStars", OverlinesToStars, kOverlinesToStars},
    {"OverlinesToQuotes", OverlinesToQuotes, kOverlinesToQuotes},
    {"OverlinesToDegrees", OverlinesToDegrees, kOverlinesToDegrees},
    {"OverlinesToDegreeTicks", OverlinesToDegreeTicks, kOverlinesToDegreeTicks},
    {"OverlinesToOrdinals", OverlinesToOrdinals, kOverlinesToOrdinals},
    {"OverlinesToCurlyQuotes", OverlinesToCurlyQuotes, kOverlinesToCurlyQuotes},
    {"OverlinesToVee", OverlinesToVee, kOverlinesToVee},
    {"OverlinesToZigzag", OverlinesToZigzag, kOverlinesToZigzag},
    {"OverlinesToFigure", OverlinesToFigure, kOverlinesToFigure},
    {"BarsToBrokenBars", BarsToBrokenBars, kBarsToBrokenBars},
    {"RemoveSpaces", RemoveSpaces, kRemoveSpaces},
    {"SlashesToBraces", SlashesToBraces, kSlashesToBraces},
    {"SlashesToParentheses", SlashesToParentheses, kSlashesToParentheses},
    {"SlashesToBrackets", SlashesToBrackets, kSlashesToBrackets},
    {"BracketsToSlashes", BracketsToSlashes, kBracketsToSlashes},
    {"BarsToSemicolons", BarsToSemicolons, kBarsToSemicolons},
    {"BarsToDashes", BarsToDashes, kBarsToDashes},
    {"BarsToZigzags", BarsToZigzags, kBarsToZigzags},
    {"BarCornersToTildes", BarCornersToTildes, kBarCornersToTildes},
    {"SlashesToAccents", SlashesToAccents, kSlashesToAccents},
    {"ArtToAccents", ArtToAccents, kArtToAccents},
    {"AccentsToArt", AccentsToArt, kAccentsToArt},
    {"ArtToDots", ArtToDots, kArtToDots},
    {"ShadeArt", ShadeArt, kShadeArt},
    {"ReverseText", [](Text& text) { return ReverseText(text); }, {}, false, true},
    {"DoubleLetters", [](Text& text) { return DoubleLetters(text); }, {}, false},
    {"DoubleLettersByLine", [](Text& text) { return DoubleLettersByLine(text); }},
    {"MirrorText", [](Text& text) { return MirrorText(text); }},
    {"UpsideDownText", UpsideDownText, {}, true, true},
    {"IndentLines", IndentLines},
    {"UnindentLines", UnindentLines},
};

}  // namespace

std::span<const NamedStyle> NamedStyles() { return kNamedStyles; }

// The pointer leads into the static table: it stays valid for the whole run and is not the
// caller's to free.
const NamedStyle* FindNamedStyle(std::string_view name)
{
    for (const NamedStyle& style : kNamedStyles)
        if (style.name == name)
            return &style;
    return nullptr;
}

}  // namespace velkor
