// The number list's rules without a window: the fill and the statistics
// (rulebench_zahlenliste).
#include "zahlenliste/rules.h"

#include <benchmark/benchmark.h>

namespace {

// "random" and the six results, as one round of clicks makes them.
void ZahlenlisteFuellenUndStatistik(benchmark::State& state)
{
    zahlenliste::Listenzustand z;
    for (auto _ : state) {
        zahlenliste::ZufallFuellen(z);
        benchmark::DoNotOptimize(zahlenliste::Mittelwert(z));
        benchmark::DoNotOptimize(zahlenliste::Maximum(z));
        benchmark::DoNotOptimize(zahlenliste::Minimum(z));
        benchmark::DoNotOptimize(zahlenliste::VierzehnInListe(z));
        benchmark::DoNotOptimize(zahlenliste::GeradeZahlen(z));
        zahlenliste::Sortieren(z);
        benchmark::DoNotOptimize(zahlenliste::ListenText(z));
    }
}
BENCHMARK(ZahlenlisteFuellenUndStatistik);

} // namespace
