/*
 * Turns a finished click into the German sentence announced for it. AnsageNach finds the click's
 * row in kAnsagen and calls the function stored there, which builds its text from the state after
 * the click. Nothing here changes the state, so the rule must have run before.
 */
#include "zahlenliste/announcements.h"

namespace zahlenliste {

namespace {

// The ten input fields' texts, as they show them.
std::string Eingaben(const Listenzustand& z)
{
    // Taken from the entries and not from Feldtext, which "OK" does not update.
    std::string text;
    for (int i = 1; i <= Listenzustand::kAnzahl; ++i)
        text += (i > 1 ? ", " : "") + EintragText(z, i);
    return text;
}

// A result button's caption and what it wrote into its field.
template <int kFeld>
std::string Ergebnis(const char* knopf, const Listenzustand& nachher)
{
    const std::string& wert = nachher.Feldtext[kFeld];
    // "gerade Zahlen" leaves its field empty when no entry is even; it is then announced as
    // "gerade Zahlen: keine."
    return std::string(knopf) + ": " + (wert.empty() ? "keine" : wert) + ".";
}

// The state before goes unused in these functions, but the parameter has to stay to fit the
// pointer type in Ansage.
std::string Random(const Listenzustand&, const Listenzustand& nachher) { return "Zufallszahlen: " + Eingaben(nachher) + "."; }
std::string Ok(const Listenzustand&, const Listenzustand& nachher) { return "Gelesen: " + Eingaben(nachher) + "."; }
std::string Maximum(const Listenzustand&, const Listenzustand& n) { return Ergebnis<11>("Maximum", n); }
std::string Mittelwert(const Listenzustand&, const Listenzustand& n) { return Ergebnis<12>("Mittelwert", n); }
std::string Minimum(const Listenzustand&, const Listenzustand& n) { return Ergebnis<13>("Minimum", n); }
std::string Vierzehn(const Listenzustand&, const Listenzustand& n) { return Ergebnis<14>("14 in Liste?", n); }
std::string GeradeZahlen(const Listenzustand&, const Listenzustand& n) { return Ergebnis<15>("gerade Zahlen", n); }
std::string Sort(const Listenzustand&, const Listenzustand& n) { return Ergebnis<16>("sort", n); }

} // namespace

// Each Zug has one row. A new click needs a row here and a larger array size in the header as
// well.
const std::array<Ansage, 8> kAnsagen{{
    {Zug::Random, "random", Random},
    {Zug::Ok, "OK", Ok},
    {Zug::Maximum, "Maximum", Maximum},
    {Zug::Mittelwert, "Mittelwert", Mittelwert},
    {Zug::Minimum, "Minimum", Minimum},
    {Zug::Vierzehn, "14 in Liste?", Vierzehn},
    {Zug::GeradeZahlen, "gerade Zahlen", GeradeZahlen},
    {Zug::Sort, "sort", Sort},
}};

std::string AnsageNach(Zug zug, const Listenzustand& vorher, const Listenzustand& nachher)
{
    for (const Ansage& ansage : kAnsagen)
        if (ansage.zug == zug)
            return ansage.text(vorher, nachher);
    // Reached only by a value without a row.
    return {};
}

} // namespace zahlenliste
