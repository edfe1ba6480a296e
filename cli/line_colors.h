// The colours of the lines of a command-line fade. A line's colours depend only on its number of
// characters and the fade's colours, and the lines of a text are mostly of a few lengths: the
// colours of each length up to kMaxRememberedLength are worked out once and copied for every line
// of that length after. Remembering every such length takes at most 2 MiB.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "fade/color.h"
#include "fade/fade_colors.h"

namespace velkor {

// Hands the colours of a line of `length` characters to sink, in runs of at most kFadeRunLength.
class LineColorSource {
public:
    virtual void Put(std::size_t length, FadeNumberSink& sink) = 0;

protected:
    ~LineColorSource() = default;
};

// Character k of a line of n gets the colour at k / (n - 1) of the way from the first colour
// through the others, spaced evenly, to the last, rounded half to even: the first character
// has the first colour and the last the last (a line of one character the first).
void ExactEndColorNumbers(std::span<const RgbColor> colors, std::size_t length,
                          FadeNumberSink& sink);

class LineColors final : public LineColorSource {
public:
    static constexpr std::size_t kMaxRememberedLength = 1024;

    // The colours of the fade of shape, or with exactEnds those of ExactEndColorNumbers.
    LineColors(const FadeShape& shape, std::span<const RgbColor> colors, bool exactEnds = false);

    // As FadeColorNumbers (or ExactEndColorNumbers) does.
    void Put(std::size_t length, FadeNumberSink& sink) override;

private:
    void Compute(std::size_t length, FadeNumberSink& sink) const;

    const FadeShape& shape_;
    std::span<const RgbColor> colors_;
    bool exactEnds_;
    std::vector<std::vector<FadeColorNumber>> byLength_;  // empty where not worked out yet
};

// The colours of a line in fewer, longer steps: the colours that `colors` gives a line of `steps`
// characters, each shared by a stretch of neighbouring characters, the stretches as even as can
// be. A line of at most `steps` characters gets its own colours.
class SteppedColors final : public LineColorSource {
public:
    SteppedColors(LineColorSource& colors, std::size_t steps) : colors_(colors), steps_(steps) {}

    void Put(std::size_t length, FadeNumberSink& sink) override;

private:
    LineColorSource& colors_;
    std::size_t steps_;
};

}  // namespace velkor
