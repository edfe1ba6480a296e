// velkor-text style NAME | --list
//
// Restyles standard input (UTF-8) with one of the text styles or line transforms, named as the
// operation is, and writes the result (UTF-8) to standard output. Inside, every line end of the
// input (LF or CR LF) is CR LF, as the operations expect, and one final line end is taken off
// before the operation and put back after it; every CR LF of the result goes out as LF. The whole
// input is read before the operation runs, since transforms such as UpsideDownText need all lines.
#pragma once

#include <span>
#include <string_view>

#include "cli/subcommands.h"

namespace velkor {

int RunStyleCommand(std::span<const std::string_view> args, CommandStreams streams);

}  // namespace velkor
