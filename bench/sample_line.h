// A line of the given length for the fade benchmarks: words repeated and cut to size.
#pragma once

#include <cstddef>

#include "base/text.h"

namespace velkor::bench {

inline Text SampleLine(std::size_t length, TextView words)
{
    Text text;
    while (text.size() < length)
        text += words;
    text.resize(length);
    return text;
}

}  // namespace velkor::bench
