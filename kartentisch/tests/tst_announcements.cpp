#include "kartentisch/announcements.h"

#include "announcetest.h"

#include <QTest>

#include <limits>

using namespace kartentisch;

Q_DECLARE_METATYPE(kartentisch::Tisch)
Q_DECLARE_METATYPE(kartentisch::Zug)

namespace {

// Gives a seat one card of each listed rank, the lowest free card of it.
void Gib(Tisch& t, int sitz, const QList<int>& werte)
{
    for (const int wert : werte) {
        for (int karte = kKartenProWert * (wert - 1) + 1; karte <= kKartenProWert * wert; ++karte) {
            if (t.Kartenbesitzer[karte] == 0) {
                t.Kartenbesitzer[karte] = sitz;
                break;
            }
        }
    }
}

// Four seats dealt by hand, 999 points each after the ante, the bet 1, seat
// 1 to act.
Tisch ImSpiel()
{
    Tisch t;
    Gib(t, 1, {3, 5, 5, 7, 10});
    Gib(t, 2, {1, 2, 4, 6, 8});
    Gib(t, 3, {10, 10, 10, 2, 9});
    Gib(t, 4, {9, 9, 1, 2, 3});
    for (int sitz = 1; sitz <= kSpieler; ++sitz) {
        t.Kapital[sitz] = 999;
        t.Einsatz[sitz] = 1;
        t.ImSpiel[sitz] = true;
    }
    t.Betrag = 1;
    t.Schritt = 1;
    t.Zugzaehler = 1;
    t.AktuellerSpieler = 1;
    t.Startspieler = 2;
    t.SpielerNummer = 1;
    return t;
}

// The hand after the click and the payout the window makes then.
Tisch Bezahlt(Tisch t, void (*zug)(Tisch&))
{
    zug(t);
    if (t.RundeVorbei) {
        PottAuszahlen(t);
        HighScoreEintragen(t);
    }
    return t;
}

} // namespace

class AnsagenTest : public QObject {
    Q_OBJECT

private slots:
    void table();
    void said_data();
    void said();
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
    QTest::addColumn<Tisch>("vorher");
    QTest::addColumn<Tisch>("nachher");
    QTest::addColumn<QString>("text");
    const Tisch spiel = ImSpiel();

    Tisch frisch;
    Tisch kapital = frisch;
    KapitalZuruecksetzen(kapital);
    QTest::newRow("Clear Kapital") << Zug::ClearKapital << frisch << kapital << "Jeder Spieler hat 1000 Punkte.";
    // A finished hand's pot is paid once more when the points are reset.
    Tisch nochmal = kapital;
    nochmal.Kapital[2] = 1013;
    QTest::newRow("Clear Kapital, paid again") << Zug::ClearKapital << frisch << nochmal
                                               << "Punkte: Spieler 1 1000, Spieler 2 1013, Spieler 3 1000 und Spieler 4 1000.";
    QTest::newRow("Neue Karten") << Zug::NeueKarten << kapital << spiel << "Neue Karten gegeben, verdeckt.";

    // The ranks as the card fields show them, in the order of the cards.
    QTest::newRow("Spieler Nummer") << Zug::SpielerNummer << spiel << spiel << "Spieler 1: 3, 5, 5, 7, 10.";
    Tisch markiert = spiel;
    markiert.SpielerNummer = 3;
    markiert.Tauschen[3][1] = markiert.Tauschen[3][4] = true;
    QTest::newRow("Spieler Nummer, marked") << Zug::SpielerNummer << spiel << markiert
                                            << "Spieler 3: 2, 9, 10, 10, 10. Tauschen 1 und 4.";
    Tisch niemand = spiel;
    niemand.SpielerNummer = 7;
    QTest::newRow("Spieler Nummer, no seat") << Zug::SpielerNummer << spiel << niemand << "Nummer 7: keine Karten.";

    Tisch weiter = markiert;
    weiter.SpielerNummer = 4;
    QTest::newRow("OK, marks") << Zug::Ok << markiert << weiter
                               << "Spieler 3 tauscht Karte 1 und 4. Verdeckt. Als Nächstes Spieler 4.";
    Tisch vierter = spiel;
    vierter.SpielerNummer = 4;
    QTest::newRow("OK, the last seat") << Zug::Ok << vierter << spiel
                                       << "Spieler 4 tauscht keine Karte. Verdeckt. Als Nächstes Spieler 1.";
    QTest::newRow("OK, no seat") << Zug::Ok << niemand << spiel << "Verdeckt. Als Nächstes Spieler 1.";

    Tisch getauscht = markiert;
    getauscht.Tauschen[1][5] = true;
    QTest::newRow("Alle Tauschen") << Zug::AlleTauschen << getauscht << spiel
                                   << "Getauscht: Spieler 1 1 Karte und Spieler 3 2 Karten.";
    QTest::newRow("Alle Tauschen, none") << Zug::AlleTauschen << spiel << spiel << "Keine Karte getauscht.";

    QTest::newRow("alle fertig") << Zug::AlleFertig << kapital << spiel
                                 << "Jeder setzt 1. Spieler 1 ist dran, Betrag 1, Pott 4.";

    const Tisch gesetzt = Bezahlt(spiel, Setzen);
    QTest::newRow("Setzen") << Zug::Setzen << spiel << gesetzt << "Spieler 1 setzt 1. Spieler 2 ist dran, Betrag 1, Pott 5.";
    const Tisch gepasst = Bezahlt(gesetzt, Passen);
    QTest::newRow("Passen") << Zug::Passen << gesetzt << gepasst
                            << "Spieler 2 passt und steigt aus. Spieler 3 ist dran, Betrag 1, Pott 5.";
    // Once round the table the bet grows.
    const Tisch dritter = Bezahlt(gepasst, Setzen);
    const Tisch runde = Bezahlt(dritter, Setzen);
    QTest::newRow("Setzen, round the table") << Zug::Setzen << dritter << runde
                                             << "Spieler 4 setzt 1. Spieler 1 ist dran, Betrag 3, Pott 7.";
    // Seat 3's three tens take the pot.
    QTest::newRow("Sehen") << Zug::Sehen << runde << Bezahlt(runde, Sehen)
                           << "Spieler 1 sieht für 6. Sieger Spieler 3, bekommt 13 Punkte. "
                              "Neuer HighScore 13 auf Platz 1.";
    // The last seat in the hand takes it unseen; the list holds a larger pot.
    Tisch zweiLeft = gepasst;
    zweiLeft.ImSpiel[4] = false;
    zweiLeft.HighScore = {0, 40, 20, 5, 0, 0};
    const Tisch allein = Bezahlt(zweiLeft, Passen);
    QTest::newRow("Passen, one seat left") << Zug::Passen << zweiLeft << allein
                                           << "Spieler 3 passt und steigt aus. Sieger Spieler 1, bekommt 5 Punkte. "
                                              "Neuer HighScore 5 auf Platz 4.";
    // Equal hands share; what does not split evenly is lost.
    Tisch gleich;
    Gib(gleich, 1, {4, 4, 1, 2, 3});
    Gib(gleich, 2, {4, 4, 1, 2, 3});
    Gib(gleich, 3, {5, 6, 7, 8, 9});
    gleich.ImSpiel = {false, true, true, true, false};
    gleich.Kapital = {0, 990, 990, 990, 995};
    gleich.Einsatz = {0, 4, 4, 4, 1};
    gleich.Betrag = 2;
    gleich.AktuellerSpieler = 3;
    gleich.HighScore = {0, 50, 0, 0, 0, 0};
    QTest::newRow("Sehen, shared") << Zug::Sehen << gleich << Bezahlt(gleich, Sehen)
                                   << "Spieler 3 sieht für 4. Sieger Spieler 1 und Spieler 2, je 8 Punkte. 1 Punkt verfallen. "
                                      "Neuer HighScore 17 auf Platz 2.";
    // Points that wrap past the largest value still say what was won.
    Tisch reich = runde;
    reich.Kapital[3] = std::numeric_limits<std::int32_t>::max() - 5;
    QTest::newRow("Sehen, points wrap") << Zug::Sehen << reich << Bezahlt(reich, Sehen)
                                        << "Spieler 1 sieht für 6. Sieger Spieler 3, bekommt 13 Punkte. "
                                           "Neuer HighScore 13 auf Platz 1.";
}

void AnsagenTest::said()
{
    announcetest::CheckSaid(AnsageNach);
}

QTEST_APPLESS_MAIN(AnsagenTest)
#include "tst_announcements.moc"
