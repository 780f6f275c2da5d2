// The rules without any window: the card table's deal, exchange, scoring
// and a whole hand from the ante to the payout; the early card program's
// deal; the number list's fill and statistics.
#include "kartenprobe/rules.h"
#include "kartentisch/rules.h"
#include "zahlenliste/rules.h"

#include "common/runtime.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// A clock that moves on by one millisecond at every reading, so that every
// deal starts from another seed, as at the table.
std::uint32_t lastReading = 0;

void MovingClock()
{
    SetTimeOfDayClock([] { return lastReading = (lastReading + 1) % 86'400'000u; });
}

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
    MovingClock();
    kartentisch::Tisch t;
    // Draws per deal, counted on deals outside the timed loop.
    constexpr int kCounted = 20000;
    std::uint64_t draws = 0;
    for (int i = 0; i < kCounted; ++i) {
        kartentisch::KartenGeben(t);
        draws += DrawsBetween(lastReading, Generator().state); // from the seed this deal read
    }
    for (auto _ : state) {
        kartentisch::KartenGeben(t);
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
    MovingClock();
    kartentisch::Tisch gegeben;
    kartentisch::KartenGeben(gegeben);
    for (auto& marken : gegeben.Tauschen)
        marken.fill(true);
    for (auto _ : state) {
        kartentisch::Tisch t = gegeben;
        kartentisch::AlleTauschen(t);
        benchmark::DoNotOptimize(t.Kartenbesitzer);
    }
}
BENCHMARK(TischAlleTauschenAlleMarken);

void TischBewertung(benchmark::State& state)
{
    MovingClock();
    kartentisch::Tisch t;
    kartentisch::KartenGeben(t);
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
    MovingClock();
    kartentisch::Tisch start;
    kartentisch::KapitalZuruecksetzen(start);
    kartentisch::KartenGeben(start);
    kartentisch::AlleTauschen(start);
    for (auto _ : state) {
        kartentisch::Tisch t = start;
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
    MovingClock();
    kartenprobe::Zustand z;
    for (auto _ : state) {
        kartenprobe::KartenGeben(z);
        benchmark::DoNotOptimize(z.Hand);
    }
}
BENCHMARK(KartenprobeKartenGeben);

void KartenprobeSieger(benchmark::State& state)
{
    MovingClock();
    kartenprobe::Zustand z;
    kartenprobe::KartenGeben(z);
    for (auto _ : state)
        benchmark::DoNotOptimize(kartenprobe::Sieger(z));
}
BENCHMARK(KartenprobeSieger);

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

BENCHMARK_MAIN();
