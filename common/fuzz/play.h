// What the random-play targets share: the input read as a sequence of
// clicks and their arguments, and the check that stops a run at the first
// broken invariant, naming the click.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzzplay {

// The input, byte by byte; past its end every byte reads as 0.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool done() const { return next_ >= size_; }
    std::uint8_t Byte() { return next_ < size_ ? data_[next_++] : 0; }
    std::uint32_t Word()
    {
        std::uint32_t word = 0;
        for (int i = 0; i < 4; ++i)
            word = word << 8 | Byte();
        return word;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t next_ = 0;
};

// Stops the run where an invariant does not hold: the click's number in the
// sequence, its name and what broke.
inline void Check(bool holds, std::size_t click, const char* name, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "after click %zu (%s): %s\n", click, name, what);
    std::abort();
}

} // namespace fuzzplay
