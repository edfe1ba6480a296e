#include "text/named_styles.h"

#include "text/styles.h"
#include "text/transforms.h"

namespace velkor {
namespace {

constexpr NamedStyle kNamedStyles[] = {
    {"UnderscoresToCurl", UnderscoresToCurl},
    {"UnderscoresToCedillas", UnderscoresToCedillas},
    {"UnderscoresToHats", UnderscoresToHats},
    {"UnderscoresToLowQuotes", UnderscoresToLowQuotes},
    {"UnderscoresToExclamations", UnderscoresToExclamations},
    {"OverlinesToStars", OverlinesToStars},
    {"OverlinesToQuotes", OverlinesToQuotes},
    {"OverlinesToDegrees", OverlinesToDegrees},
    {"OverlinesToDegreeTicks", OverlinesToDegreeTicks},
    {"OverlinesToOrdinals", OverlinesToOrdinals},
    {"OverlinesToCurlyQuotes", OverlinesToCurlyQuotes},
    {"OverlinesToVee", OverlinesToVee},
    {"OverlinesToZigzag", OverlinesToZigzag},
    {"OverlinesToFigure", OverlinesToFigure},
    {"BarsToBrokenBars", BarsToBrokenBars},
    {"RemoveSpaces", RemoveSpaces},
    {"SlashesToBraces", SlashesToBraces},
    {"SlashesToParentheses", SlashesToParentheses},
    {"SlashesToBrackets", SlashesToBrackets},
    {"BracketsToSlashes", BracketsToSlashes},
    {"BarsToSemicolons", BarsToSemicolons},
    {"BarsToDashes", BarsToDashes},
    {"BarsToZigzags", BarsToZigzags},
    {"BarCornersToTildes", BarCornersToTildes},
    {"SlashesToAccents", SlashesToAccents},
    {"ArtToAccents", ArtToAccents},
    {"AccentsToArt", AccentsToArt},
    {"ArtToDots", ArtToDots},
    {"ShadeArt", ShadeArt},
    {"ReverseText", [](Text& text) { return ReverseText(text); }, false, true},
    {"DoubleLetters", [](Text& text) { return DoubleLetters(text); }, false},
    {"DoubleLettersByLine", [](Text& text) { return DoubleLettersByLine(text); }},
    {"MirrorText", [](Text& text) { return MirrorText(text); }},
    {"UpsideDownText", UpsideDownText, true, true},
    {"IndentLines", IndentLines},
    {"UnindentLines", UnindentLines},
};

}  // namespace

std::span<const NamedStyle> NamedStyles() { return kNamedStyles; }

const NamedStyle* FindNamedStyle(std::string_view name)
{
    for (const NamedStyle& style : kNamedStyles)
        if (style.name == name)
            return &style;
    return nullptr;
}

}  // namespace velkor
