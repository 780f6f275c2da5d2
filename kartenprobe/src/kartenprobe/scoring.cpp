/*
 * Scores hands and records the winners or the viewed hand's score in the state, together with a
 * flag for what was written. The window and the two announcement functions read those results
 * afterwards, so nothing is scored again for display.
 */
#include "kartenprobe/scoring.h"

#include "common/runtime.h"
#include "common/score.h"
#include "common/words.h"

#include <vector>

namespace kartenprobe {

std::int32_t Bewertung(KartenProWert hand) { return common::HandScore(hand); }

std::array<bool, kSpieler + 1> Sieger(const Zustand& zustand)
{
    std::array<std::int32_t, kSpieler + 1> punkte{};
    std::int32_t beste = 0;
    for (int spieler = 1; spieler <= kSpieler; ++spieler) {
        // With 10, 10, 5, 6, 7 the score is 2 × 100 + 10 = 210. The winners need a second loop
        // because the best score is known only after the last hand; ties mark several players.
        punkte[spieler] = Bewertung(zustand.Hand[spieler]);
        if (punkte[spieler] > beste)
            beste = punkte[spieler];
    }
    std::array<bool, kSpieler + 1> sieger{};
    for (int spieler = 1; spieler <= kSpieler; ++spieler)
        sieger[spieler] = punkte[spieler] == beste;
    return sieger;
}

void Button5Click(Zustand& zustand)
{
    zustand.Geschrieben = {};
    zustand.Sieger = Sieger(zustand);
    zustand.Geschrieben.Sieger = true;
}

void Button6Click(Zustand& zustand)
{
    zustand.Geschrieben = {};
    // With no viewed player the old Wertung stays, but its flag is false, so BewerteAnsage says
    // nothing.
    if (const KartenProWert* hand = AngezeigteHand(zustand)) {
        zustand.Wertung = Bewertung(*hand);
        zustand.Geschrieben.Wertung = true;
    }
}

std::string SiegerAnsage(const Zustand&, const Zustand& nachher)
{
    std::vector<std::string> sieger;
    for (int spieler = 1; spieler <= kSpieler; ++spieler)
        if (nachher.Sieger[spieler])
            sieger.push_back("Spieler " + common::IntegerToText(spieler));
    return "Sieger: " + common::Aufzaehlung(sieger) + ".";
}

std::string BewerteAnsage(const Zustand&, const Zustand& nachher)
{
    if (!nachher.Geschrieben.Wertung)
        return {};
    return "Spieler " + common::IntegerToText(nachher.SpielerNummer) + ": Bewertung " +
           common::IntegerToText(nachher.Wertung) + ".";
}

} // namespace kartenprobe
