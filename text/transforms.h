// Chat text styles that work character by character or line by line: reversing, doubling every
// character, mirroring, turning upside down, indenting and unindenting. The line-wise ones split
// the text into lines as GetLine does (a CR ends a line, line feeds are dropped), transform each
// line and join the lines again with CR LF, whatever line ends the text used; the line structure
// is kept, including an empty last line after a final line end. All are linear in the text.
#pragma once

#include "base/text.h"

namespace velkor {

// The characters in reverse order.
Text ReverseText(TextView text);

// Every character, blanks included, written twice.
Text DoubleLetters(TextView text);

// DoubleLetters of each line.
Text DoubleLettersByLine(TextView text);

// Each line reversed, with the pairs / \, [ ], { }, ( ), « », ‹ › and < > exchanged.
Text MirrorText(TextView text);

// The lines in reverse order, last line first, with characters exchanged for upside-down
// look-alikes (/ and \, macron and underscore, comma and apostrophe, ...). Lets pending window
// events run once per line of text followed by CR LF, that is the number of CRs + 2 times (never
// for the empty text). Leaves the result in text.
Text UpsideDownText(Text& text);

// A blank in front of every line, the lines joined by CR LF with no line end after the last (the
// empty text is one empty line and gives one blank). Lets pending window events run once per line
// of text followed by CR LF, that is the number of CRs + 2 times. Leaves the result in text.
Text IndentLines(Text& text);

// The first character of every line removed; empty lines stay empty. Leaves the result in text.
Text UnindentLines(Text& text);

}  // namespace velkor
