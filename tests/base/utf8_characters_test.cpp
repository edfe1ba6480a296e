#include "base/utf8_characters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/encoding.h"

namespace velkor {
namespace {

// Valid exactly where decoding and encoding again give the same bytes (a replacement character
// written for a bad sequence never does), and counting the code points of the decoded text: every
// 16-bit character but the second of a surrogate pair.
void ExpectAsDecoded(const std::string& bytes)
{
    const Text decoded = Utf8ToText(bytes);
    const bool valid = TextToUtf8(decoded) == bytes;
    const std::optional<std::size_t> count = CountValidUtf8Characters(bytes);
    ASSERT_EQ(count.has_value(), valid) << testing::PrintToString(bytes);
    if (std::ranges::any_of(bytes, [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        ASSERT_EQ(CountValidUtf8CharactersOfNonAscii(bytes), count)
            << testing::PrintToString(bytes);
    }
    if (count) {
        ASSERT_EQ(*count, static_cast<std::size_t>(std::ranges::count_if(decoded, [](char16_t c) {
            return !IsLowSurrogate(c);
        }))) << testing::PrintToString(bytes);
        std::size_t at = 0;
        for (std::size_t k = 0; k < *count; ++k)
            at += Utf8SequenceSize(static_cast<unsigned char>(bytes[at]));
        ASSERT_EQ(at, bytes.size()) << testing::PrintToString(bytes);
    }
}

TEST(Utf8Characters, ValidAndCountedAsDecodingSeesThem)
{
    // Every pair of bytes, followed by a continuation byte or not, a fourth one too, and behind
    // eight ASCII bytes so that the word-wise part runs into them.
    const char tails[] = {'\x00', 'A', '\x80', '\xBF', '\xC0'};
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            for (const char third : tails) {
                std::string bytes = {static_cast<char>(first), static_cast<char>(second), third};
                ExpectAsDecoded(bytes);
                ExpectAsDecoded(bytes + '\x80');
            }
        }
    }
    ExpectAsDecoded(
        "12345678\xF0\x9F\x98\x80"
        "abcdefgh\xC3");
    ExpectAsDecoded("");
}

TEST(Utf8Characters, SequencesAcrossTheEdgesOfBlocks)
{
    // Every lead with seconds at the edges of their ranges, and a third and fourth byte or not,
    // after as many ASCII bytes as put it across the middle and the end of 32 bytes and the end
    // of 64.
    const char seconds[] = {'\x80', '\x8F', '\x90', '\x9F', '\xA0', '\xBF', 'A', '\xC2'};
    for (int lead = 0x80; lead < 256; ++lead) {
        for (const char second : seconds) {
            for (const std::string tail : {"", "\x80", "\x80\x80", "\x80\x80\x80"}) {
                for (const std::size_t before : {13, 14, 15, 16, 29, 30, 31, 32, 61, 62, 63, 64}) {
                    const std::string sequence =
                        std::string(1, static_cast<char>(lead)) + second + tail;
                    ExpectAsDecoded(std::string(before, 'a') + sequence);
                    ExpectAsDecoded(std::string(before, 'a') + sequence + "bc");
                }
            }
        }
    }
}

TEST(Utf8CharacterStart, WalksBackOverContinuationBytesToTheCharactersFirstByte)
{
    const struct {
        std::string_view bytes;
        std::size_t at;
        std::size_t start;
    } cases[] = {
        {"a\xC3\xA9"
         "b",
         2, 1},  // the second byte of "é"
        {"a\xC3\xA9"
         "b",
         1, 1},  // a lead is its own start
        {"a\xC3\xA9"
         "b",
         3, 3},                      // so is ASCII
        {"\xF0\x9F\x98\x80", 3, 0},  // the last byte of a four-byte sequence
        {"\x80\x80", 1, 0},          // stray continuations stop at the first byte
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8CharacterStart(c.bytes, c.at), c.start) << c.at;
}

}  // namespace
}  // namespace velkor
