#include "cli/line_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <istream>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace velkor {
namespace {

// An input that has its bytes at hand a chunk at a time, as a pipe that is written to in pieces.
class ChunkedInput final : public std::streambuf {
public:
    ChunkedInput(std::string bytes, std::size_t chunk) : bytes_(std::move(bytes)), chunk_(chunk)
    {
        setg(bytes_.data(), bytes_.data(), bytes_.data());
    }

protected:
    int_type underflow() override
    {
        char* end = std::min(egptr() + chunk_, bytes_.data() + bytes_.size());
        if (end == egptr())
            return traits_type::eof();
        setg(egptr(), egptr(), end);
        return traits_type::to_int_type(*gptr());
    }

private:
    std::string bytes_;
    std::size_t chunk_;
};

struct Line {
    std::string text;
    bool ascii;
    bool ended;

    bool operator==(const Line&) const = default;
};

void PrintTo(const Line& line, std::ostream* out)
{
    *out << line.text.size() << " bytes " << testing::PrintToString(line.text.substr(0, 20))
         << (line.ascii ? " ASCII" : "") << (line.ended ? " ended" : "");
}

std::vector<Line> LinesOf(const std::string& input, std::size_t chunk)
{
    ChunkedInput buffer(input, chunk);
    std::istream in(&buffer);
    LineReader reader(in);
    std::vector<Line> lines;
    while (const std::optional<std::string_view> line = reader.NextLine())
        lines.push_back({std::string(*line), reader.LineIsAscii(), reader.LineEnded()});
    EXPECT_TRUE(reader.ReadError().empty());
    return lines;
}

TEST(LineReader, GivesEveryLineAndWhetherItIsAsciiWhereverTheBlocksOfTheInputEnd)
{
    // Lines of lengths around the 64-byte words of the reader's bitmaps, ASCII or with a byte of
    // a UTF-8 character (or a stray one) at one place, some ending in CR LF, the last in nothing.
    std::vector<Line> expected;
    std::string input;
    std::size_t k = 0;
    for (const std::size_t length : {0, 1, 15, 16, 17, 63, 64, 65, 79, 127, 128, 129, 200, 700}) {
        for (const std::size_t high : {std::size_t{0}, std::size_t{1}, length / 2, length}) {
            std::string text;
            for (std::size_t c = 0; c < length; ++c)
                text += static_cast<char>('a' + (k + c) % 26);
            const bool ascii = high == 0 || high > length;
            if (!ascii)
                text[high - 1] = k % 3 == 0 ? '\xFF' : '\xC3';
            const bool crlf = k % 4 == 1;
            input += text + (crlf ? "\r\n" : "\n");
            expected.push_back({text, ascii, true});
            ++k;
        }
    }
    input += "last\xE2\x82\xAC";
    expected.push_back({"last\xE2\x82\xAC", false, false});
    for (const std::size_t chunk :
         {std::size_t{1}, std::size_t{7}, std::size_t{64}, std::size_t{1000}, input.size()})
        EXPECT_EQ(LinesOf(input, chunk), expected) << "chunks of " << chunk;
}

TEST(LineReader, LongLinesAndTheLinesAfterThem)
{
    // Lines far longer than the buffer the reader starts with, with a byte that is not ASCII near
    // the start, near the end or nowhere, and short lines after each, ASCII or not.
    std::vector<Line> expected;
    std::string input;
    for (const std::size_t high : {std::size_t{10}, (std::size_t{1} << 20) - 3, std::size_t{0}}) {
        std::string longLine(1 << 20, 'x');
        if (high != 0)
            longLine[high] = '\xC3';
        expected.push_back({longLine, high == 0, true});
        expected.push_back({"ab", true, true});
        expected.push_back({"c\xC3\xA9", false, true});
        input += longLine + "\nab\nc\xC3\xA9\n";
    }
    for (const std::size_t chunk : {std::size_t{4096}, std::size_t{100'000}, input.size()})
        EXPECT_EQ(LinesOf(input, chunk), expected) << "chunks of " << chunk;
}

}  // namespace
}  // namespace velkor
