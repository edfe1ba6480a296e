#include "cli/line_colors.h"

#include <algorithm>

namespace velkor {
namespace {

class Collector final : public FadeNumberSink {
public:
    explicit Collector(std::vector<FadeColorNumber>& numbers) : numbers_(numbers) {}

    void Put(std::span<const FadeColorNumber> numbers) override
    {
        numbers_.insert(numbers_.end(), numbers.begin(), numbers.end());
    }

private:
    std::vector<FadeColorNumber>& numbers_;
};

}  // namespace

LineColors::LineColors(const FadeShape& shape, std::span<const RgbColor> colors)
    : shape_(shape), colors_(colors), byLength_(kMaxRememberedLength + 1)
{
}

void LineColors::Put(std::size_t length, FadeNumberSink& sink)
{
    if (length == 0 || length > kMaxRememberedLength) {
        FadeColorNumbers(shape_, colors_, length, sink);
        return;
    }
    std::vector<FadeColorNumber>& numbers = byLength_[length];
    if (numbers.empty()) {
        numbers.reserve(length);
        Collector collector(numbers);
        FadeColorNumbers(shape_, colors_, length, collector);
    }
    const std::span<const FadeColorNumber> all(numbers);
    for (std::size_t at = 0; at < length; at += kFadeRunLength)
        sink.Put(all.subspan(at, std::min(kFadeRunLength, length - at)));
}

}  // namespace velkor
