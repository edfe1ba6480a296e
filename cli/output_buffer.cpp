/*
 * Gathers output in one block, which goes to the stream once Commit finds it full; whatever is
 * left at the end goes out only through a call of Flush.
 */
#include "cli/output_buffer.h"

#include <algorithm>
#include <cstring>
#include <ostream>

namespace velkor {

OutputBuffer::OutputBuffer(std::ostream& out)
    : out_(out),
      data_(std::make_unique_for_overwrite<char[]>(kBlock + kMaxReserve)),
      end_(data_.get()),
      blockEnd_(data_.get() + kBlock)
{
}

void OutputBuffer::Append(std::string_view bytes)
{
    while (!bytes.empty()) {
        const std::size_t size = std::min(bytes.size(), kMaxReserve);
        char* to = Reserve(size);
        std::memcpy(to, bytes.data(), size);
        Commit(to + size);
        bytes.remove_prefix(size);
    }
}

bool OutputBuffer::Flush()
{
    if (end_ > data_.get() && out_)
        out_.write(data_.get(), end_ - data_.get());
    // Emptied even after a failed write, since Reserve counts on room being there.
    end_ = data_.get();
    failed_ = !out_.flush();
    return !failed_;
}

}  // namespace velkor
