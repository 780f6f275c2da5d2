#include "kartentisch/rules.h"

#include "common/score.h"

#include <initializer_list>

namespace kartentisch {

namespace {

// Two's complement arithmetic without undefined behaviour.
std::int32_t Plus(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t Minus(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// Draws card numbers until one is in the stock.
std::uint8_t ZieheAusDemStapel(Tisch& t)
{
    for (;;) {
        const auto karte = static_cast<std::uint8_t>(common::TruncateToWhole(common::RandomFraction(t.Zufall) * kKarten + 1.0));
        if (t.Kartenbesitzer[karte] == 0)
            return karte;
    }
}

// Moves the stake of the seat to act up by `betrag`, out of its points.
void Zahlen(Tisch& t, std::int32_t betrag)
{
    const std::uint8_t sitz = t.AktuellerSpieler;
    t.Kapital[sitz] = Minus(t.Kapital[sitz], betrag);
    t.Einsatz[sitz] = Plus(t.Einsatz[sitz], betrag);
}

} // namespace

std::uint8_t KartenWert(std::uint8_t karte) { return static_cast<std::uint8_t>((karte - 1) / kKartenProWert + 1); }

std::int32_t Pott(const Tisch& t)
{
    std::int32_t pott = 0;
    for (int sitz = 1; sitz <= kSpieler; ++sitz)
        pott = Plus(pott, t.Einsatz[sitz]);
    return pott;
}

bool IstSitz(int nummer) { return nummer >= 1 && nummer <= kSpieler; }

bool Ausgestiegen(const Tisch& t, int sitz)
{
    if (!IstSitz(sitz) || t.ImSpiel[sitz])
        return false;
    for (int anderer = 1; anderer <= kSpieler; ++anderer) {
        if (t.ImSpiel[anderer])
            return true;
    }
    return false;
}

Karten KartenVon(const Tisch& t, std::int32_t besitzer)
{
    Karten karten;
    for (int karte = 1; karte <= kKarten && karten.anzahl < kHandKarten; ++karte) {
        if (t.Kartenbesitzer[karte] == besitzer)
            karten.karte[++karten.anzahl] = static_cast<std::uint8_t>(karte);
    }
    return karten;
}

void KartenGeben(Tisch& t, std::uint32_t uhrzeit)
{
    common::SeedFromClock(t.Zufall, uhrzeit);
    t.Kartenbesitzer.fill(0);
    for (int sitz = 1; sitz <= kSpieler; ++sitz) {
        for (int n = 0; n < kHandKarten; ++n)
            t.Kartenbesitzer[ZieheAusDemStapel(t)] = sitz;
    }
}

void AlleTauschen(Tisch& t)
{
    for (int sitz = 1; sitz <= kSpieler; ++sitz) {
        std::array<std::uint8_t, kHandKarten + 1> neu{};
        int position = 0;
        for (int karte = 1; karte <= kKarten && position < kHandKarten; ++karte) {
            if (t.Kartenbesitzer[karte] != sitz)
                continue;
            ++position;
            if (t.Tauschen[sitz][position]) {
                t.Kartenbesitzer[karte] = -1;
                neu[position] = ZieheAusDemStapel(t);
                // Held out of play until the seat is done, so no draw takes it again.
                t.Kartenbesitzer[neu[position]] = -1;
            }
        }
        for (int k = 1; k <= kHandKarten; ++k) {
            if (neu[k] != 0)
                t.Kartenbesitzer[neu[k]] = sitz;
        }
    }
    for (auto& marken : t.Tauschen)
        marken.fill(false);
}

std::int32_t Bewertung(const Tisch& t, std::uint8_t sitz)
{
    common::RankCounts anzahl{};
    for (int karte = 1; karte <= kKarten; ++karte) {
        if (t.Kartenbesitzer[karte] == sitz)
            ++anzahl[KartenWert(static_cast<std::uint8_t>(karte))];
    }
    return common::HandScore(anzahl);
}

void PottAuszahlen(Tisch& t)
{
    std::array<std::int32_t, kSpieler + 1> wertung{};
    for (int sitz = 1; sitz <= kSpieler; ++sitz)
        wertung[sitz] = t.ImSpiel[sitz] ? Bewertung(t, static_cast<std::uint8_t>(sitz)) : 0;
    const std::int32_t pott = Pott(t);

    std::int32_t hoechste = 0;
    for (int sitz = 1; sitz <= kSpieler; ++sitz) {
        if (wertung[sitz] > hoechste)
            hoechste = wertung[sitz];
    }
    int gewinner = 0;
    for (int sitz = 1; sitz <= kSpieler; ++sitz) {
        if (wertung[sitz] == hoechste)
            ++gewinner;
    }
    const auto anteil = static_cast<std::int32_t>(common::TruncateToWhole(static_cast<double>(pott) / gewinner));
    for (int sitz = 1; sitz <= kSpieler; ++sitz) {
        if (wertung[sitz] == hoechste)
            t.Kapital[sitz] = Plus(t.Kapital[sitz], anteil);
    }
}

void HighScoreEintragen(Tisch& t)
{
    const std::int32_t pott = Pott(t);
    for (int platz = 1; platz <= kPlaetze; ++platz) {
        if (t.HighScore[platz] < pott) {
            for (int p = kPlaetze; p > platz; --p)
                t.HighScore[p] = t.HighScore[p - 1];
            t.HighScore[platz] = pott;
            return;
        }
    }
}

void KapitalZuruecksetzen(Tisch& t)
{
    t.Betrag = 0;
    t.Startspieler = 1;
    t.AktuellerSpieler = 1;
    t.HighScore.fill(0);
    for (auto& marken : t.Tauschen)
        marken.fill(false);
    for (int sitz = 1; sitz <= kSpieler; ++sitz) {
        t.Kapital[sitz] = 1000;
        t.Einsatz[sitz] = 0;
    }
}

void AlleFertig(Tisch& t)
{
    t.Betrag = 1;
    t.Zugzaehler = 1;
    t.RundeVorbei = false;
    t.AktuellerSpieler = t.Startspieler;
    t.Schritt = 1;
    t.Startspieler = static_cast<std::uint8_t>(t.Startspieler + 1 > kSpieler ? 1 : t.Startspieler + 1);
    for (int sitz = 1; sitz <= kSpieler; ++sitz) {
        t.Kapital[sitz] = Minus(t.Kapital[sitz], t.Betrag);
        t.Einsatz[sitz] = t.Betrag;
        t.ImSpiel[sitz] = true;
    }
}

void NaechsterSpieler(Tisch& t)
{
    int imSpiel = 0;
    for (int sitz = 1; sitz <= kSpieler; ++sitz)
        imSpiel += t.ImSpiel[sitz] ? 1 : 0;
    if (imSpiel < 2) {
        t.RundeVorbei = true;
        return;
    }
    do {
        t.AktuellerSpieler = static_cast<std::uint8_t>(t.AktuellerSpieler % kSpieler + 1);
        t.Zugzaehler = static_cast<std::uint8_t>(t.Zugzaehler + 1);
        if (t.Zugzaehler > kSpieler) {
            t.Zugzaehler = 1;
            t.Schritt = Plus(t.Schritt, 1);
            t.Betrag = Plus(t.Betrag, t.Schritt);
        }
    } while (!t.ImSpiel[t.AktuellerSpieler]);
}

void Setzen(Tisch& t)
{
    Zahlen(t, t.Betrag);
    NaechsterSpieler(t);
}

void Sehen(Tisch& t)
{
    t.RundeVorbei = true;
    Zahlen(t, Plus(t.Betrag, t.Betrag));
    NaechsterSpieler(t);
}

void Passen(Tisch& t)
{
    t.ImSpiel[t.AktuellerSpieler] = false;
    NaechsterSpieler(t);
}

namespace {

void KartenVerdecken(Tisch& t)
{
    t.Gezeigt.fill(0);
    for (int position = 1; position <= kHandKarten; ++position)
        t.Geschrieben |= Feld(position);
}

void Schalte(Tisch& t, std::initializer_list<int> knoepfe, bool an)
{
    for (const int knopf : knoepfe)
        t.An[knopf] = an;
}

} // namespace

void ZeigeKarten(Tisch& t)
{
    const Karten karten = KartenVon(t, t.SpielerNummer);
    for (int position = 1; position <= karten.anzahl; ++position) {
        t.Gezeigt[position] = KartenWert(karten.karte[position]);
        t.Geschrieben |= Feld(position);
    }
    ShowCheckbox(t);
}

void ClearCheckbox(Tisch& t)
{
    t.Haken.fill(false);
    t.Geschrieben |= kHaken;
}

void ShowCheckbox(Tisch& t)
{
    // Marks exist for seats 1..4 only; any other number shows none.
    const std::uint8_t sitz = t.SpielerNummer;
    for (int k = 1; k <= kHandKarten; ++k)
        t.Haken[k] = IstSitz(sitz) && t.Tauschen[sitz][k];
    t.Geschrieben |= kHaken;
}

void GetCheckbox(Tisch& t, const Ticks& haken)
{
    const std::uint8_t sitz = t.SpielerNummer;
    if (!IstSitz(sitz))
        return;
    for (int k = 1; k <= kHandKarten; ++k)
        t.Tauschen[sitz][k] = haken[k];
}

void GewinnerBekommtDenPott(Tisch& t)
{
    PottAuszahlen(t);
    Schalte(t, {7, 8, 9}, false);
    t.An[3] = true;
}

void writeKapital(Tisch& t)
{
    for (int sitz = 1; sitz <= kSpieler; ++sitz)
        t.SitzHell[sitz] = t.ImSpiel[sitz];
    if (t.RundeVorbei)
        GewinnerBekommtDenPott(t);
    for (const int edit : {10, 16, 13, 15, 9, 14, 11, 12, 18, 17, 19})
        t.Geschrieben |= Feld(edit);
    if (t.RundeVorbei) {
        HighScoreEintragen(t);
        for (int edit = 20; edit <= 24; ++edit)
            t.Geschrieben |= Feld(edit);
    }
}

void Button1Click(Tisch& t, std::uint8_t nummer)
{
    t.Geschrieben = 0;
    t.SpielerNummer = nummer;
    ZeigeKarten(t);
}

void Button3Click(Tisch& t, std::uint32_t uhrzeit)
{
    t.Geschrieben = 0;
    KartenGeben(t, uhrzeit);
    Schalte(t, {2, 4}, true);
    t.An[10] = true;
    t.An[11] = false;
    t.An[3] = false;
    KartenVerdecken(t);
}

void Button4Click(Tisch& t, const Ticks& haken)
{
    t.Geschrieben = 0;
    KartenVerdecken(t);
    GetCheckbox(t, haken);
    const int naechste = t.SpielerNummer + 1;
    t.SpielerNummer = static_cast<std::uint8_t>(naechste > kSpieler ? 1 : naechste);
    t.Geschrieben |= Feld(6);
    ClearCheckbox(t);
}

void Button10Click(Tisch& t)
{
    t.Geschrieben = 0;
    AlleTauschen(t);
    t.An[10] = false;
    t.An[11] = true;
    ClearCheckbox(t);
}

void Button12Click(Tisch& t)
{
    t.Geschrieben = 0;
    t.An[3] = true;
    t.An[12] = false;
    KapitalZuruecksetzen(t);
    writeKapital(t);
    ClearCheckbox(t);
}

void Button11Click(Tisch& t)
{
    t.Geschrieben = 0;
    Schalte(t, {2, 4, 5, 6, 10, 11}, false);
    Schalte(t, {7, 8, 9}, true);
    AlleFertig(t);
    writeKapital(t);
}

void Button7Click(Tisch& t)
{
    t.Geschrieben = 0;
    Setzen(t);
    writeKapital(t);
}

void Button8Click(Tisch& t)
{
    t.Geschrieben = 0;
    Sehen(t);
    writeKapital(t);
}

void Button9Click(Tisch& t)
{
    t.Geschrieben = 0;
    Passen(t);
    writeKapital(t);
}

} // namespace kartentisch
