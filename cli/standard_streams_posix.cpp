#include "cli/standard_streams.h"

namespace velkor {

// POSIX streams carry bytes as they are.
void UseBinaryStandardStreams() {}

// The arguments come as the caller wrote them: UTF-8 on a UTF-8 system.
std::vector<std::string> Utf8Arguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

}  // namespace velkor
