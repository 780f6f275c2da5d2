// The number list: ten signed 32-bit entries and the operations on them.
// Plain C++ over the runtime services; the window reads fields, calls these
// and writes the texts they return.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace zahlenliste {

// Entries are Liste[1] to Liste[10]; Liste[0] is unused and stays 0.
// All ten entries are 0 at start.
struct Listenzustand {
    static constexpr int kAnzahl = 10;
    std::array<std::int32_t, kAnzahl + 1> Liste{};
};

// The list of the running program, ten zeros at start.
Listenzustand& Zustand();

// Each entry in turn becomes TruncateToWhole(RandomFraction() * 100), 0..99.
void ZufallFuellen(Listenzustand& zustand);

// For i = 1..10: converts feldText(i) with TextToInteger and stores it into
// entry i at once. A ConversionError leaves entries 1..i-1 with their new
// values and i..10 with their old ones.
void Einlesen(Listenzustand& zustand, const std::function<std::string(int)>& feldText);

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

} // namespace zahlenliste
