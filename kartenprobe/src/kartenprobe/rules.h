// The early card program's state and rules: a stock of 40 cards, ten ranks
// of four, dealt five to each of four players. Cards are held only as counts
// per rank. Plain C++ over the runtime services, no Qt. The state also
// holds what the window shows and what the last click wrote; the window
// reads Edit6, calls a click (Button1Click ..) and shows the state.
//
// Both programs play these; the scoring ("Sieger?", "Bewerte") is a unit
// of its own (scoring.h) that only kartenrichter links.
#pragma once

#include "common/runtime.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kartenprobe {

constexpr int kWerte = 10;       // ranks 1..10
constexpr int kSpieler = 4;      // players 1..4
constexpr int kKartenProHand = 5;
constexpr int kKartenProWert = 4;

// Cards per rank, indexed by rank 1..10; index 0 is unused and stays 0.
using KartenProWert = std::array<std::uint8_t, kWerte + 1>;

// What a click wrote; the user's typing elsewhere stays.
struct Bereiche {
    std::uint8_t Karten = 0; // the card places 1..Karten
    bool Sieger = false;     // the winner list
    bool Wertung = false;    // the viewed hand's score

    bool operator==(const Bereiche&) const = default;
};

// The whole program state, zero at start: nothing is dealt then.
struct Zustand {
    // Indexed by player 1..4; index 0 is unused and never selected.
    std::array<KartenProWert, kSpieler + 1> Hand{};
    KartenProWert Stapel{};
    // The viewed player; 1..4 select one, every other value none.
    std::uint8_t SpielerNummer = 0;

    // The generator the deals draw from.
    common::RandomGenerator Zufall{};

    // The rank in card place 1..5, 0 for "0".
    std::array<std::uint8_t, kKartenProHand + 1> Gezeigt{};
    // The players with the best hand, indexed by player 1..4, and the viewed
    // hand's score, as the scoring last found them.
    std::array<bool, kSpieler + 1> Sieger{};
    std::int32_t Wertung = 0;

    // What the last click wrote.
    Bereiche Geschrieben;
};

// Re-seeds the generator from the clock's reading, fills the stock with four cards of
// each rank and deals five cards to players 1..4 in turn. Each card's rank is
// drawn first and drawn again while the stock holds none of it.
void KartenGeben(Zustand& zustand, std::uint32_t uhrzeit);

// The viewed player's hand, or nullptr when SpielerNummer is not 1..4.
const KartenProWert* AngezeigteHand(const Zustand& zustand);

// The ranks of a hand in ascending order, each as often as it is held.
std::vector<std::int32_t> KartenDerHand(const KartenProWert& hand);

// The viewed player's ranks, ascending, into the card places; nothing for
// a number that selects no player.
void ZeigeKarten(Zustand& zustand);

// The clicks, each starting a new record of what it wrote.
// "Spieler Nummer" with the typed number's low eight bits.
void Button1Click(Zustand& zustand, std::uint8_t nummer);
// "Neue Karten", dealing from the clock's reading; the card places keep
// what they show.
void Button3Click(Zustand& zustand, std::uint32_t uhrzeit);
// "Verstecke": the card places show "0".
void Button4Click(Zustand& zustand);

} // namespace kartenprobe
