// Replacement steps run on UTF-8 text as it streams in, a piece at a time: the result is what
// ReplaceText and SwapText give on the decoded text, without decoding it. A run of steps that each
// replace one character works as one table from character to replacement; a step with a longer
// Find text searches the bytes, which is exact for Find texts without letters (the only ones
// there are: letter case plays no part in them). A Find text may span the cut between two pieces:
// the bytes at the end of a piece where one could begin wait for the next piece.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "base/text.h"

namespace velkor {

// ReplaceText(text, find, replaceWith), or where swap says so SwapText(text, find, replaceWith)
// of two single characters.
struct TextStep {
    Text find;
    Text replaceWith;
    bool swap = false;
};

class Utf8Steps {
public:
    explicit Utf8Steps(std::span<const TextStep> steps);
    ~Utf8Steps();
    Utf8Steps(const Utf8Steps&) = delete;
    Utf8Steps& operator=(const Utf8Steps&) = delete;

    // Runs the steps on the next piece of valid UTF-8, cut between two characters; last says that
    // no piece follows. Gives the result of everything so far except the bytes held back for the
    // next piece, valid until the next call.
    std::string_view Run(std::string_view piece, bool last);

    // A step or a run of steps, over what the stage before it gave.
    class Stage;

private:
    std::vector<std::unique_ptr<Stage>> stages_;
};

}  // namespace velkor
