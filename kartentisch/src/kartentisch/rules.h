// The card table's rules: the table state and every operation on it, in
// plain C++. The state also holds what the window shows: which buttons are
// on, which cards are shown, the ticks, and which fields the last click
// wrote. The window reads the fields a click needs, calls its operation
// (Button1Click .. Button12Click below) and shows the state.
//
// Arrays are indexed from 1 as the game counts (seat 1..4, card 1..40,
// place 1..5); element 0 is unused.
#pragma once

#include "common/runtime.h"

#include <array>
#include <cstdint>

namespace kartentisch {

inline constexpr int kWerte = 10;       // ranks 1..10
inline constexpr int kKartenProWert = 4; // cards of each rank
inline constexpr int kKarten = kWerte * kKartenProWert;
inline constexpr int kSpieler = 4;
inline constexpr int kHandKarten = 5;
inline constexpr int kPlaetze = 5;
inline constexpr int kKnoepfe = 14; // Button1 .. Button14

// Bit of the edit field EditN in Tisch::Geschrieben; kHaken stands for the
// five exchange boxes.
constexpr std::uint32_t Feld(int edit) { return 1u << edit; }
inline constexpr std::uint32_t kHaken = 1u << 31;

// The whole state: the table, zero at program start, and what the window
// shows, as its layout starts it.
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

    // The generator the deals draw from.
    common::RandomGenerator Zufall{};

    // What the window shows. Enabled buttons by number: at start "Clear
    // Kapital", "Exit" and "Pause".
    std::array<bool, kKnoepfe + 1> An{false, false, false, false, false, false, false,
                                      false, false, false, false, false, true,  true, true};
    // The rank in card field 1..5, 0 while the card is hidden.
    std::array<std::uint8_t, kHandKarten + 1> Gezeigt{};
    // The exchange boxes as the program last set them.
    std::array<bool, kHandKarten + 1> Haken{};
    // The labels "Spieler 1" .. "Spieler 4": normal, or grey for a seat out
    // of the hand, as the score area was last written.
    std::array<bool, kSpieler + 1> SitzHell{false, true, true, true, true};
    // The fields (Feld(n), kHaken) the last click wrote; the user's typing
    // in the others stays.
    std::uint32_t Geschrieben = 0;

    bool operator==(const Tisch&) const = default;
};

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

// Re-seeds the generator from the clock's reading and deals five cards to
// each seat.
void KartenGeben(Tisch& t, std::uint32_t uhrzeit);

// Carries out every seat's marks ("Alle Tauschen") and clears all marks.
void AlleTauschen(Tisch& t);

// Score of a seat's cards, the ranks it holds scored as every hand is
// (common::HandScore): largest group size x 100 + its rank, the higher rank
// winning a tie of sizes; 10 for a seat without cards.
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

// What the clicks show, in the window's terms.
// The viewed seat's ranks into the card fields, then ShowCheckbox.
void ZeigeKarten(Tisch& t);
void ClearCheckbox(Tisch& t);
void ShowCheckbox(Tisch& t);
// Stores the boxes' ticks, by position 1..5, as the viewed seat's marks.
using Ticks = std::array<bool, kHandKarten + 1>;
void GetCheckbox(Tisch& t, const Ticks& haken);
// The payout, then the buttons of the next deal.
void GewinnerBekommtDenPott(Tisch& t);
// Refreshes the score area; at the end of a hand pays the pot first and
// enters the high score.
void writeKapital(Tisch& t);

// The clicks, each with its effects in order. Each starts a new record of
// the fields written.
// "Spieler Nummer" with the typed seat number's low eight bits.
void Button1Click(Tisch& t, std::uint8_t nummer);
// "Neue Karten", dealing from the clock's reading.
void Button3Click(Tisch& t, std::uint32_t uhrzeit);
// "OK" with the boxes' ticks.
void Button4Click(Tisch& t, const Ticks& haken);
void Button10Click(Tisch& t); // "Alle Tauschen"
void Button12Click(Tisch& t); // "Clear Kapital"
void Button11Click(Tisch& t); // "alle fertig"
void Button7Click(Tisch& t);  // "Setzen"
void Button8Click(Tisch& t);  // "Sehen"
void Button9Click(Tisch& t);  // "Passen"

} // namespace kartentisch
