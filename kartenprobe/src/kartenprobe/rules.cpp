#include "kartenprobe/rules.h"

#include "common/score.h"

namespace kartenprobe {

void KartenGeben(Zustand& zustand, std::uint32_t uhrzeit)
{
    common::SeedFromClock(zustand.Zufall, uhrzeit);
    for (int wert = 1; wert <= kWerte; ++wert) {
        zustand.Stapel[wert] = kKartenProWert;
        for (int spieler = 1; spieler <= kSpieler; ++spieler)
            zustand.Hand[spieler][wert] = 0;
    }
    for (int spieler = 1; spieler <= kSpieler; ++spieler) {
        for (int karte = 1; karte <= kKartenProHand; ++karte) {
            std::int64_t wert = 0;
            do {
                wert = common::TruncateToWhole(common::RandomFraction(zustand.Zufall) * kWerte + 1);
            } while (zustand.Stapel[wert] == 0);
            ++zustand.Hand[spieler][wert];
            --zustand.Stapel[wert];
        }
    }
}

const KartenProWert* AngezeigteHand(const Zustand& zustand)
{
    const int spieler = zustand.SpielerNummer;
    if (spieler < 1 || spieler > kSpieler)
        return nullptr;
    return &zustand.Hand[spieler];
}

std::vector<std::int32_t> KartenDerHand(const KartenProWert& hand)
{
    std::vector<std::int32_t> karten;
    for (int wert = 1; wert <= kWerte; ++wert)
        karten.insert(karten.end(), hand[wert], wert);
    return karten;
}

#if KARTENPROBE_MIT_BEWERTUNG

std::int32_t Bewertung(KartenProWert hand) { return common::HandScore(hand); }

std::string Sieger(const Zustand& zustand)
{
    std::array<std::int32_t, kSpieler + 1> punkte{};
    std::int32_t beste = 0;
    for (int spieler = 1; spieler <= kSpieler; ++spieler) {
        punkte[spieler] = Bewertung(zustand.Hand[spieler]);
        if (punkte[spieler] > beste)
            beste = punkte[spieler];
    }
    std::string text;
    for (int spieler = 1; spieler <= kSpieler; ++spieler)
        if (punkte[spieler] == beste)
            text += common::IntegerToText(spieler) + "   ";
    return text;
}

#endif

void ZeigeKarten(Zustand& zustand)
{
    const KartenProWert* hand = AngezeigteHand(zustand);
    if (!hand)
        return;
    int position = 1;
    for (int wert = 1; wert <= kWerte; ++wert) {
        for (int n = 0; n < (*hand)[wert] && position <= kKartenProHand; ++n, ++position) {
            zustand.Gezeigt[position] = static_cast<std::uint8_t>(wert);
            zustand.Geschrieben |= Feld(position);
        }
    }
}

void Button1Click(Zustand& zustand, std::uint8_t nummer)
{
    zustand.Geschrieben = 0;
    zustand.SpielerNummer = nummer;
    ZeigeKarten(zustand);
}

void Button3Click(Zustand& zustand, std::uint32_t uhrzeit)
{
    zustand.Geschrieben = 0;
    KartenGeben(zustand, uhrzeit);
}

void Button4Click(Zustand& zustand)
{
    zustand.Geschrieben = 0;
    for (int position = 1; position <= kKartenProHand; ++position) {
        zustand.Gezeigt[position] = 0;
        zustand.Geschrieben |= Feld(position);
    }
}

#if KARTENPROBE_MIT_BEWERTUNG

void Button5Click(Zustand& zustand)
{
    zustand.Geschrieben = 0;
    zustand.SiegerText = Sieger(zustand);
    zustand.Geschrieben |= Feld(7);
}

void Button6Click(Zustand& zustand)
{
    zustand.Geschrieben = 0;
    if (const KartenProWert* hand = AngezeigteHand(zustand)) {
        zustand.Wertung = Bewertung(*hand);
        zustand.Geschrieben |= Feld(8);
    }
}

#endif

} // namespace kartenprobe
