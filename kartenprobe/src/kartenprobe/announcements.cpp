#include "kartenprobe/announcements.h"

#include "common/runtime.h"
#include "common/words.h"

#include <sstream>
#include <vector>

namespace kartenprobe {

namespace {

std::string Zahl(std::int32_t wert) { return common::IntegerToText(wert); }

std::string SpielerNummer(const Zustand&, const Zustand& nachher)
{
    const int nummer = nachher.SpielerNummer;
    if (!(nachher.Geschrieben & Feld(1)))
        return "Nummer " + Zahl(nummer) + ": keine Karten.";
    std::string text = "Spieler " + Zahl(nummer) + ": ";
    for (int position = 1; position <= kKartenProHand; ++position)
        text += (position > 1 ? ", " : "") + Zahl(nachher.Gezeigt[position]);
    return text + ".";
}

std::string NeueKarten(const Zustand&, const Zustand&) { return "Neue Karten gegeben."; }

std::string Verstecke(const Zustand&, const Zustand&) { return "Karten versteckt."; }

#if KARTENPROBE_MIT_BEWERTUNG
using common::Aufzaehlung;

std::string Sieger(const Zustand&, const Zustand& nachher)
{
    std::istringstream nummern(nachher.SiegerText);
    std::vector<std::string> sieger;
    for (std::string nummer; nummern >> nummer;)
        sieger.push_back("Spieler " + nummer);
    return "Sieger: " + Aufzaehlung(sieger) + ".";
}

std::string Bewerte(const Zustand&, const Zustand& nachher)
{
    if (!(nachher.Geschrieben & Feld(8)))
        return {};
    return "Bewertung " + Zahl(nachher.Wertung) + ".";
}
#endif

} // namespace

const std::array<Ansage, KARTENPROBE_MIT_BEWERTUNG ? 5 : 3> kAnsagen{{
    {Zug::SpielerNummer, "Spieler Nummer", SpielerNummer},
    {Zug::NeueKarten, "Neue Karten", NeueKarten},
    {Zug::Verstecke, "Verstecke", Verstecke},
#if KARTENPROBE_MIT_BEWERTUNG
    {Zug::Sieger, "Sieger?", Sieger},
    {Zug::Bewerte, "Bewerte", Bewerte},
#endif
}};

std::string AnsageNach(Zug zug, const Zustand& vorher, const Zustand& nachher)
{
    for (const Ansage& ansage : kAnsagen)
        if (ansage.zug == zug)
            return ansage.text(vorher, nachher);
    return {};
}

} // namespace kartenprobe
