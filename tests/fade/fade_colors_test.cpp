/*
 * Checks how a fade divides a text among the gaps between neighbouring colours and what it hands
 * to its sink. The piece lengths are tested on their own first, then whole fades run into a
 * Recorder that keeps the numbers and text it receives. Fades of four, five and ten colours deal
 * characters out in rounds and let events through in each; those of two and three colours cut the
 * text directly and let none through.
 */
#include "fade/fade_colors.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/do_events.h"

namespace velkor {
namespace {

std::vector<std::size_t> Pieces(const FadeShape& shape, std::size_t length)
{
    std::vector<std::size_t> lengths;
    // Pieces are numbered from 1, and there is one fewer than there are colours: a fade of four
    // colours has three.
    for (std::size_t j = 1; j < shape.colorCount; ++j)
        lengths.push_back(PieceLength(shape.cut, shape.colorCount - 1, j, length));
    return lengths;
}

using Lengths = std::vector<std::size_t>;

TEST(FadeColors, DealtPieceLengths)
{
    struct Case {
        std::size_t length;
        Lengths four, five, ten;
    };
    // Characters are dealt to the pieces in turn, so the first ones get the remainder: 7
    // characters over the four pieces of a five-colour fade give 2, 2, 2, 1.
    const Case cases[] = {
        {0, {0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {1, {1, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {2, {1, 1, 0}, {1, 1, 0, 0}, {1, 1, 0, 0, 0, 0, 0, 0, 0}},
        {4, {2, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1, 0, 0, 0, 0, 0}},
        {5, {2, 2, 1}, {2, 1, 1, 1}, {1, 1, 1, 1, 1, 0, 0, 0, 0}},
        {7, {3, 2, 2}, {2, 2, 2, 1}, {1, 1, 1, 1, 1, 1, 1, 0, 0}},
        {10, {4, 3, 3}, {3, 3, 2, 2}, {2, 1, 1, 1, 1, 1, 1, 1, 1}},
        {20, {7, 7, 6}, {5, 5, 5, 5}, {3, 3, 2, 2, 2, 2, 2, 2, 2}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Pieces(kFourColorFade, c.length), c.four) << c.length;
        EXPECT_EQ(Pieces(kFiveColorFade, c.length), c.five) << c.length;
        EXPECT_EQ(Pieces(kTenColorFade, c.length), c.ten) << c.length;
    }
}

TEST(FadeColors, HalvesRoundTheFirstHalfToEvenAndWholeTakesAll)
{
    struct Case {
        std::size_t length;
        Lengths halves;
    };
    // The second half takes what the first leaves, so the two add up to the length: 5 / 2 = 2.5
    // rounds to 2 and leaves 3, while 7 / 2 = 3.5 rounds to 4 and leaves 3.
    const Case cases[] = {{0, {0, 0}},
                          {1, {0, 1}},
                          {2, {1, 1}},
                          {3, {2, 1}},
                          {5, {2, 3}},
                          {7, {4, 3}},
                          {9, {4, 5}},
                          {11, {6, 5}},
                          {28, {14, 14}},
                          {32767, {16384, 16383}},
                          {100001, {50000, 50001}}};
    for (const auto& c : cases) {
        EXPECT_EQ(Pieces(kThreeColorFade, c.length), c.halves) << c.length;
        EXPECT_EQ(Pieces(kTwoColorFade, c.length), Lengths{c.length});
    }
}

TEST(FadeColors, SurrogatePairsCountAsOneCharacter)
{
    EXPECT_EQ(CountCharacters(u""), 0u);
    EXPECT_EQ(CountCharacters(u"abc"), 3u);
    EXPECT_EQ(CountCharacters(u"a\U0001F600b"), 3u);
    EXPECT_EQ(CountCharacters(u"\U0001F600\U0001F601"), 2u);
    // Lone surrogates are characters of their own.
    EXPECT_EQ(CountCharacters(Text{u'\xD83D', u'a', u'\xDE00'}), 3u);
    // The first high surrogate has no partner and counts alone; the second pairs with the low one.
    EXPECT_EQ(CountCharacters(Text{u'\xD83D', u'\xD83D', u'\xDE00'}), 2u);
}

// Collects what a fade hands to its sink.
class Recorder final : public FadeColorSink {
public:
    // There is one number per character but two UTF-16 units for a surrogate pair, so seenText can
    // be longer than seenNumbers.
    void Put(std::span<const FadeColorNumber> numbers, TextView characters) override
    {
        ++runs;
        seenNumbers.insert(seenNumbers.end(), numbers.begin(), numbers.end());
        seenText.append(characters);
    }
    std::vector<FadeColorNumber> seenNumbers;
    Text seenText;
    int runs = 0;
};

TEST(FadeColors, DealtFadesLetEventsThroughOncePerRound)
{
    struct Case {
        FadeShape shape;
        std::size_t length;
        int rounds;
    };
    // The rounds are the length divided by the number of pieces, rounded up, and at least one even
    // for empty text: 100000 / 9 gives 11112, and 21 / 4 gives 6.
    const Case cases[] = {
        {kFourColorFade, 0, 1}, {kFourColorFade, 1, 1},   {kFourColorFade, 3, 1},
        {kFourColorFade, 4, 2}, {kFiveColorFade, 20, 5},  {kFiveColorFade, 21, 6},
        {kTenColorFade, 9, 1},  {kTenColorFade, 10, 2},   {kTenColorFade, 100000, 11112},
        {kTwoColorFade, 50, 0}, {kThreeColorFade, 50, 0}, {kThreeColorFade, 0, 0},
    };
    const std::vector<RgbColor> colors(10, RgbColor{1, 2, 3});
    for (const auto& c : cases) {
        int pumped = 0;
        Recorder recorder;
        {
            // pumped lives outside this block because the pump's callback refers to it.
            const ScopedEventPump pump([&] { ++pumped; });
            FadeColors(c.shape, std::span(colors).first(c.shape.colorCount), Text(c.length, u'x'),
                       recorder);
        }
        EXPECT_EQ(pumped, c.rounds) << c.shape.colorCount << " colours, " << c.length;
        EXPECT_EQ(recorder.seenNumbers.size(), c.length);
    }
}

TEST(FadeColors, LongPiecesArriveInRunsInTextOrder)
{
    Text text;
    // Every seventh character is a surrogate pair, 143 in all, so the 1000 characters take 1143
    // units.
    for (int k = 0; k < 1000; ++k)
        text += k % 7 == 0 ? Text(u"\U0001F600") : Text(1, static_cast<char16_t>(u'a' + k % 26));
    Recorder recorder;
    const RgbColor colors[] = {{0, 0, 0}, {255, 255, 255}};
    FadeColors(kTwoColorFade, colors, text, recorder);
    EXPECT_EQ(recorder.seenText, text);
    EXPECT_EQ(recorder.seenNumbers.size(), 1000u);
    // Ties the test to the run size: a change in how many characters go into one Put call shows up
    // here.
    EXPECT_EQ(recorder.runs, 4);
    // Character k, counted from 1, lies k / 1000 of the way, so the last one reaches the end
    // colour exactly and index 499 is at 500 / 1000 * 255 = 127.5.
    EXPECT_EQ(recorder.seenNumbers.back(), 0xFFFFFF);
    EXPECT_EQ(recorder.seenNumbers[499], 0x808080);  // 127.5 rounds to 128 in double precision
}

}  // namespace
}  // namespace velkor
