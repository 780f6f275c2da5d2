// The clock the deals are seeded from. Plain C++.
#pragma once

#include <cstdint>
#include <functional>

namespace common {

// A clock giving milliseconds since midnight UTC, 0 .. 86'399'999. The
// programs read the system clock; tests give a fixed reading.
using TimeOfDayClock = std::function<std::uint32_t()>;
std::uint32_t SystemTimeOfDay();

} // namespace common
