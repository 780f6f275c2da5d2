// The number list: ten signed 32-bit entries and the operations on them.
// Plain C++ over the runtime services. The state also holds the texts the
// window's fields show and which of them the last click wrote; the window
// reads the input fields for "OK", calls a click (Button1Click ..) and shows
// the state.
#pragma once

#include "common/runtime.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace zahlenliste {

// Bit of the edit field EditN in Listenzustand::Geschrieben.
constexpr std::uint32_t Feld(int edit) { return 1u << edit; }

// Entries are Liste[1] to Liste[10]; Liste[0] is unused and stays 0.
// All ten entries are 0 at start.
struct Listenzustand {
    static constexpr int kAnzahl = 10;
    static constexpr int kFelder = 16; // Edit1 .. Edit16
    std::array<std::int32_t, kAnzahl + 1> Liste{};

    // The generator "random" draws from.
    common::RandomGenerator Zufall{};

    // The text of EditN as the program last wrote it, from the layout's at
    // start: "1" to "10" in the input fields, "0" in the output fields.
    std::array<std::string, kFelder + 1> Feldtext{"",  "1", "2", "3", "4", "5", "6", "7", "8",
                                                  "9", "10", "0", "0", "0", "0", "0", "0"};
    // The fields (Feld(n)) the last click wrote; the user's typing in the
    // others stays.
    std::uint32_t Geschrieben = 0;
};

// Each entry in turn becomes TruncateToWhole(RandomFraction() * 100), 0..99.
void ZufallFuellen(Listenzustand& zustand);

// For i = 1..10: stores eintrag(i), the number typed into field i, into
// entry i at once. Where eintrag throws (a text that does not convert),
// entries 1..i-1 keep their new values and i..10 their old ones.
void Einlesen(Listenzustand& zustand, const std::function<std::int32_t(int)>& eintrag);

// Entry i as decimal text, for the input field i.
std::string EintragText(const Listenzustand& zustand, int i);

// The sum of the ten entries (64 bits, so it never wraps) divided by ten, as
// RealToText writes it: "7", "32.9", "-0.9"; the separator is the locale's.
std::string Mittelwert(const Listenzustand& zustand);

// The three largest entries, largest first, each entry counted once:
// "86, 67, 42", "9, 9, 9".
std::string Maximum(const Listenzustand& zustand);

// The smallest entry as decimal text.
std::string Minimum(const Listenzustand& zustand);

// "Ja" when some entry is 14, else "Nein".
std::string VierzehnInListe(const Listenzustand& zustand);

// The even entries in list order joined by ", "; empty when there is none.
std::string GeradeZahlen(const Listenzustand& zustand);

// Nine full passes of adjacent swaps (left greater than right), leaving the
// entries in ascending order; equal entries are never swapped.
void Sortieren(Listenzustand& zustand);

// The ten entries in list order joined by ", ".
std::string ListenText(const Listenzustand& zustand);

// The entries into the input fields Edit1 .. Edit10.
void SetEingabe(Listenzustand& zustand);

// The clicks, each starting a new record of the fields written.
void Button1Click(Listenzustand& zustand); // "random"
// "OK", with the numbers typed into the input fields.
void Button2Click(Listenzustand& zustand, const std::function<std::int32_t(int)>& eintrag);
void Button4Click(Listenzustand& zustand); // "Maximum" into Edit11
void Button6Click(Listenzustand& zustand); // "gerade Zahlen" into Edit15
void Button3Click(Listenzustand& zustand); // "Mittelwert" into Edit12
void Button5Click(Listenzustand& zustand); // "Minimum" into Edit13
void Button7Click(Listenzustand& zustand); // "14 in Liste?" into Edit14
void Button8Click(Listenzustand& zustand); // "sort", the sorted list into Edit16

} // namespace zahlenliste
