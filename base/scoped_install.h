// Every seam of the program (the event pump, the clock, the file system, the wait limit, the
// window-system backend) is a process-wide value that a test or the program replaces, in one
// pattern: Install<X>(value) puts value in and returns the value it replaces, and Scoped<X>, an
// alias of ScopedInstall declared beside Install<X>, puts a value in for the life of the guard and
// the replaced one back afterwards. Guards nest; they undo in the reverse order of installing.
#pragma once

#include <utility>

namespace velkor {

template <typename Value, Value (*Install)(Value)>
class ScopedInstall {
public:
    explicit ScopedInstall(Value value) : previous_(Install(std::move(value))) {}
    ~ScopedInstall() { Install(std::move(previous_)); }
    ScopedInstall(const ScopedInstall&) = delete;
    ScopedInstall& operator=(const ScopedInstall&) = delete;

private:
    Value previous_;
};

}  // namespace velkor
