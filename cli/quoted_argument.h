// An argument of the command line as error messages show it: in double quotes, with every byte
// that would break the one-line message or steer the terminal shown escaped, so that what the
// user typed can be seen and nothing of it runs.
#pragma once

#include <string>
#include <string_view>

namespace velkor {

// "\"" + argument + "\"", with LF, CR and tab as \n, \r and \t, a backslash and a double quote as
// \\ and \", and every other control character (C0, DEL and the C1 controls U+0080 to U+009F) and
// every byte that is not part of valid UTF-8 as \xHH for each of its bytes. Other characters are
// shown as they are. Of a longer argument only the first kMaxQuotedCharacters characters are
// shown, followed by "..." in the quotes, so that a message stays a line.
inline constexpr std::size_t kMaxQuotedCharacters = 40;
std::string QuotedArgument(std::string_view argument);

}  // namespace velkor
