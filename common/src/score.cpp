#include "common/score.h"

namespace common {

std::int32_t HandScore(const RankCounts& counts)
{
    int largest = 0;
    int rank = 0;
    for (int r = 1; r <= kRanks; ++r) {
        // ">=" lets the higher rank win among groups of the same size.
        if (counts[r] >= largest) {
            largest = counts[r];
            rank = r;
        }
    }
    return largest * 100 + rank;
}

} // namespace common
