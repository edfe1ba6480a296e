// The program's standard streams and arguments as bytes, the same on every system: no line-end
// changes on the way in or out (a LF stays a LF), and the arguments in UTF-8.
#pragma once

#include <string>
#include <vector>

namespace velkor {

// Sets standard input, output and error to pass every byte through unchanged.
void UseBinaryStandardStreams();

// The program's arguments after its name, in UTF-8.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

}  // namespace velkor
