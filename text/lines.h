// The lines of a multi-line text. A line ends at a carriage return (CR, 13) alone; line feeds (LF,
// 10) are not separators and are dropped from the lines returned, so the CR LF that ends the lines
// of the platform's text boxes works as one separator. Line numbers are 1-based.
#pragma once

#include <vector>

#include "base/text.h"

namespace velkor {

// 0 for the empty text, otherwise 1 + the number of CRs: a text ending in CR LF has an empty last
// line, a text whose lines are separated by LF alone is one line.
int CountLines(TextView text);

// The text between the (lineNumber - 1)-th and the lineNumber-th CR, without its CRs and LFs; the
// last line runs to the end of the text. A text of one line comes back unchanged, line feeds
// included. A line number outside 1 .. CountLines(text) gives the empty text.
Text GetLine(TextView text, int lineNumber);

// Every line of text, as GetLine gives lines 1 .. CountLines(text), in one pass over the text.
std::vector<Text> SplitLines(TextView text);

}  // namespace velkor
