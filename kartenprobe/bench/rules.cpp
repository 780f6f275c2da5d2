// The early card program's rules without a window: the deal and the
// winners (rulebench_kartenrichter).
#include "rulebench.h"

#include "kartenprobe/rules.h"
#include "kartenprobe/scoring.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using rulebench::MovingClock;

void KartenprobeKartenGeben(benchmark::State& state)
{
    MovingClock uhr;
    kartenprobe::Zustand z;
    for (auto _ : state) {
        kartenprobe::KartenGeben(z, uhr());
        benchmark::DoNotOptimize(z.Hand);
    }
}
BENCHMARK(KartenprobeKartenGeben);

void KartenprobeSieger(benchmark::State& state)
{
    MovingClock uhr;
    kartenprobe::Zustand z;
    kartenprobe::KartenGeben(z, uhr());
    for (auto _ : state)
        benchmark::DoNotOptimize(kartenprobe::Sieger(z));
}
BENCHMARK(KartenprobeSieger);

} // namespace
