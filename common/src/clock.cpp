/*
 * Reads the system clock as milliseconds since midnight UTC: 00:01:00.250 gives 60250, and the
 * day's last, 86399999, fits 32 bits.
 */
#include "common/clock.h"

#include <chrono>

namespace common {

std::uint32_t SystemTimeOfDay()
{
    using namespace std::chrono;
    const auto now = time_point_cast<milliseconds>(system_clock::now());
    const auto sinceMidnight = now - floor<days>(now);
    return static_cast<std::uint32_t>(sinceMidnight.count());
}

} // namespace common
