// The people list's records in the client's own memory, where the automation reads them across
// processes: an entry whose item data is its address A, holding at A + 24 the address P of a name
// block, which holds the screen name at P + 6 in at most 16 bytes, ended by a NUL when shorter.
// The records are allocated from a fixed address below 4 GiB, so that their 32-bit addresses hold
// in a 64-bit client too.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/win_types.h"

namespace velkor::standin {

class PeopleRecords {
public:
    // With pointAnywhere the item data lead nowhere in the client's memory.
    explicit PeopleRecords(bool pointAnywhere) : pointAnywhere_(pointAnywhere) {}

    // The item data of screenName's entry; its record is written once, on first use.
    LPARAM For(const std::string& screenName);

private:
    LPARAM Write(const std::string& screenName);
    LPVOID Allocate(SIZE_T size);

    bool pointAnywhere_;
    std::uintptr_t nextPlace_ = 0;
    std::map<std::string, LPARAM> written_;
};

}  // namespace velkor::standin
