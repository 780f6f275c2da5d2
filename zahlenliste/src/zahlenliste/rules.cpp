/*
 * Carries out the clicks on a Zustand. Each click first clears the record Geschrieben through
 * NeuerKlick, then changes the list or works out one result from entries 1 to 10 and marks what
 * the window has to show. Results are not refreshed when the list changes; they keep their value
 * until their own click runs again.
 */
#include "zahlenliste/rules.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <numeric>
#include <utility>

namespace zahlenliste {

namespace {

constexpr int kAnzahl = Zustand::kAnzahl;

// Entries 1 to 10.
auto Anfang(const Zustand& zustand) { return zustand.Liste.begin() + 1; }
auto Ende(const Zustand& zustand) { return zustand.Liste.end(); }

// Starts the record of what the click writes.
Bereiche& NeuerKlick(Zustand& zustand)
{
    // Clearing comes first, so flags of the previous click cannot make the window rewrite fields
    // this click leaves alone.
    zustand.Geschrieben = {};
    return zustand.Geschrieben;
}

} // namespace

void ZufallFuellen(Zustand& zustand)
{
    // One draw per entry, in list order; a fraction of 0.867 becomes 86.
    for (int i = 1; i <= kAnzahl; ++i)
        zustand.Liste[i] = static_cast<std::int32_t>(common::TruncateToWhole(common::RandomFraction(zustand.Zufall) * 100));
}

void Einlesen(Zustand& zustand, const Eingabetexte& texte)
{
    for (int i = 1; i <= kAnzahl; ++i) {
        // Set before the conversion, because an exception leaves the loop at the next line and the
        // number must already be there. The reset to 0 after the loop is reached only if all ten
        // converted.
        zustand.Fehleintrag = static_cast<std::uint8_t>(i);
        zustand.Liste[i] = common::TextToInteger(texte[static_cast<std::size_t>(i)]);
    }
    zustand.Fehleintrag = 0;
}

void Sortieren(Zustand& zustand)
{
    // A pass moves a small entry only one place to the left, so a smallest entry at position 10
    // needs all nine passes to reach position 1.
    for (int durchgang = 1; durchgang <= kAnzahl - 1; ++durchgang)
        for (int i = 1; i <= kAnzahl - 1; ++i)
            if (zustand.Liste[i] > zustand.Liste[i + 1])
                std::swap(zustand.Liste[i], zustand.Liste[i + 1]);
}

void SetEingabe(Zustand& zustand) { zustand.Geschrieben.Eintraege = true; }

void Button1Click(Zustand& zustand)
{
    NeuerKlick(zustand);
    ZufallFuellen(zustand);
    // Has to follow NeuerKlick, which would wipe the flag.
    SetEingabe(zustand);
}

void Button2Click(Zustand& zustand, const Eingabetexte& texte)
{
    NeuerKlick(zustand);
    Einlesen(zustand, texte);
}

// Each entry counted once.
void Button4Click(Zustand& zustand)
{
    NeuerKlick(zustand).Maximum = true;
    // Equal entries take a place each, so 9, 9, 5 and smaller ones give 9, 9, 5.
    std::partial_sort_copy(Anfang(zustand), Ende(zustand), zustand.Maximum.begin(), zustand.Maximum.end(),
                           std::greater<>());
}

void Button6Click(Zustand& zustand)
{
    NeuerKlick(zustand).GeradeZahlen = true;
    // copy_if appends, so the previous result has to go first.
    zustand.GeradeZahlen.clear();
    std::copy_if(Anfang(zustand), Ende(zustand), std::back_inserter(zustand.GeradeZahlen),
                 [](std::int32_t wert) { return wert % 2 == 0; });
}

// The sum in 64 bits, so it never wraps: |summe| < 2^35, exact in a double;
// the quotient prints as its exact one-decimal value within 15 significant
// digits.
void Button3Click(Zustand& zustand)
{
    NeuerKlick(zustand).Mittelwert = true;
    const std::int64_t summe = std::accumulate(Anfang(zustand), Ende(zustand), std::int64_t{0});
    zustand.Mittelwert = static_cast<double>(summe) / 10.0;
}

void Button5Click(Zustand& zustand)
{
    NeuerKlick(zustand).Minimum = true;
    // The range always holds ten entries, so there is an element to dereference.
    zustand.Minimum = *std::min_element(Anfang(zustand), Ende(zustand));
}

void Button7Click(Zustand& zustand)
{
    NeuerKlick(zustand).Vierzehn = true;
    zustand.Vierzehn = std::find(Anfang(zustand), Ende(zustand), 14) != Ende(zustand);
}

void Button8Click(Zustand& zustand)
{
    NeuerKlick(zustand).Sortiert = true;
    // Reorders the list itself, so later clicks work on the sorted entries. Only Sortiert is
    // marked, and the input fields keep their texts.
    Sortieren(zustand);
    std::copy(Anfang(zustand), Ende(zustand), zustand.Sortiert.begin());
}

} // namespace zahlenliste
