/*
 * Restyles text from tables: each public function pairs the caller's text with one table of find
 * and replace steps, and a single shared routine walks that table. The tables hold ANSI strings,
 * converted to Text as each step runs, and nothing is kept here between calls. Because a step sees
 * what earlier steps wrote, the order of the entries in a table is part of the style.
 */
#include "text/styles.h"

#include <span>
#include <string_view>

#include "base/encoding.h"
#include "text/replace.h"
#include "text/style_steps.h"

namespace velkor {
namespace {

// Runs the steps in order, each replacing on what the steps before it left.
Text RunStyle(Text& text, std::span<const StyleStep> steps)
{
    for (const StyleStep& step : steps)
        ReplaceText(text, AnsiToText(step.find), AnsiToText(step.replaceWith));
    // The parameter is a reference, so this returns a copy; changing the returned value leaves the
    // caller's text alone.
    return text;
}

}  // namespace

// With three underscores to a group, a run of seven gives two groups and leaves one underscore at
// the right.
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
// Needs four macrons together, so a run of three stays as it is.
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
// The longest run goes first because a one-blank step would use up the blank next to the stroke,
// and the longer runs would then no longer match.
Text ShadeArt(Text& text) { return RunStyle(text, kShadeArt); }

}  // namespace velkor
