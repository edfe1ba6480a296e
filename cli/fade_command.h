// velkor-text fade [--wavy] [--format FORMAT] --colors C1,C2[,C3...] [TEXT...]
//
// Fades TEXT (its words joined by single blanks; a line feed in it ends a line) or else every
// line of standard input (UTF-8, ending in LF or CR LF), each line on its own, through 2, 3, 4, 5
// or 10 colours given as RRGGBB, with the fade of that many colours. Writes one UTF-8 line per
// line faded, ending in LF. It streams: memory stays flat however many lines come in (a line is
// held whole, as UTF-8, since a fade needs its length before it colours it, but its output is
// not), and the output goes out in blocks of about a megabyte, or as soon as the input has no more
// lines at hand (so a person typing sees each line at once).
#pragma once

#include <span>
#include <string_view>

#include "cli/subcommands.h"

namespace velkor {

int RunFadeCommand(std::span<const std::string_view> args, CommandStreams streams);

}  // namespace velkor
