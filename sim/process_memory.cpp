#include "sim/process_memory.h"

#include <algorithm>
#include <stdexcept>

namespace velkor::sim {
namespace {

// Blocks start on this boundary, and at least this far apart, so that a read past a block's end
// leads nowhere.
constexpr std::uint64_t kBlockAlignment = 0x1000;

// The block of blocks holding [address, address + size), or nullptr; offset is where the range
// starts.
template <class Blocks>
auto BlockIn(Blocks& blocks, Address address, std::uint64_t size, Address* offset)
    -> decltype(&blocks.begin()->second)
{
    auto it = blocks.upper_bound(address);
    if (it == blocks.begin())
        return nullptr;
    --it;
    const std::uint64_t start = address - it->first;
    const std::uint64_t blockSize = it->second.size();
    if (start > blockSize || size > blockSize - start)  // so that no sum can wrap round
        return nullptr;
    *offset = static_cast<Address>(start);
    return &it->second;
}

}  // namespace

bool ProcessMemory::IsFree(std::uint64_t start, std::uint64_t end) const
{
    // Within a page of another block is taken too, so that no read runs from one block into the
    // next.
    for (const auto& [address, bytes] : blocks_)
        if (start < address + bytes.size() + kBlockAlignment && address < end + kBlockAlignment)
            return false;
    return true;
}

Address ProcessMemory::Allocate(std::uint32_t size)
{
    for (;;) {
        const Address address = next_;
        const std::uint64_t end = std::uint64_t{address} + size;
        const std::uint64_t next = (end / kBlockAlignment + 2) * kBlockAlignment;
        if (next > 0xFFFFFFFFu)
            throw std::length_error("simulated process memory is full");
        next_ = static_cast<Address>(next);
        if (IsFree(address, end)) {
            blocks_.emplace(address, std::vector<std::uint8_t>(size, 0));
            return address;
        }
    }
}

bool ProcessMemory::AllocateAt(Address address, std::uint32_t size)
{
    const std::uint64_t end = std::uint64_t{address} + size;
    if (address == 0 || end > 0xFFFFFFFFu || !IsFree(address, end))
        return false;
    blocks_.emplace(address, std::vector<std::uint8_t>(size, 0));
    return true;
}

bool ProcessMemory::Free(Address address) { return blocks_.erase(address) != 0; }

bool ProcessMemory::Write(Address address, std::span<const std::uint8_t> bytes)
{
    Address offset = 0;
    auto* block = BlockIn(blocks_, address, bytes.size(), &offset);
    if (!block)
        return false;
    std::copy(bytes.begin(), bytes.end(), block->begin() + offset);
    return true;
}

bool ProcessMemory::Read(Address address, std::span<std::uint8_t> out) const
{
    Address offset = 0;
    const auto* block = BlockIn(blocks_, address, out.size(), &offset);
    if (!block)
        return false;
    std::copy_n(block->begin() + offset, out.size(), out.begin());
    return true;
}

}  // namespace velkor::sim
