// The rules without any window, with Google Benchmark: one executable per
// program folder (rulebench_<program>, for the folder's first program),
// its random play, and the rules' own benchmarks from the folder's
// bench/rules.cpp where it has one. KT_PLAY names the folder's namespace,
// KT_PROGRAM the program.
#include "rulebench.h"

#include "play_run.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

// The random-play targets on 64 KiB of seeded random bytes, the invariants
// checked after every click: clicks per second.
std::vector<std::uint8_t> ZufallsBytes()
{
    std::mt19937 zufall(20261222);
    std::vector<std::uint8_t> bytes(64 * 1024);
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>(zufall());
    return bytes;
}

template <std::size_t (*Run)(const std::uint8_t*, std::size_t)>
void Zufallsspiel(benchmark::State& state)
{
    const std::vector<std::uint8_t> bytes = ZufallsBytes();
    std::int64_t klicks = 0;
    for (auto _ : state)
        klicks += static_cast<std::int64_t>(Run(bytes.data(), bytes.size()));
    state.SetItemsProcessed(klicks);
    state.counters["clicks/s"] = benchmark::Counter(static_cast<double>(klicks), benchmark::Counter::kIsRate);
}
BENCHMARK(Zufallsspiel<KT_PLAY::play::Run>)->Name("RandomPlay/" KT_PROGRAM);

} // namespace

BENCHMARK_MAIN();
