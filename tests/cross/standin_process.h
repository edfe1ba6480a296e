// The stand-in program (velkor-standin.exe, beside the test program, or the installed one in the
// folder VELKOR_PROGRAM_FOLDER names) started as a process of its own on a named world
// (standin_program/worlds.h), for the life of the object; questions about its world go through its
// world link (see standin_program/world_link.h). Every wait is bounded: the start, each answer,
// the end.
#pragma once

#include <string>
#include <vector>

#include "platform/win_types.h"

namespace velkor::test {

// Ends the programs that own a window of the class (top-level, or message-only), left running by an
// earlier test that was cut short, so that lookups find only the one a test starts.
void EndEarlierPrograms(const char* className, bool messageOnly);

class StandInProcess {
public:
    explicit StandInProcess(const std::string& world);
    ~StandInProcess();  // asks the program to quit; ends it when it does not
    StandInProcess(const StandInProcess&) = delete;
    StandInProcess& operator=(const StandInProcess&) = delete;

    // True once the program runs with its world link open.
    bool Running() const { return link_ != nullptr; }
    DWORD ProcessId() const { return processId_; }

    // The answer's lines; none when the program gave no answer.
    std::vector<std::string> Ask(const std::vector<std::string>& question);

private:
    HANDLE process_ = nullptr;
    DWORD processId_ = 0;
    HWND link_ = nullptr;
    HWND answers_ = nullptr;
    std::string answer_;
};

}  // namespace velkor::test
