// The line transforms of text/transforms.h on UTF-8 text, without decoding it where the bytes
// give the same: each line as the transform sees lines (a CR alone ends one too, except in
// ReverseText and DoubleLetters) changed on its own, the lines joined by LF, and the steps that
// MirrorText and UpsideDownText run on their whole result run on the output as it goes.
#pragma once

#include <memory>
#include <string_view>

#include "cli/output_buffer.h"
#include "text/named_styles.h"

namespace velkor {

class LineTransformer {
public:
    // style is one of the transforms of NamedStyles(), one without steps.
    LineTransformer(const NamedStyle& style, OutputBuffer& output);
    ~LineTransformer();
    LineTransformer(const LineTransformer&) = delete;
    LineTransformer& operator=(const LineTransformer&) = delete;

    // Whether Lines takes a line in pieces (every transform but ReverseText and MirrorText, which
    // reverse it).
    bool TakesLinesInPieces() const;

    // The lines of valid UTF-8 text, each ending with a line end (LF, CR LF) but perhaps the last,
    // each followed by an LF where it had a line end; an empty end after a final LF is no line.
    // The last line, without a line end, may go on in the next call where TakesLinesInPieces.
    void Lines(std::string_view text);

    // The lines of valid UTF-8 text, last line first, joined by LF; text has no final line end.
    void LinesReversed(std::string_view text);

    // An LF, where a line ended that Lines was given without its line end.
    void LineEnd();

    // Writes out what waits for the steps; last says that nothing follows.
    void Pass(bool last);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace velkor
