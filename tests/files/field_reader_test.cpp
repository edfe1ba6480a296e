/*
 * Checks how FieldReader cuts a text into fields. The helper Fields drains a reader by asking
 * AtEnd before each Next, so an empty text gives no field at all. A comma, a CR LF, or a lone CR
 * or LF ends a field, and the line end that closes the text adds no empty field.
 */
#include "files/field_reader.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/encoding.h"

namespace velkor {
namespace {

std::vector<Text> Fields(TextView text)
{
    std::vector<Text> fields;
    FieldReader reader(text);
    while (!reader.AtEnd())
        fields.push_back(reader.Next());
    return fields;
}

TEST(FieldReader, SplitsAtCommasAndLineEnds)
{
    struct Case {
        TextView text;
        std::vector<Text> fields;
    };
    // Two commas in a row, or a line end straight after another, give an empty field.
    const Case cases[] = {
        {u"", {}},
        {u"one\r\ntwo\r\n", {u"one", u"two"}},
        {u"one\r\ntwo", {u"one", u"two"}},
        {u"one\ntwo\rthree\r\n", {u"one", u"two", u"three"}},
        {u"Hi, there\r\n", {u"Hi", u"there"}},
        {u"a,b,,c\r\n", {u"a", u"b", u"", u"c"}},
        {u"   lead\r\n", {u"lead"}},
        {u" \ttab\r\n", {u"\ttab"}},  // only blanks are skipped
        {u"trail  \r\n", {u"trail  "}},
        {u"\r\n\r\nx\r\n", {u"", u"", u"x"}},
        {u"a*b*c\r\n", {u"a*b*c"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Fields(c.text), c.fields) << TextToUtf8(c.text);
}

TEST(FieldReader, QuotedFieldsRunToTheClosingQuote)
{
    struct Case {
        TextView text;
        std::vector<Text> fields;
    };
    // A quote counts when it opens the field; inside one it is text. Whatever stands between a
    // closing quote and the next separator is dropped, and a quote left open takes the rest of the
    // text, line ends included.
    const Case cases[] = {
        {u"\"Hi, there\"\r\n", {u"Hi, there"}},
        {u"  \"a\",b\r\n", {u"a", u"b"}},
        {u"\"a\"dropped,b\r\n", {u"a", u"b"}},
        {u"\"two\r\nlines\",x\r\n", {u"two\r\nlines", u"x"}},
        {u"\"unclosed, still\r\nnext\r\n", {u"unclosed, still\r\nnext\r\n"}},
        {u"\"\"\r\n", {u""}},
        {u"in\"side\r\n", {u"in\"side"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Fields(c.text), c.fields) << TextToUtf8(c.text);
}

}  // namespace
}  // namespace velkor
