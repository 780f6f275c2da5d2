// Each input byte names a button (byte % 10); "Spieler Nummer" takes the
// next byte as the seat number, "OK" the next byte's low five bits as the
// ticks, "Neue Karten" the next four bytes as the clock's reading. A click
// on a button that is off does nothing, as in the window.
#include "play_run.h"

#include "kartentisch/announcements.h"
#include "kartentisch/rules.h"
#include "play.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace kartentisch::play {

namespace {

using fuzzplay::Check;

// The buttons each phase enables, by number; "Pause" is always on.
bool An(Phase phase, int knopf)
{
    switch (phase) {
    case Phase::Anfang:
        return knopf == 12 || knopf == 14;
    case Phase::Bereit:
        return knopf == 3 || knopf == 14;
    case Phase::Ansehen:
        return knopf == 2 || knopf == 4 || knopf == 10 || knopf == 14;
    case Phase::Getauscht:
        return knopf == 2 || knopf == 4 || knopf == 11 || knopf == 14;
    case Phase::Setzen:
        return knopf == 7 || knopf == 8 || knopf == 9 || knopf == 14;
    }
    return false;
}

// The phase a click on a button that is on leads to.
Phase Danach(Phase vorher, int knopf, bool rundeVorbei)
{
    switch (knopf) {
    case 12:
        return Phase::Bereit;
    case 3:
        return Phase::Ansehen;
    case 10:
        return Phase::Getauscht;
    case 11:
        return Phase::Setzen;
    case 7:
    case 8:
    case 9:
        return rundeVorbei ? Phase::Bereit : Phase::Setzen;
    default:
        return vorher;
    }
}

// Sums wrap as the points do.
std::uint32_t Kapitalsumme(const Zustand& t)
{
    std::uint32_t summe = 0;
    for (int sitz = 1; sitz <= kSpieler; ++sitz)
        summe += static_cast<std::uint32_t>(t.Kapital[sitz]);
    return summe;
}

int Anzahl(const Zustand& t, std::int32_t besitzer)
{
    return static_cast<int>(std::count(t.Kartenbesitzer.begin() + 1, t.Kartenbesitzer.end(), besitzer));
}

struct Klick {
    int knopf;
    const char* name;
    std::optional<Zug> zug; // what is said after it; "Pause" says nothing
};
constexpr std::array<Klick, 10> kKlicks{{{12, "Clear Kapital", Zug::ClearKapital},
                                         {3, "Neue Karten", Zug::NeueKarten},
                                         {2, "Spieler Nummer", Zug::SpielerNummer},
                                         {4, "OK", Zug::Ok},
                                         {10, "Alle Tauschen", Zug::AlleTauschen},
                                         {11, "alle fertig", Zug::AlleFertig},
                                         {7, "Setzen", Zug::Setzen},
                                         {8, "Sehen", Zug::Sehen},
                                         {9, "Passen", Zug::Passen},
                                         {14, "Pause", std::nullopt}}};

std::string Zahl(std::int32_t wert) { return common::IntegerToText(wert); }

// What is said after a click names each value it changed, as the fields
// show it: the cards shown, the seat to act, the bet, the pot, who left
// the hand, the points, the payout and the high score.
void PruefeAnsage(const Klick& klick, const Zustand& vorher, const Zustand& t, std::size_t klicks)
{
    const std::string text = AnsageNach(*klick.zug, vorher, t);
    const auto sagt = [&](const std::string& teil, const char* was) {
        Check(text.find(teil) != std::string::npos, klicks, klick.name, was);
    };
    const auto spieler = [](int sitz) { return "Spieler " + Zahl(sitz); };
    switch (klick.knopf) {
    case 12:
        for (int sitz = 1; sitz <= kSpieler; ++sitz)
            sagt(Zahl(t.Kapital[sitz]), "the points are not said");
        break;
    case 2:
        sagt(Zahl(t.SpielerNummer), "the seat number is not said");
        for (int position = 1; position <= t.Geschrieben.Karten; ++position)
            sagt(Zahl(t.Gezeigt[position]), "a card shown is not said");
        break;
    case 10:
        for (int sitz = 1; sitz <= kSpieler; ++sitz)
            if (t.NeueKarten[sitz] > 0)
                sagt(spieler(sitz) + " " + Zahl(t.NeueKarten[sitz]) + " Karte", "a seat's new cards are not said");
        break;
    case 11:
    case 7:
    case 8:
    case 9:
        if (klick.knopf == 7 || klick.knopf == 8)
            sagt(spieler(vorher.AktuellerSpieler) + (klick.knopf == 7 ? " setzt " : " sieht für ") + Zahl(t.Gezahlt),
                 "what the seat paid is not said");
        if (klick.knopf == 9)
            sagt(spieler(vorher.AktuellerSpieler) + " passt", "the seat that left is not said");
        if (!t.RundeVorbei) {
            sagt(spieler(t.AktuellerSpieler) + " ist dran", "the seat to act is not said");
            sagt("Betrag " + Zahl(t.Betrag), "the bet is not said");
            sagt("Pott " + Zahl(Pott(t)), "the pot is not said");
            break;
        }
        for (int sitz = 1; sitz <= kSpieler; ++sitz)
            if (t.Auszahlung.Sieger[sitz] && t.Auszahlung.Anteil > 0)
                sagt(spieler(sitz), "a winner is not said");
        if (t.Auszahlung.Anteil > 0)
            sagt(Zahl(t.Auszahlung.Anteil) + " Punkt", "the share is not said");
        else
            sagt("Kein Sieger", "a payout of nothing is not said");
        if (t.HighScorePlatz != 0)
            sagt("HighScore " + Zahl(t.HighScore[t.HighScorePlatz]) + " auf Platz " + Zahl(t.HighScorePlatz),
                 "the new high score is not said");
        break;
    default:
        break;
    }
}

} // namespace

std::size_t Run(const std::uint8_t* data, std::size_t size)
{
    fuzzplay::Bytes bytes(data, size);
    Zustand t;
    bool gegeben = false;       // a deal has been made
    std::uint32_t verloren = 0; // the split remainders lost so far
    std::size_t klicks = 0;
    while (!bytes.done()) {
        const Klick klick = kKlicks[bytes.Byte() % kKlicks.size()];
        const Zustand vorher = t;
        const bool an = An(t.Phase, klick.knopf);
        switch (klick.knopf) {
        case 12:
            if (an)
                Button12Click(t);
            break;
        case 3: {
            const std::uint32_t uhrzeit = bytes.Word() % 86'400'000u;
            if (an) {
                Button3Click(t, uhrzeit);
                gegeben = true;
            }
            break;
        }
        case 2: {
            const std::uint8_t nummer = bytes.Byte();
            if (an)
                Button1Click(t, nummer);
            break;
        }
        case 4: {
            const std::uint8_t bits = bytes.Byte();
            Haken haken{};
            for (int k = 1; k <= kHandKarten; ++k)
                haken[k] = (bits >> (k - 1) & 1) != 0;
            if (an)
                Button4Click(t, haken);
            break;
        }
        case 10:
            if (an)
                Button10Click(t);
            break;
        case 11:
            if (an)
                Button11Click(t);
            break;
        case 7:
            if (an)
                Button7Click(t);
            break;
        case 8:
            if (an)
                Button8Click(t);
            break;
        case 9:
            if (an)
                Button9Click(t);
            break;
        default: // "Pause"
            break;
        }
        ++klicks;
        const auto pruefe = [&](bool gilt, const char* was) { Check(gilt, klicks, klick.name, was); };

        if (!an)
            pruefe(t == vorher, "a click on a button that is off changed the table");
        const Phase phase = t.Phase;
        if (an)
            pruefe(phase == Danach(vorher.Phase, klick.knopf, t.RundeVorbei), "the click led to another phase");

        // Cards: five in each hand once dealt, none before; the rest in the
        // stock or out of play, none out right after a deal.
        for (int karte = 1; karte <= kKarten; ++karte)
            pruefe(t.Kartenbesitzer[karte] >= -1 && t.Kartenbesitzer[karte] <= kSpieler, "an owner code out of range");
        for (int sitz = 1; sitz <= kSpieler; ++sitz)
            pruefe(Anzahl(t, sitz) == (gegeben ? kHandKarten : 0), "a hand does not hold five cards");
        pruefe(Anzahl(t, -1) <= kSpieler * kHandKarten, "more cards out of play than were exchanged");
        if (klick.knopf == 3 && an)
            pruefe(Anzahl(t, -1) == 0 && Anzahl(t, 0) == kKarten - kSpieler * kHandKarten,
                   "the deal left cards out of play");

        // Points: from "Clear Kapital" on, the points and the pot hold 4000
        // less the lost remainders while a hand is bet, the points alone
        // between hands; a payout loses less than one point per winner.
        if (phase == Phase::Anfang) {
            pruefe(Kapitalsumme(t) == 0 && Pott(t) == 0, "points before Clear Kapital");
        } else if (phase == Phase::Setzen) {
            pruefe(Kapitalsumme(t) + static_cast<std::uint32_t>(Pott(t)) == 4000u - verloren,
                   "points and pot do not hold 4000 less the lost remainders");
        } else {
            if (vorher.Phase == Phase::Setzen && an && (klick.knopf == 7 || klick.knopf == 8 || klick.knopf == 9)) {
                // The pot is split among at most the seats in the hand.
                const auto imSpiel = static_cast<std::int32_t>(std::count(t.ImSpiel.begin() + 1, t.ImSpiel.end(), true));
                const auto rest = static_cast<std::int32_t>(4000u - verloren - Kapitalsumme(t));
                pruefe(rest >= 0 && rest < imSpiel, "the payout lost more than the split's remainder");
                verloren += static_cast<std::uint32_t>(rest);
            }
            pruefe(Kapitalsumme(t) == 4000u - verloren, "the points between hands do not hold 4000 less the lost remainders");
        }

        // The high scores: five, descending, changed only at a hand's end,
        // and then only by the pot of that hand.
        pruefe(std::is_sorted(t.HighScore.begin() + 1, t.HighScore.end(), std::greater<>()),
               "the high scores are not in descending order");
        const bool handZuEnde = vorher.Phase == Phase::Setzen && phase == Phase::Bereit;
        if (!handZuEnde && klick.knopf != 12) {
            pruefe(t.HighScore == vorher.HighScore, "the high scores changed within a hand");
        } else if (handZuEnde) {
            // The five largest of the old scores and the pot.
            std::array<std::int32_t, kPlaetze + 1> alle{};
            std::copy(vorher.HighScore.begin() + 1, vorher.HighScore.end(), alle.begin());
            alle[kPlaetze] = Pott(t);
            std::sort(alle.begin(), alle.end(), std::greater<>());
            pruefe(std::equal(alle.begin(), alle.begin() + kPlaetze, t.HighScore.begin() + 1),
                   "the high scores are not the five largest of the old ones and the pot");
        }

        // A seat out stays out until the next "alle fertig".
        if (!(klick.knopf == 11 && an)) {
            for (int sitz = 1; sitz <= kSpieler; ++sitz)
                pruefe(vorher.ImSpiel[sitz] || !t.ImSpiel[sitz], "a seat out of the hand came back into it");
        }
        if (phase == Phase::Setzen)
            pruefe(IstSitz(t.AktuellerSpieler) && t.ImSpiel[t.AktuellerSpieler], "the seat to act is not in the hand");

        // What the window shows: ranks or hidden, elements 0 unused.
        for (int position = 1; position <= kHandKarten; ++position)
            pruefe(t.Gezeigt[position] <= kWerte, "a card field shows no rank");
        pruefe(t.Kapital[0] == 0 && t.Einsatz[0] == 0 && t.HighScore[0] == 0 && t.Kartenbesitzer[0] == 0 &&
                   !t.ImSpiel[0] && t.Gezeigt[0] == 0,
               "an element 0 was used");

        if (an && klick.zug)
            PruefeAnsage(klick, vorher, t, klicks);
    }
    return klicks;
}

} // namespace kartentisch::play
