// The number list's rules without a window: the fill and the statistics
// (rulebench_zahlenliste).
#include "zahlenliste/rules.h"
#include "zahlenliste/texte.h"

#include <string>
#include <utility>

#include <benchmark/benchmark.h>

namespace {

// "random" and the six results with their texts, as one round of clicks
// makes them.
void ZahlenlisteFuellenUndStatistik(benchmark::State& state)
{
    using zahlenliste::Zustand;
    const std::pair<void (*)(Zustand&), std::string (*)(const Zustand&)> ergebnisse[] = {
        {zahlenliste::Button3Click, zahlenliste::MittelwertText},
        {zahlenliste::Button4Click, zahlenliste::MaximumText},
        {zahlenliste::Button5Click, zahlenliste::MinimumText},
        {zahlenliste::Button7Click, zahlenliste::VierzehnText},
        {zahlenliste::Button6Click, zahlenliste::GeradeZahlenText},
        {zahlenliste::Button8Click, zahlenliste::SortiertText},
    };
    Zustand z;
    for (auto _ : state) {
        zahlenliste::ZufallFuellen(z);
        for (const auto& [klick, text] : ergebnisse) {
            klick(z);
            benchmark::DoNotOptimize(text(z));
        }
    }
}
BENCHMARK(ZahlenlisteFuellenUndStatistik);

} // namespace
