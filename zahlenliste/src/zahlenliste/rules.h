// The number list: ten signed 32-bit entries and the operations on them.
// Plain C++ over the runtime services. The state holds the entries, each
// result as its button last worked it out, and what the last click wrote;
// the window gives "OK" the ten typed texts, calls a click (Button1Click ..)
// and shows the state (texte.h writes the numbers as the fields show them).
#pragma once

#include "common/runtime.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zahlenliste {

// What a click wrote: the entries into the input fields, or one result
// into its output field. What it leaves alone keeps what the user typed.
struct Bereiche {
    bool Eintraege = false;
    bool Mittelwert = false;
    bool Maximum = false;
    bool Minimum = false;
    bool Vierzehn = false;
    bool GeradeZahlen = false;
    bool Sortiert = false;
    bool operator==(const Bereiche&) const = default;
};

// Entries are Liste[1] to Liste[10]; Liste[0] is unused and stays 0.
// All ten entries are 0 at start.
struct Zustand {
    static constexpr int kAnzahl = 10;
    std::array<std::int32_t, kAnzahl + 1> Liste{};

    // The generator "random" draws from.
    common::RandomGenerator Zufall{};

    // The results, as their buttons last worked them out; before that the
    // output fields show the layout's "0".
    double Mittelwert = 0;                   // the sum of the entries over ten
    std::array<std::int32_t, 3> Maximum{};   // the three largest, largest first
    std::int32_t Minimum = 0;
    bool Vierzehn = false;                   // whether some entry is 14
    std::vector<std::int32_t> GeradeZahlen;  // the even entries in list order
    std::array<std::int32_t, kAnzahl> Sortiert{}; // the entries in ascending order

    // The entry "OK" last stopped at, its text not converting; 0 where it
    // read all ten.
    std::uint8_t Fehleintrag = 0;

    // What the last click wrote.
    Bereiche Geschrieben;
};

// The ten texts typed into the input fields: [i] is the text of field i,
// [0] is unused.
using Eingabetexte = std::array<std::string, Zustand::kAnzahl + 1>;

// Each entry in turn becomes TruncateToWhole(RandomFraction() * 100), 0..99.
void ZufallFuellen(Zustand& zustand);

// For i = 1..10: converts the text of field i with TextToInteger and stores
// it into entry i at once. Where a text does not convert, the conversion
// error goes on to the caller: entries 1..i-1 keep their new values and
// i..10 their old ones, and Fehleintrag names i.
void Einlesen(Zustand& zustand, const Eingabetexte& texte);

// Nine full passes of adjacent swaps (left greater than right), leaving the
// entries in ascending order; equal entries are never swapped.
void Sortieren(Zustand& zustand);

// The entries into the ten input fields.
void SetEingabe(Zustand& zustand);

// The clicks, each starting a new record of what it wrote.
void Button1Click(Zustand& zustand); // "random"
// "OK", with the texts typed into the input fields; writes nothing.
void Button2Click(Zustand& zustand, const Eingabetexte& texte);
void Button4Click(Zustand& zustand); // "Maximum"
void Button6Click(Zustand& zustand); // "gerade Zahlen"
void Button3Click(Zustand& zustand); // "Mittelwert"
void Button5Click(Zustand& zustand); // "Minimum"
void Button7Click(Zustand& zustand); // "14 in Liste?"
void Button8Click(Zustand& zustand); // "sort"

} // namespace zahlenliste
