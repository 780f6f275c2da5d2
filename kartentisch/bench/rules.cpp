// The card table's rules without a window: the deal, the exchange, the
// scoring and a whole hand from the ante to the payout (rulebench_kartentisch).
#include "rulebench.h"

#include "kartentisch/rules.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using rulebench::MovingClock;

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

} // namespace
