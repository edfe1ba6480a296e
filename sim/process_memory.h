// The memory of a simulated process: a byte-addressed space made of separate blocks. Reads are
// bounds-checked as the platform checks them: a range that is not wholly inside one block reads
// nothing. Addresses are 32-bit, as in the client the automation was written for; 0 and the gaps
// between blocks lead nowhere.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace velkor::sim {

using Address = std::uint32_t;

class ProcessMemory {
public:
    // A new block of size bytes, all 0, at an address that no other block is near.
    Address Allocate(std::uint32_t size);
    // A new block at address (a whole page, 0x1000, apart from every other block); false when that
    // range is taken or address is 0.
    bool AllocateAt(Address address, std::uint32_t size);
    // Frees the block that starts at address; false when none does.
    bool Free(Address address);

    // Copies bytes to address; false (and nothing written) when the range is not inside one block.
    bool Write(Address address, std::span<const std::uint8_t> bytes);

    // Copies out.size() bytes from address; false (and out untouched) when the range is not
    // inside one block.
    bool Read(Address address, std::span<std::uint8_t> out) const;

private:
    bool IsFree(std::uint64_t start, std::uint64_t end) const;

    std::map<Address, std::vector<std::uint8_t>> blocks_;
    Address next_ = 0x00400000;
};

}  // namespace velkor::sim
