/*
 * Works out a colour number for each character of a line and hands them to a sink in runs.
 * LineColors computes a line from the fade or from evenly spaced colours and keeps the result for
 * short lengths, so its Put changes state. SteppedColors asks another source for a shorter line
 * and stretches it over the longer one.
 */
#include "cli/line_colors.h"

#include <algorithm>

namespace velkor {
namespace {

class Collector final : public FadeNumberSink {
public:
    explicit Collector(std::vector<FadeColorNumber>& numbers) : numbers_(numbers) {}

    void Put(std::span<const FadeColorNumber> numbers) override
    {
        // Appends, since one line can arrive in several runs.
        numbers_.insert(numbers_.end(), numbers.begin(), numbers.end());
    }

private:
    std::vector<FadeColorNumber>& numbers_;
};

void PutInRuns(std::span<const FadeColorNumber> all, FadeNumberSink& sink)
{
    if (all.size() <= kFadeRunLength) {  // most lines, in one run
        sink.Put(all);
        return;
    }
    for (std::size_t at = 0; at < all.size(); at += kFadeRunLength)
        sink.Put(all.subspan(at, std::min(kFadeRunLength, all.size() - at)));
}

// (from * (whole - part) + to * part) / whole, rounded half to even, for whole > 0.
std::uint32_t Between(std::int32_t from, std::int32_t to, std::uint64_t part, std::uint64_t whole)
{
    const std::int64_t scaled =
        static_cast<std::int64_t>(from) * static_cast<std::int64_t>(whole) +
        static_cast<std::int64_t>(to - from) * static_cast<std::int64_t>(part);
    const auto divisor = static_cast<std::int64_t>(whole);
    std::int64_t quotient = scaled / divisor;
    std::int64_t remainder = scaled % divisor;
    // Division truncates towards zero; this turns it into rounding down, so the test for half
    // works for negative values too.
    if (remainder < 0) {
        --quotient;
        remainder += divisor;
    }
    // From 0 to 255 at part 1 of 2, the quotient is 127 and the remainder 1: a tie, and 127 is
    // odd, so the result is 128.
    if (2 * remainder > divisor || (2 * remainder == divisor && quotient % 2 != 0))
        ++quotient;
    return static_cast<std::uint32_t>(quotient);
}

}  // namespace

void ExactEndColorNumbers(std::span<const RgbColor> colors, std::size_t length,
                          FadeNumberSink& sink)
{
    // There must be at least two colours, or there is no gap to interpolate in.
    const std::uint64_t gaps = colors.size() - 1;
    const std::uint64_t whole = length > 1 ? length - 1 : 1;
    FadeColorNumber numbers[kFadeRunLength];
    for (std::size_t done = 0; done < length;) {
        const std::size_t count = std::min(kFadeRunLength, length - done);
        for (std::size_t k = 0; k < count; ++k) {
            // Character done + k lies (done + k) * gaps / whole of the way, in colour gaps.
            const std::uint64_t at = (done + k) * gaps;
            // The last character lands on gap number gaps, one too far. With 3 colours and 5
            // characters, at is 8 and whole 4: gap 2 becomes 1, and part becomes 4, all of whole,
            // which gives exactly the last colour.
            const auto gap =
                static_cast<std::size_t>(std::min<std::uint64_t>(at / whole, gaps - 1));
            const std::uint64_t part = at - gap * whole;
            const RgbColor& from = colors[gap];
            const RgbColor& to = colors[gap + 1];
            numbers[k] =
                static_cast<FadeColorNumber>(Between(from.Red, to.Red, part, whole) << 16 |
                                             Between(from.Green, to.Green, part, whole) << 8 |
                                             Between(from.Blue, to.Blue, part, whole));
        }
        sink.Put({numbers, count});
        done += count;
    }
}

// The shape and colours are not copied and must outlive this object. The extra slot lets a length
// serve directly as the index.
LineColors::LineColors(const FadeShape& shape, std::span<const RgbColor> colors, bool exactEnds)
    : shape_(shape), colors_(colors), exactEnds_(exactEnds), byLength_(kMaxRememberedLength + 1)
{
}

void LineColors::Compute(std::size_t length, FadeNumberSink& sink) const
{
    if (exactEnds_)
        ExactEndColorNumbers(colors_, length, sink);
    else
        FadeColorNumbers(shape_, colors_, length, sink);
}

void LineColors::Put(std::size_t length, FadeNumberSink& sink)
{
    // Length 0 stays out of the table because an empty entry there means not yet computed.
    if (length == 0 || length > kMaxRememberedLength) {
        Compute(length, sink);
        return;
    }
    std::vector<FadeColorNumber>& numbers = byLength_[length];
    if (numbers.empty()) {
        numbers.reserve(length);
        Collector collector(numbers);
        Compute(length, collector);
    }
    PutInRuns(numbers, sink);
}

void SteppedColors::Put(std::size_t length, FadeNumberSink& sink)
{
    if (length <= steps_) {
        colors_.Put(length, sink);
        return;
    }
    std::vector<FadeColorNumber> stepColors;
    Collector collector(stepColors);
    colors_.Put(steps_, collector);
    std::vector<FadeColorNumber> numbers(length);
    // With 10 characters and 4 steps, the stretches are 3, 2, 3 and 2 characters long.
    for (std::size_t k = 0; k < length; ++k)  // character k in step k * steps / length
        numbers[k] = stepColors[k * steps_ / length];
    PutInRuns(numbers, sink);
}

}  // namespace velkor
