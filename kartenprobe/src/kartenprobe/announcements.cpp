#include "kartenprobe/announcements.h"

#include "common/runtime.h"
#include "common/words.h"

#include <vector>

namespace kartenprobe {

namespace {

std::string Zahl(std::int32_t wert) { return common::IntegerToText(wert); }

std::string SpielerNummer(const Zustand&, const Zustand& nachher)
{
    const int nummer = nachher.SpielerNummer;
    if (nachher.Geschrieben.Karten == 0)
        return "Nummer " + Zahl(nummer) + ": keine Karten.";
    std::string text = "Spieler " + Zahl(nummer) + ": ";
    for (int position = 1; position <= kKartenProHand; ++position)
        text += (position > 1 ? ", " : "") + Zahl(nachher.Gezeigt[position]);
    return text + ".";
}

std::string NeueKarten(const Zustand&, const Zustand&) { return "Neue Karten gegeben."; }

std::string Verstecke(const Zustand&, const Zustand&) { return "Karten versteckt."; }

// The winner list and the score as the state holds them; kartengeber never
// writes them.
std::string Sieger(const Zustand&, const Zustand& nachher)
{
    std::vector<std::string> sieger;
    for (int spieler = 1; spieler <= kSpieler; ++spieler)
        if (nachher.Sieger[spieler])
            sieger.push_back("Spieler " + Zahl(spieler));
    return "Sieger: " + common::Aufzaehlung(sieger) + ".";
}

std::string Bewerte(const Zustand&, const Zustand& nachher)
{
    if (!nachher.Geschrieben.Wertung)
        return {};
    return "Bewertung " + Zahl(nachher.Wertung) + ".";
}

} // namespace

const std::array<Ansage, 5> kAnsagen{{
    {Zug::SpielerNummer, "Spieler Nummer", SpielerNummer},
    {Zug::NeueKarten, "Neue Karten", NeueKarten},
    {Zug::Verstecke, "Verstecke", Verstecke},
    {Zug::Sieger, "Sieger?", Sieger},
    {Zug::Bewerte, "Bewerte", Bewerte},
}};

std::string AnsageNach(Zug zug, const Zustand& vorher, const Zustand& nachher)
{
    for (const Ansage& ansage : kAnsagen)
        if (ansage.zug == zug)
            return ansage.text(vorher, nachher);
    return {};
}

} // namespace kartenprobe
