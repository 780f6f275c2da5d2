/*
 * Turns the state left by a click into a German sentence. AnsageNach finds the click's row in
 * kAnsagen and calls its function, Stand describes the state on demand, and FehlerNach words a
 * failed number entry. The texts only read the state, so the click's rule must have run first.
 */
#include "kartenprobe/announcements.h"

#include "common/runtime.h"

namespace kartenprobe {

namespace {

std::string Zahl(std::int32_t wert) { return common::IntegerToText(wert); }

std::string SpielerNummer(const Zustand&, const Zustand& nachher)
{
    const int nummer = nachher.SpielerNummer;
    // The count is 0 for a number outside 1..4 and also for players 1..4 before the first deal,
    // whose hands are empty.
    if (nachher.Geschrieben.Karten == 0)
        return "Nummer " + Zahl(nummer) + ": keine Karten.";
    std::string text = "Spieler " + Zahl(nummer) + ": ";
    for (int position = 1; position <= kKartenProHand; ++position)
        text += (position > 1 ? ", " : "") + Zahl(nachher.Gezeigt[position]);
    return text + ".";
}

std::string NeueKarten(const Zustand&, const Zustand&) { return "Neue Karten gegeben."; }

std::string Verstecke(const Zustand&, const Zustand&) { return "Karten versteckt."; }

} // namespace

const std::array<Ansage, 3> kAnsagen{{
    {Zug::SpielerNummer, "Spieler Nummer", SpielerNummer},
    {Zug::NeueKarten, "Neue Karten", NeueKarten},
    {Zug::Verstecke, "Verstecke", Verstecke},
}};

std::string Stand(const Zustand& zustand)
{
    if (AngezeigteHand(zustand) == nullptr)
        return "Kein Spieler angesehen.";
    std::string text = "Angesehen: Spieler " + Zahl(zustand.SpielerNummer) + ".";
    if (zustand.Gezeigt[1] == 0)
        return text + " Keine Karten gezeigt.";
    text += " Karten ";
    for (int position = 1; position <= kKartenProHand; ++position)
        text += (position > 1 ? ", " : "") + Zahl(zustand.Gezeigt[position]);
    return text + ".";
}

std::string FehlerNach(Zug, const Zustand&, const common::ConversionError& fehler)
{
    return "Spielernummer: " + fehler.message() + ".";
}

std::string AnsageNach(Zug zug, const Zustand& vorher, const Zustand& nachher)
{
    for (const Ansage& ansage : kAnsagen)
        if (ansage.zug == zug)
            return ansage.text(vorher, nachher);
    // Sieger and Bewerte have no row in kAnsagen, so they end here with an empty text.
    return {};
}

} // namespace kartenprobe
