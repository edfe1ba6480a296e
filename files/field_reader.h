// Splits the text of a list or pair file into the fields its loaders append, one at a time:
// - a field ends at a comma or at a line end (CR LF, CR or LF), which is not part of it;
// - blanks in front of a field are skipped; blanks at its end, and tabs anywhere, are kept;
// - a field that begins with a double quote runs to the next double quote, across commas and line
//   ends, or to the end of the text when there is none; the quotes are not part of it, and whatever
//   follows the closing quote up to the next comma or line end is dropped. A double quote inside an
//   unquoted field is kept;
// - an empty line is an empty field.
#pragma once

#include "base/text.h"

namespace velkor {

class FieldReader {
public:
    explicit FieldReader(TextView text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }

    // The next field; the empty text once AtEnd().
    Text Next();

private:
    void SkipBlanks();
    TextView ReadQuoted();
    TextView ReadUnquoted();
    void SkipDelimiter();

    TextView text_;
    size_t pos_ = 0;
};

}  // namespace velkor
