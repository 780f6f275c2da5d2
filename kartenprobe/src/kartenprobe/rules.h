// The early card program's state and rules: a stock of 40 cards, ten ranks
// of four, dealt five to each of four players. Cards are held only as counts
// per rank. Plain C++ over the runtime services, no Qt. The state also
// holds what the window's fields show and which of them the last click
// wrote; the window reads Edit6, calls a click (Button1Click ..) and shows
// the state.
//
// Built twice: with KARTENPROBE_MIT_BEWERTUNG=1 for kartenrichter (scoring
// and the winner list), with 0 for kartengeber (neither).
#pragma once

#include "common/runtime.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#ifndef KARTENPROBE_MIT_BEWERTUNG
#error "KARTENPROBE_MIT_BEWERTUNG must be defined to 0 or 1 by the build"
#endif

namespace kartenprobe {

constexpr int kWerte = 10;       // ranks 1..10
constexpr int kSpieler = 4;      // players 1..4
constexpr int kKartenProHand = 5;
constexpr int kKartenProWert = 4;

// Bit of the edit field EditN in Zustand::Geschrieben.
constexpr std::uint32_t Feld(int edit) { return 1u << edit; }

// Cards per rank, indexed by rank 1..10; index 0 is unused and stays 0.
using KartenProWert = std::array<std::uint8_t, kWerte + 1>;

// The whole program state, zero at start (nothing is dealt then) but for
// the texts the fields start with.
struct Zustand {
    // Indexed by player 1..4; index 0 is unused and never selected.
    std::array<KartenProWert, kSpieler + 1> Hand{};
    KartenProWert Stapel{};
    // The viewed player; 1..4 select one, every other value none.
    std::uint8_t SpielerNummer = 0;

    // The generator the deals draw from.
    common::RandomGenerator Zufall{};

    // What the window shows: the rank in card field 1..5, 0 for "0".
    std::array<std::uint8_t, kKartenProHand + 1> Gezeigt{};
#if KARTENPROBE_MIT_BEWERTUNG
    // The winner field Edit7 and the score field Edit8.
    std::string SiegerText = "0";
    std::int32_t Wertung = 0;
#endif
    // The fields (Feld(n)) the last click wrote; the user's typing in the
    // others stays.
    std::uint32_t Geschrieben = 0;
};

// Re-seeds the generator from the clock's reading, fills the stock with four cards of
// each rank and deals five cards to players 1..4 in turn. Each card's rank is
// drawn first and drawn again while the stock holds none of it.
void KartenGeben(Zustand& zustand, std::uint32_t uhrzeit);

// The viewed player's hand, or nullptr when SpielerNummer is not 1..4.
const KartenProWert* AngezeigteHand(const Zustand& zustand);

// The ranks of a hand in ascending order, each as often as it is held.
std::vector<std::int32_t> KartenDerHand(const KartenProWert& hand);

#if KARTENPROBE_MIT_BEWERTUNG
// The hand's score as every hand is scored (common::HandScore): size of the
// largest group of equal ranks × 100 + its rank; among groups of the same
// size the higher rank counts. An empty hand scores 10.
std::int32_t Bewertung(KartenProWert hand);

// The players with the best score in ascending order, each followed by three
// blanks: "1   4   ".
std::string Sieger(const Zustand& zustand);
#endif

// The viewed player's ranks, ascending, into the card fields; nothing for
// a number that selects no player.
void ZeigeKarten(Zustand& zustand);

// The clicks, each starting a new record of the fields written.
// "Spieler Nummer" with the typed number's low eight bits.
void Button1Click(Zustand& zustand, std::uint8_t nummer);
// "Neue Karten", dealing from the clock's reading; the card fields keep
// what they show.
void Button3Click(Zustand& zustand, std::uint32_t uhrzeit);
// "Verstecke": the card fields show "0".
void Button4Click(Zustand& zustand);
#if KARTENPROBE_MIT_BEWERTUNG
// "Sieger?": the players with the best hand into Edit7.
void Button5Click(Zustand& zustand);
// "Bewerte": the viewed hand's score into Edit8.
void Button6Click(Zustand& zustand);
#endif

} // namespace kartenprobe
