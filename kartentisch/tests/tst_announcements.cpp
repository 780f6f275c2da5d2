/*
 * Checks the German sentences that the card table gives for a click, for the first seat to look,
 * and for the table as it stands. ImSpiel deals one fixed hand without chance, and most rows start
 * from a copy of it with a few fields changed. A row of said_data holds a move with the table
 * before and after it. The later table is either written by hand or made by running the real click
 * function through Nach or NachOk, so those rows also depend on the rules of play. Every expected
 * text is written out in full, so a change of wording has to be made here too.
 */
#include "kartentisch/announcements.h"

#include "announcetest.h"

#include <QTest>

#include <limits>

using namespace kartentisch;

// Test columns hold their values through Qt's meta-type system, so both types are declared to it
// before addColumn uses them.
Q_DECLARE_METATYPE(kartentisch::Zustand)
Q_DECLARE_METATYPE(kartentisch::Zug)

namespace {

// Gives a seat one card of each listed rank, the lowest free card of it.
void Gib(Zustand& t, int sitz, const QList<int>& werte)
{
    for (const int wert : werte) {
        // Cards are numbered from 1, rank by rank. With four cards to a rank, rank 3 would be
        // cards 9 to 12.
        for (int karte = kKartenProWert * (wert - 1) + 1; karte <= kKartenProWert * wert; ++karte) {
            // Owner 0 means the card is still free. If no card of the rank is free, the loop ends
            // without dealing one and the seat silently holds fewer cards.
            if (t.Kartenbesitzer[karte] == 0) {
                t.Kartenbesitzer[karte] = sitz;
                // One card for each entry: a rank listed twice, like the fives of seat 1, takes
                // the next free card on its second turn.
                break;
            }
        }
    }
}

// Four seats dealt by hand, 999 points each after the ante, the bet 1, seat
// 1 to act.
Zustand ImSpiel()
{
    Zustand t;
    // The order of these calls decides who holds which card of a rank: seat 1 takes the lowest
    // ten, seat 3 the next three.
    Gib(t, 1, {3, 5, 5, 7, 10});
    Gib(t, 2, {1, 2, 4, 6, 8});
    Gib(t, 3, {10, 10, 10, 2, 9});
    Gib(t, 4, {9, 9, 1, 2, 3});
    for (int sitz = 1; sitz <= kSpieler; ++sitz) {
        t.Kapital[sitz] = 999;
        // The four antes of 1 are the pot of 4 that the "alle fertig" row expects.
        t.Einsatz[sitz] = 1;
        t.ImSpiel[sitz] = true;
    }
    t.Betrag = 1;
    t.Schritt = 1;
    t.Zugzaehler = 1;
    t.AktuellerSpieler = 1;
    t.Startspieler = 2;
    t.SpielerNummer = 1;
    // Phase keeps its default here. Rows whose text depends on the phase set it themselves.
    return t;
}

// The table after a click.
Zustand Nach(Zustand t, void (*klick)(Zustand&))
{
    // The table is taken by value, so the click changes a copy and the caller can still use its
    // own table as the one before the click.
    klick(t);
    return t;
}

// The table after "OK" with no box ticked.
Zustand NachOk(Zustand t)
{
    // Button4Click also takes the ticks of the boxes, so it does not fit the function pointer of
    // Nach and has its own helper.
    Button4Click(t, Haken{});
    return t;
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name with _data first to
// fill its rows.
class AnsagenTest : public QObject {
    Q_OBJECT

private slots:
    void table();
    void said_data();
    void said();
    void firstToLook_data();
    void firstToLook();
    void state_data();
    void state();
};

// Every click that changes the window has one row, named by its caption.
void AnsagenTest::table()
{
    announcetest::CheckTable(kAnsagen, {"Clear Kapital", "Neue Karten", "Spieler Nummer", "OK", "Alle Tauschen",
                                        "alle fertig", "Setzen", "Sehen", "Passen"});
}

void AnsagenTest::said_data()
{
    QTest::addColumn<Zug>("zug");
    QTest::addColumn<Zustand>("vorher");
    QTest::addColumn<Zustand>("nachher");
    // Qt Test turns the plain literals streamed into this column into QString and reads them as
    // UTF-8, which the umlauts need.
    QTest::addColumn<QString>("text");
    const Zustand spiel = ImSpiel();

    Zustand frisch;
    Zustand kapital = frisch;
    KapitalZuruecksetzen(kapital);
    QTest::newRow("Clear Kapital") << Zug::ClearKapital << frisch << kapital << "Jeder Spieler hat 1000 Punkte.";
    // A finished hand's pot is paid once more when the points are reset.
    Zustand nochmal = kapital;
    // One seat with other points is enough to change the text from "Jeder Spieler hat" to a list
    // of all four seats.
    nochmal.Kapital[2] = 1013;
    QTest::newRow("Clear Kapital, paid again") << Zug::ClearKapital << frisch << nochmal
                                               << "Punkte: Spieler 1 1000, Spieler 2 1013, Spieler 3 1000 und Spieler 4 1000.";
    QTest::newRow("Neue Karten") << Zug::NeueKarten << kapital << spiel << "Neue Karten gegeben, verdeckt.";

    // The ranks as the card fields show them, in the order of the cards.
    QTest::newRow("Spieler Nummer") << Zug::SpielerNummer << spiel << spiel << "Spieler 1: 3, 5, 5, 7, 10.";
    Zustand markiert = spiel;
    markiert.SpielerNummer = 3;
    // Marks go by the place of the card as shown, not by its rank. Seat 3 shows 2, 9, 10, 10, 10,
    // so 1 and 4 mark the 2 and the second ten.
    markiert.Tauschen[3][1] = markiert.Tauschen[3][4] = true;
    QTest::newRow("Spieler Nummer, marked") << Zug::SpielerNummer << spiel << markiert
                                            << "Spieler 3: 2, 9, 10, 10, 10. Tauschen 1 und 4.";
    Zustand niemand = spiel;
    niemand.SpielerNummer = 7;
    QTest::newRow("Spieler Nummer, no seat") << Zug::SpielerNummer << spiel << niemand << "Nummer 7: keine Karten.";

    Zustand weiter = markiert;
    // The text takes the seat that exchanges from the table before the click (3) and the next seat
    // from the table after it (4).
    weiter.SpielerNummer = 4;
    QTest::newRow("OK, marks") << Zug::Ok << markiert << weiter
                               << "Spieler 3 tauscht Karte 1 und 4. Verdeckt. Als Nächstes Spieler 4.";
    Zustand vierter = spiel;
    vierter.SpielerNummer = 4;
    QTest::newRow("OK, the last seat") << Zug::Ok << vierter << spiel
                                       << "Spieler 4 tauscht keine Karte. Verdeckt. Als Nächstes Spieler 1.";
    QTest::newRow("OK, no seat") << Zug::Ok << niemand << spiel << "Verdeckt. Als Nächstes Spieler 1.";
    // The next step is the one the focus goes to.
    Zustand ansehen = spiel;
    ansehen.Phase = Phase::Ansehen;
    // Index 0 is unused, as seats count from 1. Only seat 4 has yet to look, so its "OK" completes
    // the round.
    ansehen.Angesehen = {false, true, true, true, false};
    ansehen.SpielerNummer = 4;
    QTest::newRow("OK, every seat has looked") << Zug::Ok << ansehen << NachOk(ansehen)
                                               << "Spieler 4 tauscht keine Karte. Verdeckt. Alle haben angesehen. "
                                                  "Als Nächstes Alle Tauschen.";
    Zustand zweimal = ansehen;
    // Seat 4 has looked already, and "OK" moves the number on to seat 1, which has looked too. The
    // text therefore lists the seats still missing instead of naming a next one.
    zweimal.Angesehen = {false, true, false, false, true};
    QTest::newRow("OK, a seat looks twice") << Zug::Ok << zweimal << NachOk(zweimal)
                                            << "Spieler 4 tauscht keine Karte. Verdeckt. "
                                               "Noch ansehen: Spieler 2 und Spieler 3.";
    Zustand nachgesehen = ansehen;
    nachgesehen.Phase = Phase::Getauscht;
    // Seat 1 got two new cards and seat 4 one. Seats 2 and 3 got none, so nobody waits for them to
    // look again.
    nachgesehen.NeueKarten = {0, 2, 0, 0, 1};
    nachgesehen.Nachgesehen = {false, true, false, false, false};
    QTest::newRow("OK, the last to look again") << Zug::Ok << nachgesehen << NachOk(nachgesehen)
                                                << "Spieler 4 tauscht keine Karte. Verdeckt. Tausch beendet. Als Nächstes alle fertig.";
    // Now seat 1 still has new cards to see, and the number goes from 4 round to 1, so the text
    // names it directly.
    nachgesehen.Nachgesehen[1] = false;
    QTest::newRow("OK, one more to look again") << Zug::Ok << nachgesehen << NachOk(nachgesehen)
                                                << "Spieler 4 tauscht keine Karte. Verdeckt. Als Nächstes Spieler 1.";

    Zustand getauscht = markiert;
    // With the two marks of seat 3 this gives one "Karte" and two "Karten", which covers singular
    // and plural; seats without marks are left out.
    getauscht.Tauschen[1][5] = true;
    QTest::newRow("Alle Tauschen") << Zug::AlleTauschen << getauscht << Nach(getauscht, Button10Click)
                                   << "Getauscht: Spieler 1 1 Karte und Spieler 3 2 Karten. "
                                      "Die neuen Karten anzusehen ist freiwillig.";
    QTest::newRow("Alle Tauschen, none") << Zug::AlleTauschen << spiel << spiel << "Keine Karte getauscht. Als Nächstes alle fertig.";

    QTest::newRow("alle fertig") << Zug::AlleFertig << kapital << spiel
                                 << "Jeder setzt 1. Spieler 1 ist dran, Betrag 1, Pott 4.";

    // From here each table is the result of a click on the one before, so changing a step moves
    // every later row. Seat 1 adds 1 to the pot of 4, which makes 5.
    const Zustand gesetzt = Nach(spiel, Button7Click);
    QTest::newRow("Setzen") << Zug::Setzen << spiel << gesetzt << "Spieler 1 setzt 1. Spieler 2 ist dran, Betrag 1, Pott 5.";
    const Zustand gepasst = Nach(gesetzt, Button9Click);
    QTest::newRow("Passen") << Zug::Passen << gesetzt << gepasst
                            << "Spieler 2 passt und steigt aus. Spieler 3 ist dran, Betrag 1, Pott 5.";
    // Once round the table the bet grows.
    const Zustand dritter = Nach(gepasst, Button7Click);
    // The bets of seats 3 and 4 bring the pot from 5 to 7. Seeing then costs twice the bet of 3,
    // so 6 more make the 13 that are paid out.
    const Zustand runde = Nach(dritter, Button7Click);
    QTest::newRow("Setzen, round the table") << Zug::Setzen << dritter << runde
                                             << "Spieler 4 setzt 1. Spieler 1 ist dran, Betrag 3, Pott 7.";
    // Seat 3's three tens take the pot.
    QTest::newRow("Sehen") << Zug::Sehen << runde << Nach(runde, Button8Click)
                           << "Spieler 1 sieht für 6. Sieger Spieler 3, bekommt 13 Punkte. "
                              "Neuer HighScore 13 auf Platz 1.";
    // The last seat in the hand takes it unseen; the list holds a larger pot.
    Zustand zweiLeft = gepasst;
    zweiLeft.ImSpiel[4] = false;
    // The pot of 5 equals the third entry and still goes to place 4: an equal score ranks behind
    // the one already there.
    zweiLeft.HighScore = {0, 40, 20, 5, 0, 0};
    const Zustand allein = Nach(zweiLeft, Button9Click);
    QTest::newRow("Passen, one seat left") << Zug::Passen << zweiLeft << allein
                                           << "Spieler 3 passt und steigt aus. Sieger Spieler 1, bekommt 5 Punkte. "
                                              "Neuer HighScore 5 auf Platz 4.";
    // Equal hands share; what does not split evenly is lost.
    Zustand gleich;
    Gib(gleich, 1, {4, 4, 1, 2, 3});
    Gib(gleich, 2, {4, 4, 1, 2, 3});
    // Five ranks in a row do not beat a pair here: seat 3 loses to the two pairs of fours.
    Gib(gleich, 3, {5, 6, 7, 8, 9});
    gleich.ImSpiel = {false, true, true, true, false};
    gleich.Kapital = {0, 990, 990, 990, 995};
    // The stakes add up to 13, with the 1 of seat 4 although it is out. Seeing costs twice the bet
    // of 2, so the pot is 17: 8 for each winner and 1 left over. The high score counts the whole
    // 17, not a share.
    gleich.Einsatz = {0, 4, 4, 4, 1};
    gleich.Betrag = 2;
    gleich.AktuellerSpieler = 3;
    gleich.HighScore = {0, 50, 0, 0, 0, 0};
    QTest::newRow("Sehen, shared") << Zug::Sehen << gleich << Nach(gleich, Button8Click)
                                   << "Spieler 3 sieht für 4. Sieger Spieler 1 und Spieler 2, je 8 Punkte. 1 Punkt verfallen. "
                                      "Neuer HighScore 17 auf Platz 2.";
    // Points that wrap past the largest value still say what was won.
    Zustand reich = runde;
    // Only 5 points fit below the limit, so a win of 13 goes 8 past it and the new total is
    // negative. The text must still say 13.
    reich.Kapital[3] = std::numeric_limits<std::int32_t>::max() - 5;
    QTest::newRow("Sehen, points wrap") << Zug::Sehen << reich << Nach(reich, Button8Click)
                                        << "Spieler 1 sieht für 6. Sieger Spieler 3, bekommt 13 Punkte. "
                                           "Neuer HighScore 13 auf Platz 1.";
}

void AnsagenTest::said()
{
    announcetest::CheckSaid(AnsageNach);
}

// After a deal, the seat the seat-number field names looks first.
void AnsagenTest::firstToLook_data()
{
    // The rows take both ends of the valid range, 1 and 4, and the numbers just outside it, 0 and
    // 5.
    QTest::addColumn<int>("genannt");
    QTest::addColumn<QString>("text");
    QTest::newRow("seat 1") << 1 << "Als Nächstes Spieler 1.";
    QTest::newRow("seat 4") << 4 << "Als Nächstes Spieler 4.";
    QTest::newRow("no seat") << 0 << "Die Spielernummer nennt keinen Spieler.";
    QTest::newRow("five") << 5 << "Die Spielernummer nennt keinen Spieler.";
}

void AnsagenTest::firstToLook()
{
    QFETCH(int, genannt);
    QFETCH(QString, text);
    // fromStdString reads the bytes as UTF-8, so the umlauts compare equal to those in the column.
    QCOMPARE(QString::fromStdString(ZuerstSieht(genannt)), text);
}

// The table as it stands, in each phase.
void AnsagenTest::state_data()
{
    QTest::addColumn<Zustand>("tisch");
    QTest::addColumn<QString>("text");
    QTest::newRow("before Clear Kapital") << Zustand{} << "Noch kein Spiel. Als Nächstes Clear Kapital.";
    Zustand bereit;
    KapitalZuruecksetzen(bereit);
    bereit.Phase = Phase::Bereit;
    QTest::newRow("between hands") << bereit
                                   << "Zwischen zwei Runden. Als Nächstes Neue Karten. Jeder Spieler hat 1000 Punkte.";
    Zustand ansehen = ImSpiel();
    ansehen.Phase = Phase::Ansehen;
    // Seats 2 and 4 have not looked, and exactly these two must be listed.
    ansehen.Angesehen = {false, true, false, true, false};
    QTest::newRow("looking") << ansehen
                             << "Karten ansehen. Noch ansehen: Spieler 2 und Spieler 4. Jeder Spieler hat 999 Punkte.";
    ansehen.Angesehen = {false, true, true, true, true};
    QTest::newRow("all have looked") << ansehen
                                     << "Alle haben angesehen. Als Nächstes Alle Tauschen. Jeder Spieler hat 999 Punkte.";
    Zustand getauscht = ansehen;
    getauscht.Phase = Phase::Getauscht;
    getauscht.NeueKarten = {0, 0, 2, 0, 1};
    // Of the two seats with new cards, seat 2 has looked again, so only seat 4 is left. Its mark
    // further down ends the exchange.
    getauscht.Nachgesehen = {false, false, true, false, false};
    QTest::newRow("exchanged") << getauscht
                               << "Getauscht. Neue Karten ansehen können: Spieler 4. Dann alle fertig. "
                                  "Jeder Spieler hat 999 Punkte.";
    getauscht.Nachgesehen[4] = true;
    QTest::newRow("exchange done") << getauscht
                                   << "Tausch beendet. Als Nächstes alle fertig. Jeder Spieler hat 999 Punkte.";
    // Seat 1 bets and seat 2 passes. Seat 2 then drops out of the "Im Spiel" list but keeps its
    // place among the points.
    Zustand setzen = Nach(Nach(ImSpiel(), Button7Click), Button9Click);
    setzen.Phase = Phase::Setzen;
    QTest::newRow("betting") << setzen
                             << "Spieler 3 ist dran, Betrag 1, Pott 5. Im Spiel: Spieler 1, Spieler 3 und Spieler 4. "
                                "Punkte: Spieler 1 998, Spieler 2 999, Spieler 3 999 und Spieler 4 999.";
}

void AnsagenTest::state()
{
    QFETCH(Zustand, tisch);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(Stand(tisch)), text);
}

// The tests compare texts and open no window, so they run without an application object. The moc
// include has to follow because the class with Q_OBJECT is defined in a source file.
QTEST_APPLESS_MAIN(AnsagenTest)
#include "tst_announcements.moc"
