// The score of a hand, as both card programs count it. Plain C++.
#pragma once

#include <array>
#include <cstdint>

namespace common {

inline constexpr int kRanks = 10; // ranks 1..10

// Cards held per rank, indexed by rank 1..10; index 0 is unused.
using RankCounts = std::array<std::uint8_t, kRanks + 1>;

// Size of the largest group of equal ranks × 100 + its rank; among groups
// of the same size the higher rank counts. A hand without cards scores 10.
std::int32_t HandScore(const RankCounts& counts);

} // namespace common
