// Replacing substrings and exchanging characters, each in one left-to-right pass over the text, so
// both stay linear on megabyte texts whatever is searched for. Both take the text by reference and
// leave their result in it as well as returning it.
#pragma once

#include "base/text.h"

namespace velkor {

// Replaces every occurrence of find, found without regard to letter case, by replaceWith, from
// left to right. Matches never overlap and the inserted text is never searched again (replacing "a"
// by "aa" ends); the characters outside the matches keep their case and replaceWith goes in
// unchanged. An empty find matches nothing: the text comes back unchanged.
Text ReplaceText(Text& text, TextView find, TextView replaceWith);

// Exchanges first and second, compared exactly: every occurrence of either becomes the other, from
// left to right, and what was put in is never looked at again, so it is never exchanged back. With
// texts longer than one character the longer one wins where both begin at the same position, and
// the pass resumes behind the occurrence it replaced. An empty first or second exchanges nothing.
Text SwapText(Text& text, TextView first, TextView second);

}  // namespace velkor
