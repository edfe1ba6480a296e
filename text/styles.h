// The substitution styles for chat text and, above all, pictures drawn with characters: each style
// is a fixed list of ReplaceText steps run in order, each step on what the steps before it left.
// Runs longer than a step's text are replaced from their left end, so leftovers stay at the right.
// Each style takes the text by reference, leaves its result in it and returns it.
#pragma once

#include "base/text.h"

namespace velkor {

// Runs of three underscores become a group of decorative characters.
Text UnderscoresToCurl(Text& text);
Text UnderscoresToCedillas(Text& text);
Text UnderscoresToHats(Text& text);
Text UnderscoresToLowQuotes(Text& text);
Text UnderscoresToExclamations(Text& text);

// Runs of macrons (overlines) become a group: three at a time, or four, five or six macrons for
// OverlinesToVee, OverlinesToZigzag and OverlinesToFigure.
Text OverlinesToStars(Text& text);
Text OverlinesToQuotes(Text& text);
Text OverlinesToDegrees(Text& text);
Text OverlinesToDegreeTicks(Text& text);
Text OverlinesToOrdinals(Text& text);
Text OverlinesToCurlyQuotes(Text& text);
Text OverlinesToVee(Text& text);
Text OverlinesToZigzag(Text& text);
Text OverlinesToFigure(Text& text);

// Single characters: bars become broken bars; every blank is removed.
Text BarsToBrokenBars(Text& text);
Text RemoveSpaces(Text& text);

// Slashes become braces, parentheses or brackets, and back.
Text SlashesToBraces(Text& text);
Text SlashesToParentheses(Text& text);
Text SlashesToBrackets(Text& text);
Text BracketsToSlashes(Text& text);

// Bars with blanks beside them, and bars with macrons behind them.
Text BarsToSemicolons(Text& text);
Text BarsToDashes(Text& text);
Text BarsToZigzags(Text& text);
Text BarCornersToTildes(Text& text);

// Several kinds of strokes at once. AccentsToArt undoes ArtToAccents except for the side on which a
// blank stood beside a slash.
Text SlashesToAccents(Text& text);
Text ArtToAccents(Text& text);
Text AccentsToArt(Text& text);

// Strokes become dots; ShadeArt shades one, two or three blanks in front of a stroke, longest runs
// first.
Text ArtToDots(Text& text);
Text ShadeArt(Text& text);

}  // namespace velkor
