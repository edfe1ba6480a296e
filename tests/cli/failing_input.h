// An input that gives some bytes and then fails to read, as a file buffer of the standard library
// does on a read error: it throws std::ios_base::failure carrying the system's error.
#pragma once

#include <ios>
#include <streambuf>
#include <string>
#include <system_error>

namespace velkor {

class FailingInput final : public std::streambuf {
public:
    explicit FailingInput(std::string bytes) : bytes_(std::move(bytes))
    {
        setg(bytes_.data(), bytes_.data(), bytes_.data() + bytes_.size());
    }

protected:
    int_type underflow() override
    {
        throw std::ios_base::failure("read failed", std::error_code(EIO, std::generic_category()));
    }

private:
    std::string bytes_;
};

}  // namespace velkor
