// What the rule benchmarks of the program folders share.
#pragma once

#include <cstdint>

namespace rulebench {

// A clock that moves on by one millisecond at every reading, so that every
// deal starts from another seed, as at the table.
class MovingClock {
public:
    std::uint32_t operator()() { return reading_ = (reading_ + 1) % 86'400'000u; }
    std::uint32_t last() const { return reading_; }

private:
    std::uint32_t reading_ = 0;
};

} // namespace rulebench
