// The output of the command line, written out in blocks of about a megabyte: few writes, and a
// block small enough to stay in the processor's caches while it is filled.
#pragma once

#include <cassert>
#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string_view>

namespace velkor {

class OutputBuffer {
public:
    static constexpr std::size_t kBlock = std::size_t{1} << 20;
    // The most that Reserve gives at once.
    static constexpr std::size_t kMaxReserve = std::size_t{64} << 10;

    explicit OutputBuffer(std::ostream& out);

    // Room for `size` (at most kMaxReserve) bytes at the end of what is buffered, to be filled
    // and then handed back with Commit. There always is: less than a block is ever buffered.
    char* Reserve([[maybe_unused]] std::size_t size) const
    {
        assert(size <= kMaxReserve);
        return end_;
    }

    // Takes what was written from Reserve's pointer up to end; writes a full block out.
    void Commit(const char* end)
    {
        end_ += end - end_;
        if (end_ >= blockEnd_)
            Flush();
    }

    void Append(std::string_view bytes);

    // Writes out what is buffered and flushes the stream; false once the output has failed.
    bool Flush();

    // Whether the output has failed, as the last write found it.
    bool Failed() const { return failed_; }

private:
    std::ostream& out_;
    std::unique_ptr<char[]> data_;
    char* end_;       // of what is buffered
    char* blockEnd_;  // data_ + kBlock
    bool failed_ = false;
};

}  // namespace velkor
