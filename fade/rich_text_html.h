// RichTextToHtml turns the formatted text of a rich-text box into chat HTML: the bold, underline,
// strikethrough and italic styles become tags, each change of colour a colour tag and each change
// of font a font-face tag. It reads the box one character at a time through its selection and
// leaves the selection on the last character read.
#pragma once

#include "base/rich_text_box.h"
#include "base/text.h"

namespace velkor {

// The characters from position first to position last, both included (0 is the first character).
// Positions outside the box's text add nothing, neither a character nor a tag, so first beyond
// the end, or greater than last, gives the empty text. Nothing is closed at the end.
Text RichTextToHtml(RichTextBox& box, int first, int last);

}  // namespace velkor
