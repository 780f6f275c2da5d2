/*
 * Checks the sentence said after each click and the one Stand gives on demand. The rows are built
 * by running the real click rules on copies of one fixed deal, so they also depend on the rules
 * and the scoring. Gesagt joins the two announcement sources into one function, which said() hands
 * to the shared check.
 */
#include "kartenprobe/announcements.h"
#include "kartenprobe/scoring.h"

#include "announcetest.h"

#include <QTest>

using namespace kartenprobe;

// QTest data columns carry their values through QVariant, which needs both types declared as
// metatypes.
Q_DECLARE_METATYPE(kartenprobe::Zustand)
Q_DECLARE_METATYPE(kartenprobe::Zug)

namespace {

// Players 1 and 4 hold a pair of tens, 2 and 3 less.
Zustand Gegeben()
{
    Zustand z;
    const std::array<std::array<int, 5>, kSpieler + 1> haende{{{}, {10, 10, 3, 2, 1}, {4, 4, 3, 2, 1},
                                                               {9, 8, 7, 6, 5}, {10, 10, 5, 6, 7}}};
    // The loop starts at 1 because row 0 only fills the unused index; its five zeros would
    // otherwise be counted at rank 0. Order within a row is lost, since only counts per rank are
    // kept.
    for (int spieler = 1; spieler <= kSpieler; ++spieler)
        for (const int wert : haende[spieler])
            ++z.Hand[spieler][wert];
    return z;
}

// What is said after a click: the scoring's two say their own.
std::string Gesagt(Zug zug, const Zustand& vorher, const Zustand& nachher)
{
    if (zug == Zug::Sieger)
        return SiegerAnsage(vorher, nachher);
    if (zug == Zug::Bewerte)
        return BewerteAnsage(vorher, nachher);
    return AnsageNach(zug, vorher, nachher);
}

} // namespace

class AnsagenTest : public QObject {
    Q_OBJECT

private slots:
    void table();
    void said_data();
    void said();
    void state_data();
    void state();
};

void AnsagenTest::table()
{
    announcetest::CheckTable(kAnsagen, {"Spieler Nummer", "Neue Karten", "Verstecke"});
}

void AnsagenTest::said_data()
{
    QTest::addColumn<Zug>("zug");
    QTest::addColumn<Zustand>("vorher");
    QTest::addColumn<Zustand>("nachher");
    QTest::addColumn<QString>("text");
    const Zustand gegeben = Gegeben();

    // The ranks in ascending order, as the card fields show them.
    Zustand gezeigt = gegeben;
    Button1Click(gezeigt, 4);
    QTest::newRow("Spieler Nummer") << Zug::SpielerNummer << gegeben << gezeigt << "Spieler 4: 5, 6, 7, 10, 10.";
    Zustand niemand = gezeigt;
    // Number 9 selects nobody, so the card places still hold player 4's ranks, yet the written
    // count is 0 and the text reports no cards.
    Button1Click(niemand, 9);
    QTest::newRow("Spieler Nummer, no player") << Zug::SpielerNummer << gezeigt << niemand << "Nummer 9: keine Karten.";
    Zustand neu = gezeigt;
    // The sentence does not depend on the cards dealt, so the clock reading has no effect on the
    // expected text.
    Button3Click(neu, 45296789);
    QTest::newRow("Neue Karten") << Zug::NeueKarten << gezeigt << neu << "Neue Karten gegeben.";
    Zustand versteckt = gezeigt;
    Button4Click(versteckt);
    QTest::newRow("Verstecke") << Zug::Verstecke << gezeigt << versteckt << "Karten versteckt.";
    Zustand sieger = gegeben;
    // The hands score 210, 204, 109 and 210, so players 1 and 4 share the win.
    Button5Click(sieger);
    QTest::newRow("Sieger?") << Zug::Sieger << gegeben << sieger << "Sieger: Spieler 1 und Spieler 4.";
    // Before a deal every hand is empty and every player wins.
    Zustand leer;
    Button5Click(leer);
    QTest::newRow("Sieger?, no deal") << Zug::Sieger << Zustand{} << leer
                                      << "Sieger: Spieler 1, Spieler 2, Spieler 3 und Spieler 4.";
    // This starts from gezeigt rather than gegeben because Button6Click needs a viewed player; in
    // gegeben the number is still 0.
    Zustand bewertet = gezeigt;
    Button6Click(bewertet);
    QTest::newRow("Bewerte") << Zug::Bewerte << gezeigt << bewertet << "Spieler 4: Bewertung 210.";
    Zustand ohne = niemand;
    Button6Click(ohne);
    QTest::newRow("Bewerte, no player") << Zug::Bewerte << niemand << ohne << "";
}

void AnsagenTest::said()
{
    announcetest::CheckSaid(Gesagt);
}

// The viewed player and the cards shown, on demand.
void AnsagenTest::state_data()
{
    QTest::addColumn<Zustand>("zustand");
    QTest::addColumn<QString>("text");
    QTest::newRow("at start") << Zustand{} << "Kein Spieler angesehen.";
    Zustand gezeigt = Gegeben();
    Button1Click(gezeigt, 4);
    QTest::newRow("cards shown") << gezeigt << "Angesehen: Spieler 4. Karten 5, 6, 7, 10, 10.";
    Zustand versteckt = gezeigt;
    // Hiding clears the card places but not the viewed number, so player 4 is still named.
    Button4Click(versteckt);
    QTest::newRow("cards hidden") << versteckt << "Angesehen: Spieler 4. Keine Karten gezeigt.";
    Zustand niemand = gezeigt;
    // The ranks of player 4 remain in the card places here; the expected text shows that Stand
    // checks the player before the cards.
    Button1Click(niemand, 0);
    QTest::newRow("no player") << niemand << "Kein Spieler angesehen.";
}

void AnsagenTest::state()
{
    QFETCH(Zustand, zustand);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(Stand(zustand)), text);
}

// No application object is created, which suffices because the tested texts are plain C++ without
// widgets.
QTEST_APPLESS_MAIN(AnsagenTest)
#include "tst_announcements.moc"
