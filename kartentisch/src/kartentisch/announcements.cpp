/*
 * Builds the German sentence said after a click, by comparing the table before the click with the
 * table after it. AnsageNach finds the move in kAnsagen and calls the function listed there; the
 * betting moves end in Weiter, which adds either the next seat's turn or the payout. Stand instead
 * describes a single table by its phase and needs no click. The tables are only read here, so a
 * caller has to copy the old one before it carries out the move.
 */
#include "kartentisch/announcements.h"

#include "common/runtime.h"
#include "common/words.h"

#include <cstdint>
#include <vector>

namespace kartentisch {

namespace {

using common::Aufzaehlung;

// Takes 64 bits so that a wide sum can be passed, but keeps only the low 32: 2147483648 becomes
// -2147483648.
std::string Zahl(std::int64_t wert) { return common::IntegerToText(static_cast<std::int32_t>(wert)); }

std::string Spieler(int sitz) { return "Spieler " + Zahl(sitz); }

// Only exactly 1 takes the singular; 0 and negative amounts read "Punkte".
std::string Punkte(std::int32_t anzahl) { return Zahl(anzahl) + (anzahl == 1 ? " Punkt" : " Punkte"); }

std::string KartenAnzahl(int anzahl) { return Zahl(anzahl) + (anzahl == 1 ? " Karte" : " Karten"); }

// Whose turn, the bet and the pot.
std::string AmZug(const Zustand& t)
{
    return Spieler(t.AktuellerSpieler) + " ist dran, Betrag " + Zahl(t.Betrag) + ", Pott " + Zahl(Pott(t)) + ".";
}

// The payout of the hand that ended with this click, and the place its pot
// took among the high scores.
std::string Auszahlung(const Zustand& t)
{
    const Gewinn& gewinn = t.Auszahlung;
    // A seat marked as winner counts only if the share is above 0. With a share of 0 the list
    // stays empty and the text says "Kein Sieger" with the pot.
    std::vector<std::string> sieger;
    for (int sitz = 1; sitz <= kSpieler; ++sitz) {
        if (gewinn.Sieger[sitz] && gewinn.Anteil > 0)
            sieger.push_back(Spieler(sitz));
    }
    std::string text;
    if (sieger.empty())
        text = "Kein Sieger, Pott " + Zahl(Pott(t)) + ".";
    else if (sieger.size() == 1)
        text = "Sieger " + sieger[0] + ", bekommt " + Punkte(gewinn.Anteil) + ".";
    else
        text = "Sieger " + Aufzaehlung(sieger) + ", je " + Punkte(gewinn.Anteil) + ".";
    // Two winners with a share of 33 and 1 point left over give "Sieger Spieler 1 und Spieler 3,
    // je 33 Punkte. 1 Punkt verfallen." Without a winner the pot has already been named, so no
    // remainder is added.
    if (!sieger.empty() && gewinn.Verfallen > 0)
        text += " " + Punkte(gewinn.Verfallen) + " verfallen.";
    // Place 0 means the pot reached no place; element 0 of the high scores is unused.
    if (t.HighScorePlatz != 0)
        text += " Neuer HighScore " + Zahl(t.HighScore[t.HighScorePlatz]) + " auf Platz " + Zahl(t.HighScorePlatz) + ".";
    return text;
}

// After a betting click: the next seat's turn, or the payout.
std::string Weiter(const Zustand& vorher, const Zustand& nachher)
{
    (void)vorher;
    return nachher.RundeVorbei ? Auszahlung(nachher) : AmZug(nachher);
}

// Every seat's points.
std::string Punktestand(const Zustand& t)
{
    bool gleich = true;
    std::vector<std::string> stand;
    for (int sitz = 1; sitz <= kSpieler; ++sitz) {
        // Every seat is compared with seat 1, so four seats at 1000 shorten to "Jeder Spieler hat
        // 1000 Punkte."
        gleich = gleich && t.Kapital[sitz] == t.Kapital[1];
        stand.push_back(Spieler(sitz) + " " + Zahl(t.Kapital[sitz]));
    }
    if (gleich)
        return "Jeder Spieler hat " + Punkte(t.Kapital[1]) + ".";
    return "Punkte: " + Aufzaehlung(stand) + ".";
}

std::string ClearKapital(const Zustand& vorher, const Zustand& nachher)
{
    (void)vorher;
    return Punktestand(nachher);
}

// The seats in a list, "Spieler 1 und Spieler 3".
std::string Sitzliste(const Sitze& sitze)
{
    std::vector<std::string> namen;
    // This list is packed from index 0, unlike the table's arrays, which are indexed by seat from
    // 1.
    for (int i = 0; i < sitze.anzahl; ++i)
        namen.push_back(Spieler(sitze.sitz[static_cast<std::size_t>(i)]));
    return Aufzaehlung(namen);
}

std::string NeueKarten(const Zustand&, const Zustand&) { return "Neue Karten gegeben, verdeckt."; }

std::string SpielerNummer(const Zustand& vorher, const Zustand& nachher)
{
    (void)vorher;
    const int nummer = nachher.SpielerNummer;
    // The number typed need not be a seat, so 7 is announced as "Nummer 7".
    const std::string wer = IstSitz(nummer) ? Spieler(nummer) : "Nummer " + Zahl(nummer);
    const Karten karten = KartenVon(nachher, nummer);
    if (karten.anzahl == 0)
        return wer + ": keine Karten.";
    std::string text = wer + ": ";
    for (int position = 1; position <= karten.anzahl; ++position)
        text += (position > 1 ? ", " : "") + Zahl(KartenWert(karten.karte[position]));
    text += ".";
    // Tauschen is indexed by seat, so the check has to come before the access. The marks are
    // positions in the hand, not ranks.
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

// When no seat is left to look: before the exchange, and after it.
constexpr const char* kAlleAngesehen = "Alle haben angesehen. Als Nächstes Alle Tauschen.";
constexpr const char* kTauschBeendet = "Tausch beendet. Als Nächstes alle fertig.";

// The next step, as the focus takes it after "OK": the seat-number field
// names the seat the click moved it to.
std::string Naechstes(const Zustand& t)
{
    // A number that is no seat is passed on as 0. Weiter before "::" names the enumeration,
    // because that lookup ignores the function of the same name above.
    switch (NaechsterSchritt(t, IstSitz(t.SpielerNummer) ? t.SpielerNummer : 0)) {
    case Weiter::Ansehen:
        return "Als Nächstes " + Spieler(t.SpielerNummer) + ".";
    case Weiter::NummerEingeben:
        return "Noch ansehen: " + Sitzliste(NochAnzusehen(t)) + ".";
    case Weiter::AlleTauschen:
        return kAlleAngesehen;
    case Weiter::AlleFertig:
        break;
    }
    return kTauschBeendet;
}

std::string Ok(const Zustand& vorher, const Zustand& nachher)
{
    std::string text;
    // The seat comes from the table before the click, since "OK" may already have moved the number
    // on; the marks come from the table after it. Seat 1 with marks 2 and 5, followed by seat 2,
    // gives "Spieler 1 tauscht Karte 2 und 5. Verdeckt. Als Nächstes Spieler 2."
    const int sitz = vorher.SpielerNummer;
    if (IstSitz(sitz)) {
        std::vector<std::string> marken;
        for (int position = 1; position <= kHandKarten; ++position)
            if (nachher.Tauschen[sitz][position])
                marken.push_back(Zahl(position));
        text = Spieler(sitz) + (marken.empty() ? " tauscht keine Karte. " : " tauscht Karte " + Aufzaehlung(marken) + ". ");
    }
    return text + "Verdeckt. " + Naechstes(nachher);
}

std::string AlleTauschen(const Zustand& vorher, const Zustand& nachher)
{
    (void)vorher;
    std::vector<std::string> getauscht;
    for (int sitz = 1; sitz <= kSpieler; ++sitz) {
        if (nachher.NeueKarten[sitz] > 0)
            getauscht.push_back(Spieler(sitz) + " " + KartenAnzahl(nachher.NeueKarten[sitz]));
    }
    if (getauscht.empty())
        return "Keine Karte getauscht. Als Nächstes alle fertig.";
    return "Getauscht: " + Aufzaehlung(getauscht) + ". Die neuen Karten anzusehen ist freiwillig.";
}

std::string AlleFertig(const Zustand& vorher, const Zustand& nachher)
{
    (void)vorher;
    return "Jeder setzt " + Zahl(nachher.Betrag) + ". " + AmZug(nachher);
}

std::string Setzen(const Zustand& vorher, const Zustand& nachher)
{
    // The seat that bet is read from the old table because the new one already names the next seat
    // to act; the amount paid is read from the new one.
    return Spieler(vorher.AktuellerSpieler) + " setzt " + Zahl(nachher.Gezahlt) + ". " + Weiter(vorher, nachher);
}

std::string Sehen(const Zustand& vorher, const Zustand& nachher)
{
    return Spieler(vorher.AktuellerSpieler) + " sieht für " + Zahl(nachher.Gezahlt) + ". " +
           Weiter(vorher, nachher);
}

std::string Passen(const Zustand& vorher, const Zustand& nachher)
{
    return Spieler(vorher.AktuellerSpieler) + " passt und steigt aus. " + Weiter(vorher, nachher);
}

} // namespace

// Each function gets the table before the click first and the one after it second; swapping them
// would name the wrong seat.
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

std::string ZuerstSieht(int genannt)
{
    if (!IstSitz(genannt))
        return "Die Spielernummer nennt keinen Spieler.";
    return "Als Nächstes " + Spieler(genannt) + ".";
}

std::string Stand(const Zustand& t)
{
    std::string text;
    switch (t.Phase) {
    case Phase::Anfang:
        // Returns at once, so no points are read out before "Clear Kapital"; the other phases fall
        // through to the score at the end.
        return "Noch kein Spiel. Als Nächstes Clear Kapital.";
    case Phase::Bereit:
        text = "Zwischen zwei Runden. Als Nächstes Neue Karten.";
        break;
    case Phase::Ansehen:
    case Phase::Getauscht: {
        // Both phases ask who has yet to look. After the exchange looking is optional, so the text
        // offers it and names "alle fertig" as the step that follows.
        const Sitze offen = NochAnzusehen(t);
        if (offen.anzahl == 0)
            text = t.Phase == Phase::Ansehen ? kAlleAngesehen : kTauschBeendet;
        else if (t.Phase == Phase::Ansehen)
            text = "Karten ansehen. Noch ansehen: " + Sitzliste(offen) + ".";
        else
            text = "Getauscht. Neue Karten ansehen können: " + Sitzliste(offen) + ". Dann alle fertig.";
        break;
    }
    case Phase::Setzen: {
        // Relies on anzahl starting at 0: seats 1, 3 and 4 still in the hand fill slots 0 to 2.
        Sitze imSpiel;
        for (int sitz = 1; sitz <= kSpieler; ++sitz)
            if (t.ImSpiel[sitz])
                imSpiel.sitz[static_cast<std::size_t>(imSpiel.anzahl++)] = static_cast<std::uint8_t>(sitz);
        text = AmZug(t) + " Im Spiel: " + Sitzliste(imSpiel) + ".";
        break;
    }
    }
    return text + " " + Punktestand(t);
}

std::string FehlerNach(Zug, const Zustand&, const common::ConversionError& fehler)
{
    // Only the error is used, so the prefix is the same whichever move failed.
    return "Spielernummer: " + fehler.message() + ".";
}

std::string AnsageNach(Zug zug, const Zustand& vorher, const Zustand& nachher)
{
    for (const Ansage& ansage : kAnsagen)
        if (ansage.zug == zug)
            return ansage.text(vorher, nachher);
    // A move without an entry in kAnsagen yields an empty text rather than an error.
    return {};
}

} // namespace kartentisch
