/*
 * Moves one position forward through the text: Next skips blanks, reads a quoted or bare field as
 * a view, steps over the delimiter and returns a copy.
 */
#include "files/field_reader.h"

#include <algorithm>

namespace velkor {
namespace {

constexpr TextView kFieldEnds = u",\r\n";

}  // namespace

Text FieldReader::Next()
{
    SkipBlanks();
    const TextView field = !AtEnd() && text_[pos_] == u'"' ? ReadQuoted() : ReadUnquoted();
    SkipDelimiter();
    return Text(field);
}

void FieldReader::SkipBlanks()
{
    while (!AtEnd() && text_[pos_] == u' ')
        ++pos_;
}

TextView FieldReader::ReadQuoted()
{
    ++pos_;  // the opening quote
    const size_t end = std::min(text_.find(u'"', pos_), text_.size());
    const TextView field = text_.substr(pos_, end - pos_);
    // For "a,b"x,c the field is a,b and the search from the closing quote passes x to stop at the
    // second comma.
    pos_ = std::min(text_.find_first_of(kFieldEnds, end), text_.size());
    return field;
}

TextView FieldReader::ReadUnquoted()
{
    const size_t end = std::min(text_.find_first_of(kFieldEnds, pos_), text_.size());
    const TextView field = text_.substr(pos_, end - pos_);
    pos_ = end;
    return field;
}

void FieldReader::SkipDelimiter()
{
    if (AtEnd())
        return;
    // Taking CR LF as one delimiter keeps a line end from adding an empty field.
    const char16_t delimiter = text_[pos_++];
    if (delimiter == u'\r' && !AtEnd() && text_[pos_] == u'\n')
        ++pos_;
}

}  // namespace velkor
