/*
 * Turns a click into the sentence spoken after it. AnsageNach finds the click's row in kAnsagen
 * and calls its function, which words the new state through the texts of texte.h, so speech and
 * fields agree. A stopped "OK" goes through FehlerNach instead, and Stand words the list without
 * any click.
 */
#include "zahlenliste/announcements.h"

#include "zahlenliste/texte.h"

#include "common/runtime.h"

namespace zahlenliste {

namespace {

// A result button's caption and what it wrote into its field.
std::string Ergebnis(const char* knopf, const std::string& wert)
{
    // Of the result texts only that of the even entries can be empty; it then reads "gerade
    // Zahlen: keine."
    return std::string(knopf) + ": " + (wert.empty() ? "keine" : wert) + ".";
}

std::string Random(const Zustand&, const Zustand& nachher) { return "Zufallszahlen: " + EintraegeText(nachher) + "."; }
std::string Ok(const Zustand&, const Zustand& nachher) { return "Gelesen: " + EintraegeText(nachher) + "."; }
std::string Maximum(const Zustand&, const Zustand& n) { return Ergebnis("Maximum", MaximumText(n)); }
std::string Mittelwert(const Zustand&, const Zustand& n) { return Ergebnis("Mittelwert", MittelwertText(n)); }
std::string Minimum(const Zustand&, const Zustand& n) { return Ergebnis("Minimum", MinimumText(n)); }
std::string Vierzehn(const Zustand&, const Zustand& n) { return Ergebnis("14 in Liste?", VierzehnText(n)); }
std::string GeradeZahlen(const Zustand&, const Zustand& n) { return Ergebnis("gerade Zahlen", GeradeZahlenText(n)); }
std::string Sort(const Zustand&, const Zustand& n) { return Ergebnis("sort", SortiertText(n)); }

} // namespace

// Rows are found by their zug, so their order is free, but a click without a row would be
// announced with an empty text.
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

std::string Stand(const Zustand& zustand) { return "Liste: " + EintraegeText(zustand) + "."; }

std::string FehlerNach(Zug, const Zustand& nachher, const common::ConversionError& fehler)
{
    // Einlesen leaves the number of the failing field in Fehleintrag: 4 puts "Zahl 4: " before the
    // message, 0 puts nothing. The value stays until the next reading, so call this right after
    // the failed one.
    const std::string feld = nachher.Fehleintrag != 0 ? "Zahl " + common::IntegerToText(nachher.Fehleintrag) + ": " : "";
    return feld + fehler.message() + ".";
}

std::string AnsageNach(Zug zug, const Zustand& vorher, const Zustand& nachher)
{
    for (const Ansage& ansage : kAnsagen)
        if (ansage.zug == zug)
            return ansage.text(vorher, nachher);
    return {};
}

} // namespace zahlenliste
