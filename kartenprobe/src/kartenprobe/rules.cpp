/*
 * Deals the cards, finds the viewed hand and keeps the record of what each click wrote. The clicks
 * reset Geschrieben before they act, and ZeigeKarten then fills in how many card places changed. A
 * hand is a count per rank, so walking the ranks upwards yields sorted cards without a sort.
 */
#include "kartenprobe/rules.h"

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
                // The fraction is scaled to a rank 1..10: 0.37 gives 4.7, cut to 4. The redraw can
                // always succeed, as at most 19 of the 40 cards are gone before a draw.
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

void ZeigeKarten(Zustand& zustand)
{
    const KartenProWert* hand = AngezeigteHand(zustand);
    if (!hand)
        return;
    int position = 1;
    for (int wert = 1; wert <= kWerte; ++wert) {
        for (int n = 0; n < (*hand)[wert] && position <= kKartenProHand; ++n, ++position) {
            zustand.Gezeigt[position] = static_cast<std::uint8_t>(wert);
            zustand.Geschrieben.Karten = static_cast<std::uint8_t>(position);
        }
    }
}

void Button1Click(Zustand& zustand, std::uint8_t nummer)
{
    // ZeigeKarten returns early for a number that selects no player, so without this reset the
    // previous click's card count would remain.
    zustand.Geschrieben = {};
    zustand.SpielerNummer = nummer;
    ZeigeKarten(zustand);
}

void Button3Click(Zustand& zustand, std::uint32_t uhrzeit)
{
    zustand.Geschrieben = {};
    KartenGeben(zustand, uhrzeit);
}

void Button4Click(Zustand& zustand)
{
    zustand.Geschrieben = {};
    for (int position = 1; position <= kKartenProHand; ++position)
        zustand.Gezeigt[position] = 0;
    zustand.Geschrieben.Karten = kKartenProHand;
}

} // namespace kartenprobe
