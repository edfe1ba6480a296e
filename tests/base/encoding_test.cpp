#include "base/encoding.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

TEST(Encoding, EveryAnsiByteRoundTrips)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const Text text = AnsiToText(all);
    ASSERT_EQ(text.size(), 256u);
    EXPECT_EQ(TextToAnsi(text), all);
}

TEST(Encoding, AnsiCharactersOfTheCodePage)
{
    struct Case {
        unsigned char byte;
        char16_t ch;
    };
    const Case cases[] = {{0x85, u'\u2026'}, {0xA8, u'\u00A8'}, {0xB7, u'\u00B7'},
                          {0x80, u'\u20AC'}, {0x82, u'\u201A'}, {0x98, u'\u02DC'},
                          {0x9F, u'\u0178'}, {0x41, u'A'},      {0x81, u'\u0081'}};
    for (const auto& c : cases) {
        EXPECT_EQ(AnsiToText(std::string(1, static_cast<char>(c.byte))), Text(1, c.ch))
            << int(c.byte);
        EXPECT_EQ(TextToAnsi(Text(1, c.ch)), std::string(1, static_cast<char>(c.byte)));
    }
}

TEST(Encoding, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(TextToAnsi(u"a\u4E2Db\U0001F600"), "a?b??");
}

TEST(Encoding, Utf8RoundTripsAllOfUnicode)
{
    const Text text = u"A\u00E9\u2026\uFFFF\U0001F600\U0010FFFF";
    EXPECT_EQ(Utf8ToText(TextToUtf8(text)), text);
    EXPECT_EQ(TextToUtf8(u"\u2026"), "\xE2\x80\xA6");
}

// ASCII is converted a block at a time: characters of other sizes, and broken sequences, at every
// place around the blocks.
TEST(Encoding, Utf8OfEveryLengthAndPlaceAroundAsciiBlocks)
{
    const std::string others[] = {"\xC3\xA9", "\xE2\x80\xA6", "\xF0\x9F\x98\x80", "\xFF"};
    const Text otherTexts[] = {u"\u00E9", u"\u2026", u"\U0001F600", u"\uFFFD"};
    for (std::size_t length = 0; length <= 40; ++length) {
        for (std::size_t at = 0; at <= length; ++at) {
            for (std::size_t k = 0; k < std::size(others); ++k) {
                const std::string ascii(length, 'a');
                const std::string bytes = ascii.substr(0, at) + others[k] + ascii.substr(at);
                const Text text = Text(at, u'a') + otherTexts[k] + Text(length - at, u'a');
                EXPECT_EQ(Utf8ToText(bytes), text) << bytes;
                if (k + 1 < std::size(others)) {  // the last one is not valid UTF-8
                    EXPECT_EQ(TextToUtf8(text), bytes) << bytes;
                }
            }
        }
        EXPECT_EQ(TextToUtf8(Utf8ToText(std::string(length, 'z'))), std::string(length, 'z'));
    }
}

TEST(Encoding, InvalidUtf8BecomesReplacementCharacters)
{
    struct Case {
        std::string bytes;
        Text text;
    };
    const Case cases[] = {
        {"\xFF", u"\uFFFD"},              // never a lead byte
        {"\x80z", u"\uFFFDz"},            // continuation without lead
        {"\xE2\x80", u"\uFFFD"},          // cut short at the end
        {"\xE2\x80z", u"\uFFFDz"},        // cut short by an ASCII byte, which is kept
        {"\xC0\xAF", u"\uFFFD\uFFFD"},    // overlong lead is never valid
        {"\xE0\x80\xAF", u"\uFFFD"},      // overlong three-byte form
        {"\xED\xA0\x80", u"\uFFFD"},      // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD"},  // beyond U+10FFFF
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToText(c.bytes), c.text) << c.bytes;
        // ValidUtf8 repairs the bytes as the way through Text does, in the middle of valid UTF-8.
        const std::string bytes = "a\xC2\xA6" + c.bytes + "\xEF\xBF\xBD\xF0\x9F\x98\x80";
        std::string scratch;
        EXPECT_EQ(ValidUtf8(bytes, scratch), TextToUtf8(Utf8ToText(bytes))) << c.bytes;
    }
}

TEST(Encoding, ValidUtf8GivesValidBytesBackAsTheyAre)
{
    std::string scratch;
    for (const std::string_view bytes : {"", "ab", "\xC2\xAF\xEF\xBF\xBD \xF4\x8F\xBF\xBF"}) {
        EXPECT_EQ(ValidUtf8(bytes, scratch).data(), bytes.data());
        EXPECT_EQ(ValidUtf8(bytes, scratch).size(), bytes.size());
    }
}

TEST(Encoding, LoneSurrogatesBecomeReplacementInUtf8)
{
    EXPECT_EQ(TextToUtf8(Text(1, char16_t(0xD800)) + u"a"),
              "\xEF\xBF\xBD"
              "a");
    EXPECT_EQ(TextToUtf8(Text(1, char16_t(0xDC00))), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace velkor
