#include "standin/people_records.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/kernel32.h"
#include "platform/win_constants.h"

namespace velkor::standin {
namespace {

constexpr SIZE_T kEntrySize = 28;
constexpr SIZE_T kNameBlockAt = 24;
constexpr SIZE_T kNameBlockSize = 32;
constexpr SIZE_T kNameAt = 6;
constexpr SIZE_T kNameBytes = 16;
// Addresses in the first 64 KiB of a process lead nowhere.
constexpr LPARAM kNowhere = 0x0000F000;

// One allocation in each 64 KiB (the platform's allocation granularity) from there; a place
// taken already is passed over.
constexpr std::uintptr_t kRecordsFrom = 0x20000000;
constexpr std::uintptr_t kAllocationGranularity = 0x10000;
constexpr int kPlacesTried = 4096;

bool WriteOwn(LPVOID address, const void* bytes, SIZE_T size)
{
    return WriteProcessMemory(GetCurrentProcess(), address, bytes, size, nullptr) != 0;
}

}  // namespace

LPVOID PeopleRecords::Allocate(SIZE_T size)
{
    for (int tried = 0; tried < kPlacesTried; ++tried) {
        const std::uintptr_t place = kRecordsFrom + nextPlace_++ * kAllocationGranularity;
        if (const LPVOID block = VirtualAlloc(reinterpret_cast<LPVOID>(place), size,
                                              MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE))
            return block;
    }
    return nullptr;
}

LPARAM PeopleRecords::For(const std::string& screenName)
{
    if (pointAnywhere_)
        return kNowhere + static_cast<LPARAM>(written_.size()) * 0x40;
    const auto known = written_.find(screenName);
    if (known != written_.end())
        return known->second;
    return written_[screenName] = Write(screenName);
}

LPARAM PeopleRecords::Write(const std::string& screenName)
{
    const LPVOID entry = Allocate(kEntrySize);
    const LPVOID block = Allocate(kNameBlockSize);
    if (!entry || !block)
        return 0;
    std::array<std::uint8_t, kNameBlockSize> bytes;
    bytes.fill('#');  // what follows a name of all 16 bytes is not a NUL
    std::fill_n(bytes.begin() + kNameAt, kNameBytes, std::uint8_t{0});
    std::copy_n(screenName.begin(), std::min(screenName.size(), kNameBytes),
                bytes.begin() + kNameAt);
    // The record holds 32-bit addresses, as the client the automation was written for does.
    const auto blockAddress = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(block));
    const std::array<std::uint8_t, 4> pointer = {static_cast<std::uint8_t>(blockAddress),
                                                 static_cast<std::uint8_t>(blockAddress >> 8),
                                                 static_cast<std::uint8_t>(blockAddress >> 16),
                                                 static_cast<std::uint8_t>(blockAddress >> 24)};
    if (!WriteOwn(block, bytes.data(), bytes.size()) ||
        !WriteOwn(static_cast<std::uint8_t*>(entry) + kNameBlockAt, pointer.data(), pointer.size()))
        return 0;
    return static_cast<LPARAM>(reinterpret_cast<std::uintptr_t>(entry));
}

}  // namespace velkor::standin
