// velkor-text style NAME | --list
//
// Restyles standard input (UTF-8) with one of the text styles or line transforms, named as the
// operation is, and writes the result (UTF-8) to standard output: what the operation gives on the
// decoded lines, joined by CR LF as it expects, with every CR LF of the result as LF and one final
// line end of the input kept apart. It works on the UTF-8 bytes without decoding them where that
// gives the same, on the input as it streams in, a long line in pieces: the substitution styles
// run their steps on it, the line transforms change each line (MirrorText, which reverses it,
// takes it whole); ReverseText and UpsideDownText, which need all lines, take all of the input.
#pragma once

#include <span>
#include <string_view>

#include "cli/subcommands.h"

namespace velkor {

int RunStyleCommand(std::span<const std::string_view> args, CommandStreams streams);

}  // namespace velkor
