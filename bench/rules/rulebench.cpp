// The rules without any window: the card table's deal, exchange, scoring
// and a whole hand from the ante to the payout; the early card program's
// deal; the number list's fill and statistics.
#include "kartenprobe/rules.h"
#include "kartenprobe/scoring.h"
#include "kartentisch/rules.h"
#include "zahlenliste/rules.h"
#include "zahlenliste/texte.h"

#include "kartenprobe/fuzz/play_run.h"
#include "kartentisch/fuzz/play_run.h"
#include "zahlenliste/fuzz/play_run.h"

#include "common/runtime.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// A clock that moves on by one millisecond at every reading, so that every
// deal starts from another seed, as at the table.
class MovingClock {
public:
    std::uint32_t operator()() { return reading_ = (reading_ + 1) % 86'400'000u; }
    std::uint32_t last() const { return reading_; }

private:
    std::uint32_t reading_ = 0;
};

// Generator draws between two states, counted by stepping the generator.
std::uint64_t DrawsBetween(std::uint32_t from, std::uint32_t to)
{
    std::uint64_t draws = 0;
    for (std::uint32_t s = from; s != to; s = s * 134775813u + 1u)
        ++draws;
    return draws;
}

// 40 * (H(40) - H(20)): the expected draws for twenty of forty cards when a
// draw that names a dealt card is repeated.
double ExpectedDrawsPerDeal()
{
    double expected = 0;
    for (int dealt = 0; dealt < 20; ++dealt)
        expected += 40.0 / (40 - dealt);
    return expected;
}

void TischKartenGeben(benchmark::State& state)
{
    MovingClock uhr;
    kartentisch::Zustand t;
    // Draws per deal, counted on deals outside the timed loop.
    constexpr int kCounted = 20000;
    std::uint64_t draws = 0;
    for (int i = 0; i < kCounted; ++i) {
        kartentisch::KartenGeben(t, uhr());
        draws += DrawsBetween(uhr.last(), t.Zufall.state); // from the seed this deal read
    }
    for (auto _ : state) {
        kartentisch::KartenGeben(t, uhr());
        benchmark::DoNotOptimize(t.Kartenbesitzer);
    }
    state.counters["draws/deal"] = static_cast<double>(draws) / kCounted;
    state.counters["expected"] = ExpectedDrawsPerDeal();
}
BENCHMARK(TischKartenGeben);

// "Alle Tauschen" with all twenty marks set, on a fresh deal each time (the
// copy of the dealt table is part of the figure, a few nanoseconds).
void TischAlleTauschenAlleMarken(benchmark::State& state)
{
    MovingClock uhr;
    kartentisch::Zustand gegeben;
    kartentisch::KartenGeben(gegeben, uhr());
    for (auto& marken : gegeben.Tauschen)
        marken.fill(true);
    for (auto _ : state) {
        kartentisch::Zustand t = gegeben;
        kartentisch::AlleTauschen(t);
        benchmark::DoNotOptimize(t.Kartenbesitzer);
    }
}
BENCHMARK(TischAlleTauschenAlleMarken);

void TischBewertung(benchmark::State& state)
{
    MovingClock uhr;
    kartentisch::Zustand t;
    kartentisch::KartenGeben(t, uhr());
    std::uint8_t sitz = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kartentisch::Bewertung(t, sitz));
        sitz = static_cast<std::uint8_t>(sitz % kartentisch::kSpieler + 1);
    }
}
BENCHMARK(TischBewertung);

// One hand from "alle fertig" to the payout: the ante, a circle of bets,
// "Sehen", the showdown and the high-score entry, as the window's handlers
// call them.
void TischGanzeRunde(benchmark::State& state)
{
    MovingClock uhr;
    kartentisch::Zustand start;
    kartentisch::KapitalZuruecksetzen(start);
    kartentisch::KartenGeben(start, uhr());
    kartentisch::AlleTauschen(start);
    for (auto _ : state) {
        kartentisch::Zustand t = start;
        kartentisch::AlleFertig(t);
        for (int zug = 0; zug < kartentisch::kSpieler; ++zug)
            kartentisch::Setzen(t);
        kartentisch::Sehen(t);
        kartentisch::PottAuszahlen(t);
        kartentisch::HighScoreEintragen(t);
        benchmark::DoNotOptimize(t.Kapital);
    }
}
BENCHMARK(TischGanzeRunde);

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

// "random" and the six results, as one round of clicks makes them, each
// result in the words of its field.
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
BENCHMARK(Zufallsspiel<kartentisch::play::Run>)->Name("RandomPlay/kartentisch");
BENCHMARK(Zufallsspiel<kartenprobe::play::Run>)->Name("RandomPlay/kartenrichter");
BENCHMARK(Zufallsspiel<zahlenliste::play::Run>)->Name("RandomPlay/zahlenliste");

} // namespace

BENCHMARK_MAIN();
