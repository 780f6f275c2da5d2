// Each input byte names a button (byte % 5): "Spieler Nummer" takes the
// next byte as the player number, "Neue Karten" the next four bytes as the
// clock's reading. Without the scoring "Sieger?" and "Bewerte" do nothing,
// as in kartengeber's window.
#include "play_run.h"

#include "kartenprobe/rules.h"
#include "play.h"

#include <array>
#include <string>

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

#if KARTENPROBE_MIT_BEWERTUNG
// "1   4   ": players 1..4 ascending, each followed by three blanks.
bool IstSiegerliste(const std::string& text)
{
    if (text.empty() || text.size() % 4 != 0)
        return false;
    char vorher = '0';
    for (std::size_t i = 0; i < text.size(); i += 4) {
        if (text[i] <= vorher || text[i] > '4' || text.compare(i + 1, 3, "   ") != 0)
            return false;
        vorher = text[i];
    }
    return true;
}
#endif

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
#if KARTENPROBE_MIT_BEWERTUNG
        case 3:
            Button5Click(z);
            break;
        case 4:
            Button6Click(z);
            break;
#endif
        default:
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
#if KARTENPROBE_MIT_BEWERTUNG
        if (klick == 3)
            pruefe(IstSiegerliste(z.SiegerText), "the winner field holds no list of players");
        const std::int32_t wertung = z.Wertung;
        pruefe(wertung == 0 || wertung == 10 ||
                   (wertung / 100 >= 1 && wertung / 100 <= kKartenProHand && wertung % 100 >= 1 && wertung % 100 <= kWerte),
               "the score is no group's size and rank");
#endif
    }
    return klicks;
}

} // namespace kartenprobe::play
