// The card table's rules: the table state and every operation on it, in
// plain C++. The state also holds what the window shows, in the game's
// terms: the phase of the hand, the cards shown, the ticks, the greyed seats,
// and which areas the last click wrote. The window reads what a click needs,
// calls its operation (Button1Click .. Button12Click below) and shows the
// state.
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

// Where the game stands; each phase has its own clicks.
enum class Phase : std::uint8_t {
    Anfang,    // before "Clear Kapital"
    Bereit,    // between hands: "Neue Karten"
    Ansehen,   // dealt: each seat looks and marks, then "Alle Tauschen"
    Getauscht, // exchanged: seats look again, then "alle fertig"
    Setzen,    // the betting
};

// What a click wrote; what the user typed elsewhere stays.
struct Bereiche {
    std::uint8_t Karten = 0;    // the card places 1 .. Karten
    bool SpielerNummer = false; // the seat number
    bool Haken = false;         // the five exchange boxes
    bool Punkte = false;        // each seat's points and stake, the pot, the bet, the seat to act
    bool HighScores = false;    // the five high scores
    bool operator==(const Bereiche&) const = default;
};

// The last payout: who took the pot, each winner's share, and what the
// split lost.
struct Gewinn {
    std::array<bool, kSpieler + 1> Sieger{};
    std::int32_t Anteil = 0;
    std::int32_t Verfallen = 0;
    bool operator==(const Gewinn&) const = default;
};

// The ticks of the five exchange boxes, by position 1..5.
using Haken = std::array<bool, kHandKarten + 1>;

// The whole state: the table, zero at program start, and what the window
// shows, as its layout starts it.
struct Zustand {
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

    kartentisch::Phase Phase = kartentisch::Phase::Anfang;
    // This hand's looking, reset by "Neue Karten": the seats whose marks
    // "OK" stored before the exchange, the new cards each seat got, and the
    // seats whose marks "OK" stored after it.
    std::array<bool, kSpieler + 1> Angesehen{};
    std::array<std::uint8_t, kSpieler + 1> NeueKarten{};
    std::array<bool, kSpieler + 1> Nachgesehen{};
    // What the last betting click paid, the last payout, and the place the
    // last finished hand's pot took among the high scores (0: none).
    std::int32_t Gezahlt = 0;
    Gewinn Auszahlung{};
    std::uint8_t HighScorePlatz = 0;

    // What the window shows: the rank in card field 1..5, 0 while the card
    // is hidden; the exchange boxes as the program last set them; the labels
    // "Spieler 1" .. "Spieler 4", normal or grey for a seat out of the hand,
    // as the score area was last written.
    std::array<std::uint8_t, kHandKarten + 1> Gezeigt{};
    kartentisch::Haken Haken{};
    std::array<bool, kSpieler + 1> SitzHell{false, true, true, true, true};
    Bereiche Geschrieben{};

    bool operator==(const Zustand&) const = default;
};

// Rank 1..10 of card 1..40.
std::uint8_t KartenWert(std::uint8_t karte);

// Sum of the four stakes, wrapping as two's complement.
std::int32_t Pott(const Zustand& t);

// Whether a number names a seat 1..4.
bool IstSitz(int nummer);

// Whether the seat has left the hand: out of it while another seat is in it.
// Before the first hand no seat is in one, and none has left.
bool Ausgestiegen(const Zustand& t, int sitz);

// The cards whose owner code equals `besitzer`, in ascending card number;
// at most the first `kHandKarten`. Returns how many were found.
struct Karten {
    std::array<std::uint8_t, kHandKarten + 1> karte{};
    int anzahl = 0;
};
Karten KartenVon(const Zustand& t, std::int32_t besitzer);

// Re-seeds the generator from the clock's reading and deals five cards to
// each seat.
void KartenGeben(Zustand& t, std::uint32_t uhrzeit);

// Carries out every seat's marks ("Alle Tauschen"), counting each seat's
// new cards, and clears all marks.
void AlleTauschen(Zustand& t);

// Score of a seat's cards, the ranks it holds scored as every hand is
// (common::HandScore): largest group size x 100 + its rank, the higher rank
// winning a tie of sizes; 10 for a seat without cards.
std::int32_t Bewertung(const Zustand& t, std::uint8_t sitz);

// Pays the pot to the best hands among the seats still in the hand; the
// remainder of an uneven split is lost, the stakes stay. Records the payout
// in Auszahlung.
void PottAuszahlen(Zustand& t);

// Inserts the pot of the finished hand into the five-place high-score list,
// recording its place in HighScorePlatz.
void HighScoreEintragen(Zustand& t);

// "Clear Kapital": points 1000 a seat, stakes, marks, high scores cleared.
void KapitalZuruecksetzen(Zustand& t);

// "alle fertig": the ante, the opening seat, the bet 1.
void AlleFertig(Zustand& t);

// Moves the turn to the next seat still in the hand, growing the bet once
// per circle; with fewer than two seats left, ends the hand instead.
void NaechsterSpieler(Zustand& t);

// The three betting actions of the seat to act, each passing the turn;
// what it paid goes into Gezahlt.
void Setzen(Zustand& t);
void Sehen(Zustand& t);
void Passen(Zustand& t);

// What the clicks show.
// The viewed seat's ranks into the card fields, then ShowCheckbox.
void ZeigeKarten(Zustand& t);
void ClearCheckbox(Zustand& t);
void ShowCheckbox(Zustand& t);
// Stores the boxes' ticks, by position 1..5, as the viewed seat's marks.
void GetCheckbox(Zustand& t, const Haken& haken);
// The payout, then the next deal.
void GewinnerBekommtDenPott(Zustand& t);
// Refreshes the score area; at the end of a hand pays the pot first and
// enters the high score.
void writeKapital(Zustand& t);

// The clicks, each with its effects in order. Each starts a new record of
// what it wrote.
// "Spieler Nummer" with the typed seat number's low eight bits.
void Button1Click(Zustand& t, std::uint8_t nummer);
// "Neue Karten", dealing from the clock's reading.
void Button3Click(Zustand& t, std::uint32_t uhrzeit);
// "OK" with the boxes' ticks.
void Button4Click(Zustand& t, const Haken& haken);
void Button10Click(Zustand& t); // "Alle Tauschen"
void Button12Click(Zustand& t); // "Clear Kapital"
void Button11Click(Zustand& t); // "alle fertig"
void Button7Click(Zustand& t);  // "Setzen"
void Button8Click(Zustand& t);  // "Sehen"
void Button9Click(Zustand& t);  // "Passen"

// What the seats do next while they look at their cards (after "OK" and
// "Alle Tauschen"): the seat the seat-number field names looks; another
// seat's number is typed first; the exchange; the betting.
enum class Weiter { Ansehen, NummerEingeben, AlleTauschen, AlleFertig };
// `genannt` is the seat the field names, 0 where it names none. Before the
// exchange every seat looks; after it each seat that got new cards looks
// again.
Weiter NaechsterSchritt(const Zustand& t, int genannt);
// The seats still to look, ascending.
struct Sitze {
    std::array<std::uint8_t, kSpieler> sitz{};
    int anzahl = 0;
};
Sitze NochAnzusehen(const Zustand& t);

} // namespace kartentisch
