#include "kartentisch/announcements.h"

#include "common/runtime.h"
#include "common/words.h"

#include <cstdint>
#include <vector>

namespace kartentisch {

namespace {

using common::Aufzaehlung;

std::string Zahl(std::int64_t wert) { return common::IntegerToText(static_cast<std::int32_t>(wert)); }

std::string Spieler(int sitz) { return "Spieler " + Zahl(sitz); }

// A change of a field that wraps as two's complement.
std::int32_t Differenz(std::int32_t nachher, std::int32_t vorher)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(nachher) - static_cast<std::uint32_t>(vorher));
}

std::string Punkte(std::int32_t anzahl) { return Zahl(anzahl) + (anzahl == 1 ? " Punkt" : " Punkte"); }

std::string KartenAnzahl(int anzahl) { return Zahl(anzahl) + (anzahl == 1 ? " Karte" : " Karten"); }

// Whose turn, the bet and the pot.
std::string AmZug(const Tisch& t)
{
    return Spieler(t.AktuellerSpieler) + " ist dran, Betrag " + Zahl(t.Betrag) + ", Pott " + Zahl(Pott(t)) + ".";
}

// The payout of a hand that ended with this click: every seat's gain is
// its change of points plus what it paid in.
std::string Auszahlung(const Tisch& vorher, const Tisch& nachher)
{
    std::vector<std::string> sieger;
    std::vector<std::int32_t> anteile;
    std::int64_t ausgezahlt = 0;
    for (int sitz = 1; sitz <= kSpieler; ++sitz) {
        const auto gewinn = static_cast<std::int32_t>(
            static_cast<std::uint32_t>(Differenz(nachher.Kapital[sitz], vorher.Kapital[sitz])) +
            static_cast<std::uint32_t>(Differenz(nachher.Einsatz[sitz], vorher.Einsatz[sitz])));
        if (gewinn > 0) {
            sieger.push_back(Spieler(sitz));
            anteile.push_back(gewinn);
            ausgezahlt += gewinn;
        }
    }
    std::string text;
    if (sieger.empty())
        text = "Kein Sieger, Pott " + Zahl(Pott(nachher)) + ".";
    else if (sieger.size() == 1)
        text = "Sieger " + sieger[0] + ", bekommt " + Punkte(anteile[0]) + ".";
    else
        text = "Sieger " + Aufzaehlung(sieger) + ", je " + Punkte(anteile[0]) + ".";
    const std::int64_t rest = static_cast<std::int64_t>(Pott(nachher)) - ausgezahlt;
    if (!sieger.empty() && rest > 0)
        text += " " + Punkte(static_cast<std::int32_t>(rest)) + " verfallen.";
    for (int platz = 1; platz <= kPlaetze; ++platz) {
        if (nachher.HighScore[platz] != vorher.HighScore[platz]) {
            text += " Neuer HighScore " + Zahl(nachher.HighScore[platz]) + " auf Platz " + Zahl(platz) + ".";
            break;
        }
    }
    return text;
}

// After a betting click: the next seat's turn, or the payout.
std::string Weiter(const Tisch& vorher, const Tisch& nachher)
{
    return nachher.RundeVorbei ? Auszahlung(vorher, nachher) : AmZug(nachher);
}

std::string ClearKapital(const Tisch& vorher, const Tisch& nachher)
{
    (void)vorher;
    bool gleich = true;
    std::vector<std::string> stand;
    for (int sitz = 1; sitz <= kSpieler; ++sitz) {
        gleich = gleich && nachher.Kapital[sitz] == nachher.Kapital[1];
        stand.push_back(Spieler(sitz) + " " + Zahl(nachher.Kapital[sitz]));
    }
    if (gleich)
        return "Jeder Spieler hat " + Punkte(nachher.Kapital[1]) + ".";
    return "Punkte: " + Aufzaehlung(stand) + ".";
}

std::string NeueKarten(const Tisch&, const Tisch&) { return "Neue Karten gegeben, verdeckt."; }

std::string SpielerNummer(const Tisch& vorher, const Tisch& nachher)
{
    (void)vorher;
    const int nummer = nachher.SpielerNummer;
    const std::string wer = IstSitz(nummer) ? Spieler(nummer) : "Nummer " + Zahl(nummer);
    const Karten karten = KartenVon(nachher, nummer);
    if (karten.anzahl == 0)
        return wer + ": keine Karten.";
    std::string text = wer + ": ";
    for (int position = 1; position <= karten.anzahl; ++position)
        text += (position > 1 ? ", " : "") + Zahl(KartenWert(karten.karte[position]));
    text += ".";
    if (IstSitz(nummer)) {
        std::vector<std::string> marken;
        for (int position = 1; position <= kHandKarten; ++position)
            if (nachher.Tauschen[nummer][position])
                marken.push_back(Zahl(position));
        if (!marken.empty())
            text += " Tauschen " + Aufzaehlung(marken) + ".";
    }
    return text;
}

std::string Ok(const Tisch& vorher, const Tisch& nachher)
{
    std::string text;
    const int sitz = vorher.SpielerNummer;
    if (IstSitz(sitz)) {
        std::vector<std::string> marken;
        for (int position = 1; position <= kHandKarten; ++position)
            if (nachher.Tauschen[sitz][position])
                marken.push_back(Zahl(position));
        text = Spieler(sitz) + (marken.empty() ? " tauscht keine Karte. " : " tauscht Karte " + Aufzaehlung(marken) + ". ");
    }
    return text + "Verdeckt. Als Nächstes " + Spieler(nachher.SpielerNummer) + ".";
}

std::string AlleTauschen(const Tisch& vorher, const Tisch& nachher)
{
    (void)nachher;
    std::vector<std::string> getauscht;
    for (int sitz = 1; sitz <= kSpieler; ++sitz) {
        int anzahl = 0;
        for (int position = 1; position <= kHandKarten; ++position)
            anzahl += vorher.Tauschen[sitz][position] ? 1 : 0;
        if (anzahl > 0)
            getauscht.push_back(Spieler(sitz) + " " + KartenAnzahl(anzahl));
    }
    if (getauscht.empty())
        return "Keine Karte getauscht.";
    return "Getauscht: " + Aufzaehlung(getauscht) + ".";
}

std::string AlleFertig(const Tisch& vorher, const Tisch& nachher)
{
    (void)vorher;
    return "Jeder setzt " + Zahl(nachher.Betrag) + ". " + AmZug(nachher);
}

// What the acting seat paid in.
std::int32_t Gezahlt(const Tisch& vorher, const Tisch& nachher)
{
    const int sitz = vorher.AktuellerSpieler;
    return IstSitz(sitz) ? Differenz(nachher.Einsatz[sitz], vorher.Einsatz[sitz]) : 0;
}

std::string Setzen(const Tisch& vorher, const Tisch& nachher)
{
    return Spieler(vorher.AktuellerSpieler) + " setzt " + Zahl(Gezahlt(vorher, nachher)) + ". " + Weiter(vorher, nachher);
}

std::string Sehen(const Tisch& vorher, const Tisch& nachher)
{
    return Spieler(vorher.AktuellerSpieler) + " sieht für " + Zahl(Gezahlt(vorher, nachher)) + ". " +
           Weiter(vorher, nachher);
}

std::string Passen(const Tisch& vorher, const Tisch& nachher)
{
    return Spieler(vorher.AktuellerSpieler) + " passt und steigt aus. " + Weiter(vorher, nachher);
}

} // namespace

const std::array<Ansage, 9> kAnsagen{{
    {Zug::ClearKapital, "Clear Kapital", ClearKapital},
    {Zug::NeueKarten, "Neue Karten", NeueKarten},
    {Zug::SpielerNummer, "Spieler Nummer", SpielerNummer},
    {Zug::Ok, "OK", Ok},
    {Zug::AlleTauschen, "Alle Tauschen", AlleTauschen},
    {Zug::AlleFertig, "alle fertig", AlleFertig},
    {Zug::Setzen, "Setzen", Setzen},
    {Zug::Sehen, "Sehen", Sehen},
    {Zug::Passen, "Passen", Passen},
}};

std::string AnsageNach(Zug zug, const Tisch& vorher, const Tisch& nachher)
{
    for (const Ansage& ansage : kAnsagen)
        if (ansage.zug == zug)
            return ansage.text(vorher, nachher);
    return {};
}

} // namespace kartentisch
