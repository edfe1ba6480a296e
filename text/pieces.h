// Small operations that cut a piece out of a text or build one: the character at a position, the
// part after a tab, a chat link, the items of a list as one text. Positions are 1-based; a position
// outside the text gives the empty text. Nothing is escaped or validated.
#pragma once

#include "base/list_box.h"
#include "base/text.h"

namespace velkor {

// The position-th character as a text of one, or the empty text outside 1 .. length.
Text CharAt(TextView text, int position);

// Everything behind the first tab; the empty text when there is no tab or it is the last character.
Text TextAfterTab(TextView text);

// Chat HTML of a link showing text and pointing to url.
Text MakeLink(TextView text, TextView url);

// "(item 0), (item 1), ..." for every item; the empty text when item 0 is empty or missing.
Text ListToText(const ListBox& list);

}  // namespace velkor
