// The card table's rules: the table state and every operation on it, in
// plain C++. The window only reads fields, calls these and writes fields.
//
// Arrays are indexed from 1 as the game counts (seat 1..4, card 1..40,
// place 1..5); element 0 is unused.
#pragma once

#include <array>
#include <cstdint>

namespace kartentisch {

inline constexpr int kWerte = 10;       // ranks 1..10
inline constexpr int kKartenProWert = 4; // cards of each rank
inline constexpr int kKarten = kWerte * kKartenProWert;
inline constexpr int kSpieler = 4;
inline constexpr int kHandKarten = 5;
inline constexpr int kPlaetze = 5;

// The whole game state, zero at program start.
struct Tisch {
    // Owner code per card: 0 stock, 1..4 that seat's hand, -1 out of play.
    std::array<std::int32_t, kKarten + 1> Kartenbesitzer{};
    std::array<std::int32_t, kSpieler + 1> Kapital{};
    std::array<std::int32_t, kSpieler + 1> Einsatz{};
    std::array<bool, kSpieler + 1> ImSpiel{};
    // Exchange mark per seat and card position (ascending card number).
    std::array<std::array<bool, kHandKarten + 1>, kSpieler + 1> Tauschen{};
    std::array<std::int32_t, kPlaetze + 1> HighScore{};
    std::int32_t Schritt = 0;
    std::int32_t Betrag = 0;
    std::uint8_t Zugzaehler = 0;
    std::uint8_t Startspieler = 0;
    std::uint8_t AktuellerSpieler = 0;
    std::uint8_t SpielerNummer = 0;
    bool RundeVorbei = false;

    bool operator==(const Tisch&) const = default;
};

// The module's one table, used by the program's window.
Tisch& Spieltisch();

// Rank 1..10 of card 1..40.
std::uint8_t KartenWert(std::uint8_t karte);

// Sum of the four stakes, wrapping as two's complement.
std::int32_t Pott(const Tisch& t);

// Whether a number names a seat 1..4.
bool IstSitz(int nummer);

// Whether the seat has left the hand: out of it while another seat is in it.
// Before the first hand no seat is in one, and none has left.
bool Ausgestiegen(const Tisch& t, int sitz);

// The cards whose owner code equals `besitzer`, in ascending card number;
// at most the first `kHandKarten`. Returns how many were found.
struct Karten {
    std::array<std::uint8_t, kHandKarten + 1> karte{};
    int anzahl = 0;
};
Karten KartenVon(const Tisch& t, std::int32_t besitzer);

// Re-seeds the generator from the clock and deals five cards to each seat.
void KartenGeben(Tisch& t);

// Carries out every seat's marks ("Alle Tauschen") and clears all marks.
void AlleTauschen(Tisch& t);

// Score of a seat's cards: largest group size x 100 + its rank, the higher
// rank winning a tie of sizes; 10 for a seat without cards.
std::int32_t Bewertung(const Tisch& t, std::uint8_t sitz);

// Pays the pot to the best hands among the seats still in the hand; the
// remainder of an uneven split is lost, the stakes stay.
void PottAuszahlen(Tisch& t);

// Inserts the pot of the finished hand into the five-place high-score list.
void HighScoreEintragen(Tisch& t);

// "Clear Kapital": points 1000 a seat, stakes, marks, high scores cleared.
void KapitalZuruecksetzen(Tisch& t);

// "alle fertig": the ante, the opening seat, the bet 1.
void AlleFertig(Tisch& t);

// Moves the turn to the next seat still in the hand, growing the bet once
// per circle; with fewer than two seats left, ends the hand instead.
void NaechsterSpieler(Tisch& t);

// The three betting actions of the seat to act, each passing the turn.
void Setzen(Tisch& t);
void Sehen(Tisch& t);
void Passen(Tisch& t);

} // namespace kartentisch
