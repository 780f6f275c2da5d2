#include "kartenprobe/rules.h"

#include "common/runtime.h"

namespace kartenprobe {

Zustand& Programmzustand()
{
    static Zustand zustand;
    return zustand;
}

void KartenGeben(Zustand& zustand)
{
    SeedFromClock();
    for (int wert = 1; wert <= kWerte; ++wert) {
        zustand.Stapel[wert] = kKartenProWert;
        for (int spieler = 1; spieler <= kSpieler; ++spieler)
            zustand.Hand[spieler][wert] = 0;
    }
    for (int spieler = 1; spieler <= kSpieler; ++spieler) {
        for (int karte = 1; karte <= kKartenProHand; ++karte) {
            std::int64_t wert = 0;
            do {
                wert = TruncateToWhole(RandomFraction() * kWerte + 1);
            } while (zustand.Stapel[wert] == 0);
            ++zustand.Hand[spieler][wert];
            --zustand.Stapel[wert];
        }
    }
}

void SetzeSpielerNummer(Zustand& zustand, std::int32_t nummer)
{
    zustand.SpielerNummer = static_cast<std::uint8_t>(static_cast<std::uint32_t>(nummer) & 0xFFu);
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

std::int32_t Bewertung(KartenProWert hand)
{
    std::int32_t groessteAnzahl = 0;
    std::int32_t besterWert = 0;
    for (int wert = 1; wert <= kWerte; ++wert) {
        // ">=" lets the higher rank win among groups of the same size.
        if (hand[wert] >= groessteAnzahl) {
            groessteAnzahl = hand[wert];
            besterWert = wert;
        }
    }
    return groessteAnzahl * 100 + besterWert;
}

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
            text += IntegerToText(spieler) + "   ";
    return text;
}

#endif

} // namespace kartenprobe
