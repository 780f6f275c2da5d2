/*
 * Plays a hand of cards for four seats on a single Zustand: deal, look and mark, exchange, bet,
 * pay out. The Button clicks are the way in; each starts with an empty Geschrieben and then calls
 * the smaller operations, which change the table and note the areas the window has to rewrite. The
 * clicks that touch points or stakes end in writeKapital, which settles the hand once RundeVorbei
 * is set. No click is refused because of its Phase, so the caller has to offer them in order:
 * AlleFertig, for one, needs the Startspieler that KapitalZuruecksetzen sets.
 */
#include "kartentisch/rules.h"

#include "common/score.h"

#include <algorithm>

namespace kartentisch {

namespace {

// Two's complement arithmetic without undefined behaviour.
std::int32_t Plus(std::int32_t a, std::int32_t b)
{
    // Unsigned sums wrap, so 2147483647 plus 1 gives -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t Minus(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// Draws card numbers until one is in the stock.
std::uint8_t ZieheAusDemStapel(Zustand& t)
{
    // Ends only while some card has owner 0. That holds within a hand: the deal takes 20 of the 40
    // cards and one exchange draws at most 20 more.
    for (;;) {
        // A fraction of 0.5 gives 0.5 * 40 + 1 = 21, so card 21.
        const auto karte = static_cast<std::uint8_t>(common::TruncateToWhole(common::RandomFraction(t.Zufall) * kKarten + 1.0));
        if (t.Kartenbesitzer[karte] == 0)
            return karte;
    }
}

// Moves the stake of the seat to act up by `betrag`, out of its points.
void Zahlen(Zustand& t, std::int32_t betrag)
{
    const std::uint8_t sitz = t.AktuellerSpieler;
    // Points have no lower limit: a seat with 2 points that pays 3 goes on with -1.
    t.Kapital[sitz] = Minus(t.Kapital[sitz], betrag);
    t.Einsatz[sitz] = Plus(t.Einsatz[sitz], betrag);
    t.Gezahlt = betrag;
}

} // namespace

// Card 5 gives 4 / 4 + 1 = 2, card 40 gives 39 / 4 + 1 = 10.
std::uint8_t KartenWert(std::uint8_t karte) { return static_cast<std::uint8_t>((karte - 1) / kKartenProWert + 1); }

std::int32_t Pott(const Zustand& t)
{
    std::int32_t pott = 0;
    for (int sitz = 1; sitz <= kSpieler; ++sitz)
        pott = Plus(pott, t.Einsatz[sitz]);
    return pott;
}

bool IstSitz(int nummer) { return nummer >= 1 && nummer <= kSpieler; }

bool Ausgestiegen(const Zustand& t, int sitz)
{
    if (!IstSitz(sitz) || t.ImSpiel[sitz])
        return false;
    for (int anderer = 1; anderer <= kSpieler; ++anderer) {
        if (t.ImSpiel[anderer])
            return true;
    }
    return false;
}

// Position n here matches position n in Tauschen because AlleTauschen also counts in ascending
// card number; changing one order alone would exchange the wrong cards.
Karten KartenVon(const Zustand& t, std::int32_t besitzer)
{
    Karten karten;
    for (int karte = 1; karte <= kKarten && karten.anzahl < kHandKarten; ++karte) {
        if (t.Kartenbesitzer[karte] == besitzer)
            karten.karte[++karten.anzahl] = static_cast<std::uint8_t>(karte);
    }
    return karten;
}

void KartenGeben(Zustand& t, std::uint32_t uhrzeit)
{
    common::SeedFromClock(t.Zufall, uhrzeit);
    // Puts all cards back in the stock, those at -1 included; otherwise later deals would run out
    // of cards to draw.
    t.Kartenbesitzer.fill(0);
    for (int sitz = 1; sitz <= kSpieler; ++sitz) {
        for (int n = 0; n < kHandKarten; ++n)
            t.Kartenbesitzer[ZieheAusDemStapel(t)] = sitz;
    }
}

void AlleTauschen(Zustand& t)
{
    for (int sitz = 1; sitz <= kSpieler; ++sitz) {
        std::array<std::uint8_t, kHandKarten + 1> neu{};
        int position = 0;
        t.NeueKarten[sitz] = 0;
        for (int karte = 1; karte <= kKarten && position < kHandKarten; ++karte) {
            // Cards at -1 are passed over, so a replacement does not count as a position. If a
            // seat gives up card 3 and draws card 30, owning it at once would let the scan meet it
            // again as a further card of the hand.
            if (t.Kartenbesitzer[karte] != sitz)
                continue;
            ++position;
            if (t.Tauschen[sitz][position]) {
                t.Kartenbesitzer[karte] = -1;
                neu[position] = ZieheAusDemStapel(t);
                // Held out of play until the seat is done, so no draw takes it again.
                t.Kartenbesitzer[neu[position]] = -1;
                ++t.NeueKarten[sitz];
            }
        }
        // The scan is over, so the replacements can now join the hand.
        for (int k = 1; k <= kHandKarten; ++k) {
            if (neu[k] != 0)
                t.Kartenbesitzer[neu[k]] = sitz;
        }
    }
    for (auto& marken : t.Tauschen)
        marken.fill(false);
}

// Three cards of rank 7 and two of rank 9 score 3 * 100 + 7 = 307.
std::int32_t Bewertung(const Zustand& t, std::uint8_t sitz)
{
    common::RankCounts anzahl{};
    for (int karte = 1; karte <= kKarten; ++karte) {
        if (t.Kartenbesitzer[karte] == sitz)
            ++anzahl[KartenWert(static_cast<std::uint8_t>(karte))];
    }
    return common::HandScore(anzahl);
}

void PottAuszahlen(Zustand& t)
{
    // A seat out of the hand keeps 0, which is below any score of a seat still in it, so it cannot
    // win while another seat plays.
    std::array<std::int32_t, kSpieler + 1> wertung{};
    for (int sitz = 1; sitz <= kSpieler; ++sitz)
        wertung[sitz] = t.ImSpiel[sitz] ? Bewertung(t, static_cast<std::uint8_t>(sitz)) : 0;
    const std::int32_t pott = Pott(t);

    std::int32_t hoechste = 0;
    for (int sitz = 1; sitz <= kSpieler; ++sitz) {
        if (wertung[sitz] > hoechste)
            hoechste = wertung[sitz];
    }
    Gewinn& gewinn = t.Auszahlung;
    // Ends up at least 1, since some seat always equals the maximum; the division below relies on
    // that.
    int gewinner = 0;
    for (int sitz = 1; sitz <= kSpieler; ++sitz) {
        gewinn.Sieger[sitz] = wertung[sitz] == hoechste;
        gewinner += gewinn.Sieger[sitz] ? 1 : 0;
    }
    // A pot of 10 with three winners gives a share of 3, and 1 lapses.
    gewinn.Anteil = static_cast<std::int32_t>(common::TruncateToWhole(static_cast<double>(pott) / gewinner));
    gewinn.Verfallen = static_cast<std::int32_t>(pott - static_cast<std::int64_t>(gewinner) * gewinn.Anteil);
    for (int sitz = 1; sitz <= kSpieler; ++sitz) {
        if (gewinn.Sieger[sitz])
            t.Kapital[sitz] = Plus(t.Kapital[sitz], gewinn.Anteil);
    }
}

void HighScoreEintragen(Zustand& t)
{
    const std::int32_t pott = Pott(t);
    // Stays 0 if the pot beats no entry.
    t.HighScorePlatz = 0;
    for (int platz = 1; platz <= kPlaetze; ++platz) {
        // Strictly less, so an equal pot goes below the older entry: 12 entered into 20, 12, 8, 0,
        // 0 takes place 3 and leaves 20, 12, 12, 8, 0.
        if (t.HighScore[platz] < pott) {
            // Moves entries from the bottom up, so that each is copied before it is overwritten.
            for (int p = kPlaetze; p > platz; --p)
                t.HighScore[p] = t.HighScore[p - 1];
            t.HighScore[platz] = pott;
            t.HighScorePlatz = static_cast<std::uint8_t>(platz);
            return;
        }
    }
}

void KapitalZuruecksetzen(Zustand& t)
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

void AlleFertig(Zustand& t)
{
    t.Betrag = 1;
    t.Zugzaehler = 1;
    t.RundeVorbei = false;
    // Taken before Startspieler moves on, so this hand opens with the current starter and the next
    // hand with the seat after it; 4 is followed by 1.
    t.AktuellerSpieler = t.Startspieler;
    t.Schritt = 1;
    t.Startspieler = static_cast<std::uint8_t>(t.Startspieler + 1 > kSpieler ? 1 : t.Startspieler + 1);
    for (int sitz = 1; sitz <= kSpieler; ++sitz) {
        t.Kapital[sitz] = Minus(t.Kapital[sitz], t.Betrag);
        // Assigned, not added: this is where the stakes of the previous hand, left standing by the
        // payout, disappear. The new pot is 4.
        t.Einsatz[sitz] = t.Betrag;
        t.ImSpiel[sitz] = true;
    }
}

void NaechsterSpieler(Zustand& t)
{
    int imSpiel = 0;
    for (int sitz = 1; sitz <= kSpieler; ++sitz)
        imSpiel += t.ImSpiel[sitz] ? 1 : 0;
    // This check also guarantees that the loop below finds a seat to stop at.
    if (imSpiel < 2) {
        t.RundeVorbei = true;
        return;
    }
    do {
        t.AktuellerSpieler = static_cast<std::uint8_t>(t.AktuellerSpieler % kSpieler + 1);
        // Seats that have passed are counted too, so a circle is always four moves. Schritt grows
        // by 1 per circle and is added to the bet, which runs 1, 3, 6, 10.
        t.Zugzaehler = static_cast<std::uint8_t>(t.Zugzaehler + 1);
        if (t.Zugzaehler > kSpieler) {
            t.Zugzaehler = 1;
            t.Schritt = Plus(t.Schritt, 1);
            t.Betrag = Plus(t.Betrag, t.Schritt);
        }
    } while (!t.ImSpiel[t.AktuellerSpieler]);
}

void Setzen(Zustand& t)
{
    // Pay first: NaechsterSpieler may raise Betrag and changes the seat to act.
    Zahlen(t, t.Betrag);
    NaechsterSpieler(t);
}

void Sehen(Zustand& t)
{
    // NaechsterSpieler never clears this flag, so the hand ends whatever the number of seats left,
    // at the price of twice the bet.
    t.RundeVorbei = true;
    Zahlen(t, Plus(t.Betrag, t.Betrag));
    NaechsterSpieler(t);
}

void Passen(Zustand& t)
{
    t.Gezahlt = 0;
    // Must precede NaechsterSpieler, whose count then misses this seat; a pass with two seats left
    // ends the hand.
    t.ImSpiel[t.AktuellerSpieler] = false;
    NaechsterSpieler(t);
}

namespace {

void KartenVerdecken(Zustand& t)
{
    t.Gezeigt.fill(0);
    t.Geschrieben.Karten = kHandKarten;
}

} // namespace

void ZeigeKarten(Zustand& t)
{
    const Karten karten = KartenVon(t, t.SpielerNummer);
    for (int position = 1; position <= karten.anzahl; ++position)
        t.Gezeigt[position] = KartenWert(karten.karte[position]);
    // A number that owns no cards, such as 7, adds no places, so the card fields keep their
    // content.
    t.Geschrieben.Karten = std::max(t.Geschrieben.Karten, static_cast<std::uint8_t>(karten.anzahl));
    ShowCheckbox(t);
}

void ClearCheckbox(Zustand& t)
{
    t.Haken.fill(false);
    t.Geschrieben.Haken = true;
}

void ShowCheckbox(Zustand& t)
{
    // Marks exist for seats 1..4 only; any other number shows none.
    const std::uint8_t sitz = t.SpielerNummer;
    for (int k = 1; k <= kHandKarten; ++k)
        t.Haken[k] = IstSitz(sitz) && t.Tauschen[sitz][k];
    t.Geschrieben.Haken = true;
}

void GetCheckbox(Zustand& t, const Haken& haken)
{
    const std::uint8_t sitz = t.SpielerNummer;
    // Tauschen has rows for seats 1 to 4, so ticks under another number are dropped.
    if (!IstSitz(sitz))
        return;
    for (int k = 1; k <= kHandKarten; ++k)
        t.Tauschen[sitz][k] = haken[k];
}

void GewinnerBekommtDenPott(Zustand& t)
{
    PottAuszahlen(t);
    t.Phase = Phase::Bereit;
}

void writeKapital(Zustand& t)
{
    for (int sitz = 1; sitz <= kSpieler; ++sitz)
        t.SitzHell[sitz] = t.ImSpiel[sitz];
    if (t.RundeVorbei)
        GewinnerBekommtDenPott(t);
    t.Geschrieben.Punkte = true;
    // Runs after the payout and can still read the pot, because paying out leaves Einsatz alone.
    if (t.RundeVorbei) {
        HighScoreEintragen(t);
        t.Geschrieben.HighScores = true;
    }
}

void Button1Click(Zustand& t, std::uint8_t nummer)
{
    t.Geschrieben = {};
    t.SpielerNummer = nummer;
    ZeigeKarten(t);
}

void Button3Click(Zustand& t, std::uint32_t uhrzeit)
{
    t.Geschrieben = {};
    KartenGeben(t, uhrzeit);
    t.Phase = Phase::Ansehen;
    t.Angesehen = {};
    t.NeueKarten = {};
    t.Nachgesehen = {};
    KartenVerdecken(t);
}

void Button4Click(Zustand& t, const Haken& haken)
{
    t.Geschrieben = {};
    KartenVerdecken(t);
    // Has to come before the seat number advances, or the ticks would go to the next seat.
    GetCheckbox(t, haken);
    const std::uint8_t sitz = t.SpielerNummer;
    if (IstSitz(sitz))
        (t.Phase == Phase::Getauscht ? t.Nachgesehen : t.Angesehen)[sitz] = true;
    // An int, so a typed 255 becomes 256 and leads to seat 1 instead of wrapping to 0.
    const int naechste = sitz + 1;
    t.SpielerNummer = static_cast<std::uint8_t>(naechste > kSpieler ? 1 : naechste);
    t.Geschrieben.SpielerNummer = true;
    ClearCheckbox(t);
}

void Button10Click(Zustand& t)
{
    t.Geschrieben = {};
    // Fills NeueKarten, from which NochAnzusehen tells who has to look again.
    AlleTauschen(t);
    t.Phase = Phase::Getauscht;
    ClearCheckbox(t);
}

void Button12Click(Zustand& t)
{
    t.Geschrieben = {};
    t.Phase = Phase::Bereit;
    KapitalZuruecksetzen(t);
    writeKapital(t);
    ClearCheckbox(t);
}

void Button11Click(Zustand& t)
{
    t.Geschrieben = {};
    t.Phase = Phase::Setzen;
    // Sets ImSpiel for all seats, which writeKapital then copies to the labels.
    AlleFertig(t);
    writeKapital(t);
}

void Button7Click(Zustand& t)
{
    t.Geschrieben = {};
    Setzen(t);
    writeKapital(t);
}

void Button8Click(Zustand& t)
{
    t.Geschrieben = {};
    Sehen(t);
    writeKapital(t);
}

void Button9Click(Zustand& t)
{
    t.Geschrieben = {};
    Passen(t);
    writeKapital(t);
}

Sitze NochAnzusehen(const Zustand& t)
{
    Sitze offen;
    for (int sitz = 1; sitz <= kSpieler; ++sitz) {
        // After the exchange a seat without new cards is not waited for.
        const bool fehlt = t.Phase == Phase::Getauscht ? t.NeueKarten[sitz] > 0 && !t.Nachgesehen[sitz]
                                                       : !t.Angesehen[sitz];
        if (fehlt)
            offen.sitz[static_cast<std::size_t>(offen.anzahl++)] = static_cast<std::uint8_t>(sitz);
    }
    return offen;
}

Weiter NaechsterSchritt(const Zustand& t, int genannt)
{
    const Sitze offen = NochAnzusehen(t);
    if (offen.anzahl == 0)
        return t.Phase == Phase::Getauscht ? Weiter::AlleFertig : Weiter::AlleTauschen;
    const auto* ende = offen.sitz.begin() + offen.anzahl;
    // With seats 2 and 4 open, a field naming 2 gives Ansehen; 3, or 0 for no seat, gives
    // NummerEingeben.
    return std::find(offen.sitz.begin(), ende, genannt) != ende ? Weiter::Ansehen : Weiter::NummerEingeben;
}

} // namespace kartentisch
