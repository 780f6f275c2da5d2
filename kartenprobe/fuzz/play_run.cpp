// Each input byte names a button (byte % 5): "Spieler Nummer" takes the
// next byte as the player number, "Neue Karten" the next four bytes as the
// clock's reading. "Sieger?" and "Bewerte" play the scoring, as in
// kartenrichter; in kartengeber they are bound to nothing and change nothing.
#include "play_run.h"

#include "kartenprobe/announcements.h"
#include "kartenprobe/rules.h"
#include "kartenprobe/scoring.h"
#include "play.h"

#include <array>
#include <string>
#include <vector>

namespace kartenprobe::play {

namespace {

using fuzzplay::Check;

constexpr std::array<const char*, 5> kNamen{"Spieler Nummer", "Neue Karten", "Verstecke", "Sieger?", "Bewerte"};

int Karten(const KartenProWert& karten)
{
    int anzahl = 0;
    for (int wert = 1; wert <= kWerte; ++wert)
        anzahl += karten[wert];
    return anzahl;
}

// At least one player, and none but 1..4.
bool IstSiegerliste(const std::array<bool, kSpieler + 1>& sieger)
{
    bool einer = false;
    for (int spieler = 1; spieler <= kSpieler; ++spieler)
        einer = einer || sieger[spieler];
    return einer && !sieger[0];
}

std::string Zahl(std::int32_t wert) { return common::IntegerToText(wert); }

// What is said after a click, the scoring's two saying their own.
std::string Gesagt(int klick, const Zustand& vorher, const Zustand& z)
{
    constexpr std::array<Zug, 3> kZuege{Zug::SpielerNummer, Zug::NeueKarten, Zug::Verstecke};
    if (klick == 3)
        return SiegerAnsage(vorher, z);
    if (klick == 4)
        return BewerteAnsage(vorher, z);
    return AnsageNach(kZuege[static_cast<std::size_t>(klick)], vorher, z);
}

// What is said after a click names what it changed, as the fields show it:
// the number typed, the viewed player and each card shown in its place, the
// cards hidden, a new deal, the winners, the viewed player's score.
void PruefeAnsage(int klick, const Zustand& vorher, const Zustand& z, std::size_t klicks)
{
    const std::string text = Gesagt(klick, vorher, z);
    const auto sagt = [&](bool gesagt, const char* was) { Check(gesagt, klicks, kNamen[klick], was); };
    const auto nennt = [&](const std::string& teil) { return text.find(teil) != std::string::npos; };
    const auto spieler = [](int nummer) { return "Spieler " + Zahl(nummer); };
    switch (klick) {
    case 0:
        if (z.Geschrieben.Karten == 0) {
            sagt(fuzzplay::NamesInTurn(text, {Zahl(z.SpielerNummer)}), "the number typed is not said");
            break;
        }
        sagt(nennt(spieler(z.SpielerNummer)), "the viewed player is not said");
        {
            std::vector<std::string> karten;
            for (int position = 1; position <= z.Geschrieben.Karten; ++position)
                karten.push_back(Zahl(z.Gezeigt[position]));
            sagt(fuzzplay::NamesInTurn(text, karten), "the cards shown are not said in their places");
        }
        break;
    case 1:
        sagt(nennt("gegeben"), "the new deal is not said");
        break;
    case 2:
        sagt(nennt("versteckt"), "the hidden cards are not said as hidden");
        break;
    case 3:
        for (int nummer = 1; nummer <= kSpieler; ++nummer)
            sagt(nennt(spieler(nummer)) == z.Sieger[nummer], "the winners said are not the winner list");
        break;
    default:
        if (z.Geschrieben.Wertung) {
            sagt(nennt(spieler(z.SpielerNummer)), "the scored player is not said");
            sagt(fuzzplay::NamesInTurn(text, {Zahl(z.Wertung)}), "the score is not said");
        }
        break;
    }
}

} // namespace

std::size_t Run(const std::uint8_t* data, std::size_t size)
{
    fuzzplay::Bytes bytes(data, size);
    Zustand z;
    bool gegeben = false;
    std::size_t klicks = 0;
    while (!bytes.done()) {
        const int klick = bytes.Byte() % 5;
        const Zustand vorher = z;
        switch (klick) {
        case 0:
            Button1Click(z, bytes.Byte());
            break;
        case 1:
            Button3Click(z, bytes.Word() % 86'400'000u);
            gegeben = true;
            break;
        case 2:
            Button4Click(z);
            break;
        case 3:
            Button5Click(z);
            break;
        default:
            Button6Click(z);
            break;
        }
        ++klicks;
        const auto pruefe = [&](bool gilt, const char* was) { Check(gilt, klicks, kNamen[klick], was); };

        // The stock and the hands hold the forty cards, four of each rank,
        // five in each hand; nothing before the first deal.
        for (int wert = 1; wert <= kWerte; ++wert) {
            int gesamt = z.Stapel[wert];
            for (int spieler = 1; spieler <= kSpieler; ++spieler)
                gesamt += z.Hand[spieler][wert];
            pruefe(gesamt == (gegeben ? kKartenProWert : 0), "a rank is not held four times");
        }
        for (int spieler = 1; spieler <= kSpieler; ++spieler)
            pruefe(Karten(z.Hand[spieler]) == (gegeben ? kKartenProHand : 0), "a hand does not hold five cards");
        pruefe(z.Stapel[0] == 0 && z.Hand[0] == KartenProWert{}, "an element 0 was used");
        for (const KartenProWert& hand : z.Hand)
            pruefe(hand[0] == 0, "an element 0 was used");

        // The card fields: ranks or "0"; a player's cards shown as his hand
        // holds them, ascending; a deal and the scoring leave them.
        for (int position = 1; position <= kKartenProHand; ++position)
            pruefe(z.Gezeigt[position] <= kWerte, "a card field shows no rank");
        const KartenProWert* hand = AngezeigteHand(z);
        if (klick == 0 && hand && gegeben) {
            KartenProWert gezeigt{};
            for (int position = 1; position <= kKartenProHand; ++position) {
                pruefe(z.Gezeigt[position] >= 1, "a card of the hand is not shown");
                pruefe(position == 1 || z.Gezeigt[position - 1] <= z.Gezeigt[position], "the cards are not ascending");
                ++gezeigt[z.Gezeigt[position]];
            }
            pruefe(gezeigt == *hand, "the cards shown are not the player's");
        } else if (klick != 2) {
            pruefe(z.Gezeigt == vorher.Gezeigt, "the card fields changed without showing or hiding");
        } else {
            pruefe(z.Gezeigt == decltype(z.Gezeigt){}, "Verstecke left a card shown");
        }
        // Each click writes its own areas only.
        pruefe(z.Geschrieben.Karten == 0 || klick == 0 || klick == 2,
               "a card place written without showing or hiding");
        pruefe(z.Geschrieben.Sieger == (klick == 3), "the winner list written by another click than Sieger?");
        pruefe(!z.Geschrieben.Wertung || klick == 4, "the score written by another click than Bewerte");
        if (klick == 3)
            pruefe(IstSiegerliste(z.Sieger), "the winner field holds no list of players");
        const std::int32_t wertung = z.Wertung;
        pruefe(wertung == 0 || wertung == 10 ||
                   (wertung / 100 >= 1 && wertung / 100 <= kKartenProHand && wertung % 100 >= 1 && wertung % 100 <= kWerte),
               "the score is no group's size and rank");

        PruefeAnsage(klick, vorher, z, klicks);
    }
    return klicks;
}

} // namespace kartenprobe::play
