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

class LineColors {
public:
    static constexpr std::size_t kMaxRememberedLength = 1024;

    LineColors(const FadeShape& shape, std::span<const RgbColor> colors);

    // Hands the colours of a line of `length` characters to sink, in runs of at most
    // kFadeRunLength, as FadeColorNumbers does.
    void Put(std::size_t length, FadeNumberSink& sink);

private:
    const FadeShape& shape_;
    std::span<const RgbColor> colors_;
    std::vector<std::vector<FadeColorNumber>> byLength_;  // empty where not worked out yet
};

}  // namespace velkor
