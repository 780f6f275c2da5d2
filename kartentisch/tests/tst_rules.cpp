/*
 * Checks the rules of the card table on plain Zustand values, without a window. Each test starts
 * from a fresh table, changes it through the free functions for dealing, exchanging, betting and
 * paying out, and compares the result with fixed numbers or with sums that must hold. A card's
 * owner code ties the steps together: 0 is the stock, -1 out of play and 1 to 4 a seat. Functions
 * ending in _data fill the rows for the test of the same name. The later tests chain the steps in
 * the order of a real hand: deal, exchange, ante, bets, payout, high scores.
 */
#include "kartentisch/rules.h"

#include "common/runtime.h"

#include <QTest>

#include <limits>
#include <random>

using namespace kartentisch;

namespace {

using Besitzer = QList<int>; // owner codes of cards 1..40

// Index 0 of Kartenbesitzer stands for no card and is dropped, so card n is at position n - 1 of
// the list.
Besitzer BesitzerVon(const Zustand& t)
{
    return Besitzer(t.Kartenbesitzer.begin() + 1, t.Kartenbesitzer.end());
}

int AnzahlMit(const Zustand& t, int besitzer)
{
    return static_cast<int>(BesitzerVon(t).count(besitzer));
}

// The state right after a deal: 4 * 5 cards with the seats, 20 in the stock, none out of play,
// which accounts for all 40.
void PruefeGeteilt(const Zustand& t)
{
    for (int sitz = 1; sitz <= kSpieler; ++sitz)
        QCOMPARE(AnzahlMit(t, sitz), 5);
    QCOMPARE(AnzahlMit(t, 0), 20);
    QCOMPARE(AnzahlMit(t, -1), 0);
}

// Gives a seat one card of each listed rank, the lowest free card of it.
void Gib(Zustand& t, int sitz, const QList<int>& werte)
{
    for (const int wert : werte) {
        // Rank w has the four cards 4w - 3 to 4w; rank 7, for example, has 25 to 28.
        int karte = 4 * wert - 3;
        while (t.Kartenbesitzer[karte] != 0)
            ++karte;
        // With all four sevens taken, the search would stop at card 29, an eight, and this check
        // would fail.
        QVERIFY(KartenWert(static_cast<std::uint8_t>(karte)) == wert);
        t.Kartenbesitzer[karte] = sitz;
    }
}

} // namespace

class TischTest : public QObject {
    Q_OBJECT

private slots:
    void kartenWert_data();
    void kartenWert();
    void dealGolden_data();
    void dealGolden();
    void dealLeavesFiveEachWhateverBefore_data();
    void dealLeavesFiveEachWhateverBefore();
    void exchangeWithoutMarksDrawsNothing();
    void exchangeOfAllTwentyEmptiesTheStock();
    void exchangeKeepsTheOrderOfPositions();
    void bewertung_data();
    void bewertung();
    void payout_data();
    void payout();
    void betting_data();
    void betting();
    void ausgestiegen_data();
    void ausgestiegen();
    void clearKapitalAndAnte();
    void openerRotates();
    void highScores();
    void pointsWrapWithoutUndefinedBehaviour();
    void ledgerHoldsOverManyHands();
    void wholeHandByTheClicks();
};

// The rows lie on the edges of the groups of four: cards 1 to 4 share rank 1, card 5 begins rank
// 2, card 36 ends rank 9 and 37 to 40 are the tens.
void TischTest::kartenWert_data()
{
    QTest::addColumn<int>("karte");
    QTest::addColumn<int>("wert");
    for (int karte : {1, 2, 3, 4})
        QTest::addRow("card %d", karte) << karte << 1;
    QTest::newRow("card 5") << 5 << 2;
    QTest::newRow("card 36") << 36 << 9;
    for (int karte : {37, 38, 39, 40})
        QTest::addRow("card %d", karte) << karte << 10;
}

void TischTest::kartenWert()
{
    QFETCH(int, karte);
    QFETCH(int, wert);
    QCOMPARE(int(KartenWert(static_cast<std::uint8_t>(karte))), wert);
}

// Pinned owner lists, card 1 first. They fix both the random sequence and the order in which cards
// are drawn, so a change to either shows up here.
void TischTest::dealGolden_data()
{
    QTest::addColumn<quint32>("uhr");
    QTest::addColumn<Besitzer>("gegeben");
    QTest::addColumn<Besitzer>("getauscht"); // after all twenty marks
    QTest::newRow("00:00:00.000")
        << 0u
        << Besitzer{1, 1, 3, 3, 0, 0, 2, 0, 1, 0, 1, 3, 2, 4, 2, 0, 0, 2, 3, 0,
                    0, 0, 0, 0, 0, 0, 2, 4, 4, 0, 4, 0, 0, 3, 1, 0, 4, 0, 0, 0}
        << Besitzer{-1, -1, -1, -1, 4,  1,  -1, 3, -1, 1, -1, -1, -1, -1, -1, 4, 4,  -1, -1, 1,
                    2,  3,  2,  2,  3,  2,  -1, -1, -1, 3, -1, 3,  4,  -1, -1, 1, -1, 4,  2,  1};
    // 12 h, 34 min and 56.789 s make 45296789 ms. Seat 1 gets cards 1, 11, 15, 20 and 28. The
    // whole-hand test below and several window tests build on this same deal.
    QTest::newRow("12:34:56.789")
        << 45296789u
        << Besitzer{1, 0, 0, 2, 2, 0, 3, 4, 4, 0, 1, 0, 0, 0, 1, 0, 0, 0, 2, 1,
                    2, 0, 4, 0, 4, 3, 0, 1, 0, 0, 0, 0, 2, 0, 0, 4, 0, 3, 3, 3}
        << Besitzer{-1, 2,  1,  -1, -1, 1, -1, -1, -1, 2, -1, 3, 3,  4, -1, 1, 2,  1,  -1, -1,
                    -1, 3,  -1, 4,  -1, -1, 4, -1, 3,  4, 1,  2, -1, 4, 3,  -1, 2, -1, -1, -1};
}

void TischTest::dealGolden()
{
    QFETCH(quint32, uhr);
    QFETCH(Besitzer, gegeben);
    QFETCH(Besitzer, getauscht);
    Zustand t;
    KartenGeben(t, uhr);
    QCOMPARE(BesitzerVon(t), gegeben);

    Zustand zweiter; // the same clock reading deals the same hands
    KartenGeben(zweiter, uhr);
    QCOMPARE(BesitzerVon(zweiter), gegeben);

    // Four seats with five marks each ask for 20 new cards, exactly what the stock holds after a
    // deal. fill also sets the unused mark at index 0.
    for (int sitz = 1; sitz <= kSpieler; ++sitz)
        t.Tauschen[sitz].fill(true);
    // The stock is noted before the exchange, because afterwards no card has code 0 and the former
    // stock could not be told from the owners.
    const Besitzer stapel = [&] {
        Besitzer karten;
        for (int karte = 1; karte <= kKarten; ++karte)
            if (t.Kartenbesitzer[karte] == 0)
                karten << karte;
        return karten;
    }();
    AlleTauschen(t);
    QCOMPARE(BesitzerVon(t), getauscht);
    QCOMPARE(AnzahlMit(t, 0), 0);
    for (int sitz = 1; sitz <= kSpieler; ++sitz)
        QCOMPARE(AnzahlMit(t, sitz), 5);
    // Checked in both directions: a card is out of play exactly when it was not in the stock, so
    // no discarded card is dealt again and no stock card is left over.
    for (int karte = 1; karte <= kKarten; ++karte) // dealt cards out, former stock shared
        QCOMPARE(t.Kartenbesitzer[karte] == -1, !stapel.contains(karte));
    // The exchange clears the marks it has used, including the entries at index 0.
    for (const auto& marken : t.Tauschen)
        for (const bool marke : marken)
            QVERIFY(!marke);
}

void TischTest::dealLeavesFiveEachWhateverBefore_data()
{
    QTest::addColumn<int>("vorher");
    QTest::newRow("program start") << 0;
    QTest::newRow("all out of play") << -1;
    QTest::newRow("all with seat 3") << 3;
}

// The first deal meets the owner code from the row; the later ones meet the cards of the deal
// before. Each must gather all 40 cards again and end with the same split.
void TischTest::dealLeavesFiveEachWhateverBefore()
{
    QFETCH(int, vorher);
    Zustand t;
    t.Kartenbesitzer.fill(vorher);
    // These two values are set only to prove that they come through four deals unchanged.
    t.Kapital[2] = 77;
    t.Tauschen[1][2] = true;
    for (std::uint32_t uhr : {0u, 1u, 86399999u, 43200000u}) {
        KartenGeben(t, uhr);
        PruefeGeteilt(t);
    }
    QCOMPARE(t.Kapital[2], 77); // the deal touches nothing else
    QVERIFY(t.Tauschen[1][2]);
}

void TischTest::exchangeWithoutMarksDrawsNothing()
{
    Zustand t;
    KartenGeben(t, 12345);
    const Besitzer vorher = BesitzerVon(t);
    // The generator's state is compared too: an exchange with nothing marked must not use up a
    // random number, or the draws after it would shift.
    const std::uint32_t zustand = t.Zufall.state;
    AlleTauschen(t);
    QCOMPARE(BesitzerVon(t), vorher);
    QCOMPARE(t.Zufall.state, zustand);
}

void TischTest::exchangeKeepsTheOrderOfPositions()
{
    // Seat 2 marks its second and fifth card: exactly those leave.
    Zustand t;
    KartenGeben(t, 999);
    // Marks count positions in the hand as KartenVon lists it, starting at 1. The hand is kept
    // from before the exchange, since new cards change the positions.
    const Karten alt = KartenVon(t, 2);
    t.Tauschen[2][2] = true;
    t.Tauschen[2][5] = true;
    // With this mark of seat 4 three cards are discarded in all, so the stock falls from 20 to 17
    // while each seat is back at five.
    t.Tauschen[4][1] = true;
    AlleTauschen(t);
    QCOMPARE(t.Kartenbesitzer[alt.karte[1]], 2);
    QCOMPARE(t.Kartenbesitzer[alt.karte[2]], -1);
    QCOMPARE(t.Kartenbesitzer[alt.karte[3]], 2);
    QCOMPARE(t.Kartenbesitzer[alt.karte[4]], 2);
    QCOMPARE(t.Kartenbesitzer[alt.karte[5]], -1);
    QCOMPARE(AnzahlMit(t, -1), 3);
    QCOMPARE(AnzahlMit(t, 0), 17);
    for (int sitz = 1; sitz <= kSpieler; ++sitz)
        QCOMPARE(AnzahlMit(t, sitz), 5);
}

void TischTest::exchangeOfAllTwentyEmptiesTheStock()
{
    // Over many deals: the stock always suffices and no discarded card returns.
    for (std::uint32_t uhr = 0; uhr < 86400000u; uhr += 1234567u) {
        Zustand t;
        KartenGeben(t, uhr);
        const Zustand gegeben = t;
        for (int sitz = 1; sitz <= kSpieler; ++sitz)
            t.Tauschen[sitz].fill(true);
        AlleTauschen(t);
        for (int karte = 1; karte <= kKarten; ++karte) {
            if (gegeben.Kartenbesitzer[karte] != 0)
                QCOMPARE(t.Kartenbesitzer[karte], -1);
            else
                QVERIFY(t.Kartenbesitzer[karte] >= 1);
        }
    }
}

// The points are 100 times the largest number of cards of one rank, plus that rank; when ranks tie
// on the number, the highest counts. {3, 3, 7, 7, 9} gives 2 * 100 + 7 = 207, the same as a lone
// pair of sevens, and a full house is worth no more than its three alike.
void TischTest::bewertung_data()
{
    QTest::addColumn<QList<int>>("werte");
    QTest::addColumn<int>("punkte");
    QTest::newRow("five different") << QList<int>{1, 2, 3, 4, 10} << 110;
    QTest::newRow("a pair") << QList<int>{9, 9, 2, 5, 6} << 209;
    QTest::newRow("two pairs, higher counts") << QList<int>{3, 3, 7, 7, 9} << 207;
    QTest::newRow("one pair of the same") << QList<int>{7, 7, 1, 2, 3} << 207;
    QTest::newRow("full house") << QList<int>{5, 5, 5, 2, 2} << 305;
    QTest::newRow("three alike") << QList<int>{4, 4, 4, 9, 10} << 304;
    QTest::newRow("three ones") << QList<int>{1, 1, 1, 2, 3} << 301;
    QTest::newRow("four alike") << QList<int>{10, 10, 10, 10, 1} << 410;
    // An empty hand still gets a value: a count of 0 and the highest rank, 10.
    QTest::newRow("no card") << QList<int>{} << 10;
}

void TischTest::bewertung()
{
    QFETCH(QList<int>, werte);
    QFETCH(int, punkte);
    Zustand t;
    Gib(t, 3, werte);
    Gib(t, 1, {6, 8}); // other seats' cards play no part
    QCOMPARE(Bewertung(t, 3), punkte);
}

void TischTest::payout_data()
{
    QTest::addColumn<QList<QList<int>>>("haende");
    QTest::addColumn<QList<bool>>("imSpiel");
    QTest::addColumn<QList<int>>("einsatz");
    QTest::addColumn<QList<int>>("gewinn");
    // These hands are worth 301, 210, 110 and 409 points, so the rows differ only in who is still
    // in and what was staked.
    const QList<QList<int>> gemischt{{1, 1, 1, 2, 3}, {10, 10, 4, 5, 6}, {2, 3, 4, 5, 10}, {9, 9, 9, 9, 8}};
    // Seat 4 has the best hand but is out, so it wins nothing. Its stake stays in the pot: 3 + 3 +
    // 3 + 1 = 10 for seat 1.
    QTest::newRow("three alike beats pairs, four alike out")
        << gemischt << QList<bool>{true, true, true, false} << QList<int>{3, 3, 3, 1} << QList<int>{10, 0, 0, 0};
    QTest::newRow("four alike takes all")
        << gemischt << QList<bool>{true, true, true, true} << QList<int>{5, 5, 5, 7} << QList<int>{0, 0, 0, 22};
    QTest::newRow("last seat left takes all")
        << gemischt << QList<bool>{false, false, true, false} << QList<int>{2, 3, 1, 4} << QList<int>{0, 0, 10, 0};
    // Both pairs of sevens score 207, the third card of the tie playing no part. The pot of 9
    // gives 4 to each and one point goes to nobody.
    QTest::newRow("two tie on 9, one point lost")
        << QList<QList<int>>{{3, 3, 7, 7, 9}, {7, 7, 1, 2, 3}, {1, 2, 4, 5, 6}, {1, 2, 4, 5, 8}}
        << QList<bool>{true, true, true, true} << QList<int>{3, 2, 2, 2} << QList<int>{4, 4, 0, 0};
    // Three seats have 110 points against 109 for seat 4. The pot of 10 gives 3 to each of them.
    QTest::newRow("three tie on 10, one point lost")
        << QList<QList<int>>{{1, 2, 3, 4, 10}, {1, 2, 3, 5, 10}, {1, 2, 3, 6, 10}, {4, 5, 6, 7, 9}}
        << QList<bool>{true, true, true, true} << QList<int>{4, 2, 2, 2} << QList<int>{3, 3, 3, 0};
}

void TischTest::payout()
{
    QFETCH(QList<QList<int>>, haende);
    QFETCH(QList<bool>, imSpiel);
    QFETCH(QList<int>, einsatz);
    QFETCH(QList<int>, gewinn);
    Zustand t;
    for (int sitz = 1; sitz <= kSpieler; ++sitz) {
        Gib(t, sitz, haende[sitz - 1]);
        t.ImSpiel[sitz] = imSpiel[sitz - 1];
        t.Einsatz[sitz] = einsatz[sitz - 1];
        t.Kapital[sitz] = 100;
    }
    PottAuszahlen(t);
    for (int sitz = 1; sitz <= kSpieler; ++sitz) {
        QCOMPARE(t.Kapital[sitz], 100 + gewinn[sitz - 1]);
        QCOMPARE(t.Einsatz[sitz], einsatz[sitz - 1]); // stakes stay on display
    }
}

void TischTest::betting_data()
{
    // Actions: S "Setzen", H "Sehen", P "Passen"; after each the seat to act and the bet.
    QTest::addColumn<int>("eroeffner");
    QTest::addColumn<QString>("zuege");
    QTest::addColumn<QList<int>>("amZug");
    QTest::addColumn<QList<int>>("betrag");
    QTest::addColumn<bool>("vorbei");
    QTest::addColumn<QList<int>>("einsatz");
    // The ante is 1 and the bet starts at 1. It grows to 3 after the fourth move and to 6 after
    // the eighth, so each seat has paid 1 + 1 + 3 when the row ends.
    QTest::newRow("opener 2, two full circles")
        << 2 << "SSSSSSSS" << QList<int>{3, 4, 1, 2, 3, 4, 1, 2} << QList<int>{1, 1, 1, 3, 3, 3, 3, 6} << false
        << QList<int>{1 + 1 + 3, 1 + 1 + 3, 1 + 1 + 3, 1 + 1 + 3};
    // In the second circle the turn goes from seat 2 straight to 4. The bet still rises when the
    // turn is back at seat 1, after only three actions.
    QTest::newRow("seat 3 passed over, still a move")
        << 1 << "SSPSSSS" << QList<int>{2, 3, 4, 1, 2, 4, 1} << QList<int>{1, 1, 1, 3, 3, 3, 6} << false
        << QList<int>{1 + 1 + 3, 1 + 1 + 3, 1, 1 + 1 + 3};
    QTest::newRow("opener passed, bet grows passing over it")
        << 1 << "PSSS" << QList<int>{2, 3, 4, 2} << QList<int>{1, 1, 1, 3} << false << QList<int>{1, 2, 2, 2};
    // Sehen costs twice the bet and ends the round at once: 1 ante + 2 = 3. The turn has still
    // moved on to seat 2.
    QTest::newRow("Sehen as the first action")
        << 1 << "H" << QList<int>{2} << QList<int>{1} << true << QList<int>{3, 1, 1, 1};
    // The third Passen leaves one seat and ends the round without moving the turn, which stays at
    // 3.
    QTest::newRow("three Passen in a row")
        << 1 << "PPP" << QList<int>{2, 3, 3} << QList<int>{1, 1, 1} << true << QList<int>{1, 1, 1, 1};
    QTest::newRow("Sehen on a grown bet")
        << 3 << "SSSSH" << QList<int>{4, 1, 2, 3, 4} << QList<int>{1, 1, 1, 3, 3} << true
        << QList<int>{2, 2, 1 + 1 + 6, 2};
}

void TischTest::betting()
{
    QFETCH(int, eroeffner);
    QFETCH(QString, zuege);
    QFETCH(QList<int>, amZug);
    QFETCH(QList<int>, betrag);
    QFETCH(bool, vorbei);
    QFETCH(QList<int>, einsatz);
    Zustand t;
    KapitalZuruecksetzen(t);
    // Set after the reset and before AlleFertig, which makes the starting seat the one to act.
    t.Startspieler = static_cast<std::uint8_t>(eroeffner);
    AlleFertig(t);
    QCOMPARE(int(t.AktuellerSpieler), eroeffner);
    for (int i = 0; i < zuege.size(); ++i) {
        // Each listed action must find the round open; one that ended too early would fail here
        // and not only at the final comparison.
        QVERIFY(!t.RundeVorbei);
        switch (zuege[i].toLatin1()) {
        case 'S': Setzen(t); break;
        case 'H': Sehen(t); break;
        case 'P': Passen(t); break;
        }
        QCOMPARE(int(t.AktuellerSpieler), amZug[i]);
        QCOMPARE(t.Betrag, betrag[i]);
    }
    QCOMPARE(t.RundeVorbei, vorbei);
    for (int sitz = 1; sitz <= kSpieler; ++sitz) {
        QCOMPARE(t.Einsatz[sitz], einsatz[sitz - 1]);
        // What a seat has staked is exactly what its capital lacks from 1000, the ante included.
        QCOMPARE(t.Kapital[sitz], 1000 - einsatz[sitz - 1]);
    }
}

void TischTest::ausgestiegen_data()
{
    // The seats in the hand, as "1011"; the seats that have left it.
    QTest::addColumn<QString>("imSpiel");
    QTest::addColumn<QList<int>>("ausgestiegen");
    // With nobody in the hand nobody has left it: before the first ante all seats are out, yet
    // none may be reported.
    QTest::newRow("before the first hand") << "0000" << QList<int>{};
    QTest::newRow("all in") << "1111" << QList<int>{};
    QTest::newRow("seat 2 passed") << "1011" << QList<int>{2};
    QTest::newRow("one seat left") << "0010" << QList<int>{1, 2, 4};
}

void TischTest::ausgestiegen()
{
    QFETCH(QString, imSpiel);
    QFETCH(QList<int>, ausgestiegen);
    Zustand t;
    for (int sitz = 1; sitz <= kSpieler; ++sitz)
        t.ImSpiel[sitz] = imSpiel[sitz - 1] == QLatin1Char('1');
    QList<int> out;
    // Numbers that name no seat have not left either.
    for (int sitz = -1; sitz <= kSpieler + 1; ++sitz)
        if (Ausgestiegen(t, sitz))
            out << sitz;
    QCOMPARE(out, ausgestiegen);
}

void TischTest::clearKapitalAndAnte()
{
    Zustand t;
    // The mark, the high score and Schritt are given values first, to show which of them the reset
    // clears and which it leaves alone.
    t.Tauschen[2][3] = true;
    t.HighScore[1] = 50;
    t.Schritt = 7;
    KapitalZuruecksetzen(t);
    for (int sitz = 1; sitz <= kSpieler; ++sitz) {
        QCOMPARE(t.Kapital[sitz], 1000);
        QCOMPARE(t.Einsatz[sitz], 0);
        QVERIFY(!t.ImSpiel[sitz]);
    }
    QVERIFY(!t.Tauschen[2][3]);
    QCOMPARE(t.HighScore[1], 0);
    QCOMPARE(t.Betrag, 0);
    QCOMPARE(t.Schritt, 7); // left as it was
    QCOMPARE(int(t.AktuellerSpieler), 1);

    // The ante moves one point per seat from capital to stake, 1000 to 999, which makes a pot of
    // 4. It also sets Schritt back to 1, which the reset did not do.
    AlleFertig(t);
    for (int sitz = 1; sitz <= kSpieler; ++sitz) {
        QCOMPARE(t.Kapital[sitz], 999);
        QCOMPARE(t.Einsatz[sitz], 1);
        QVERIFY(t.ImSpiel[sitz]);
    }
    QCOMPARE(Pott(t), 4);
    QCOMPARE(t.Betrag, 1);
    QCOMPARE(t.Schritt, 1);
    QCOMPARE(int(t.AktuellerSpieler), 1);
}

// Each ante picks the next opener, even with no play in between, and after seat 4 it is seat 1
// again.
void TischTest::openerRotates()
{
    Zustand t;
    KapitalZuruecksetzen(t);
    QList<int> eroeffner;
    for (int hand = 0; hand < 6; ++hand) {
        AlleFertig(t);
        eroeffner << t.AktuellerSpieler;
    }
    QCOMPARE(eroeffner, (QList<int>{1, 2, 3, 4, 1, 2}));
}

void TischTest::highScores()
{
    Zustand t;
    const auto spiele = [&](int pott) {
        // The pot is the sum of the stakes, so one stake is enough to set its size.
        t.Einsatz = {0, pott, 0, 0, 0};
        HighScoreEintragen(t);
        return QList<int>(t.HighScore.begin() + 1, t.HighScore.end());
    };
    // A pot of equal size gets a place of its own, so 10 stands twice; the pot of 5 that follows
    // is below the last of the five places and is not entered.
    for (int pott : {10, 25, 10, 7, 40})
        spiele(pott);
    QCOMPARE(spiele(5), (QList<int>{40, 25, 10, 10, 7}));
    QCOMPARE(spiele(50), (QList<int>{50, 40, 25, 10, 10}));
    QCOMPARE(spiele(10), (QList<int>{50, 40, 25, 10, 10})); // equal to the last: no change
}

// The values are checked in every build; that no signed overflow happens on
// the way is proven only by the sanitizer build, where UBSan stops the test
// at the first one (./run sanitize-tests, in CI).
void TischTest::pointsWrapWithoutUndefinedBehaviour()
{
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    Zustand t;
    KapitalZuruecksetzen(t);
    AlleFertig(t);
    // Paying 1 from the smallest value must wrap to the largest instead of overflowing a signed
    // number.
    t.Kapital[1] = kMin;
    t.Einsatz[2] = kMax;
    Setzen(t); // seat 1 pays 1
    QCOMPARE(t.Kapital[1], kMax);
    QCOMPARE(Pott(t), kMin + 1 + 1 + 1); // kMax + 2 + 1 + 1 wraps
    // Twice kMax wraps to -2, so the stake of kMax becomes kMax - 2.
    t.Betrag = kMax;
    Sehen(t); // seat 2 pays twice the bet
    QCOMPARE(t.Einsatz[2], kMax - 2);
    PottAuszahlen(t);
    HighScoreEintragen(t);
    t.Schritt = kMax;
    t.Betrag = 0;
    // Sehen has ended the round, so it is opened again by hand before the turn is moved.
    t.RundeVorbei = false;
    // Four moves make one full circle, which raises Schritt once, from kMax to kMin.
    for (int i = 0; i < 4; ++i)
        NaechsterSpieler(t);
    QCOMPARE(t.Schritt, kMin);
}

void TischTest::ledgerHoldsOverManyHands()
{
    // A fixed seed gives the same 2000 hands on each run, so a failure can be repeated.
    std::mt19937 zufall(20261222);
    Zustand t;
    KapitalZuruecksetzen(t);
    int verloren = 0;
    const auto summe = [&] {
        return t.Kapital[1] + t.Kapital[2] + t.Kapital[3] + t.Kapital[4] + Pott(t);
    };
    for (int hand = 0; hand < 2000; ++hand) {
        KartenGeben(t, static_cast<std::uint32_t>(zufall() % 86400000u));
        for (int sitz = 1; sitz <= kSpieler; ++sitz)
            for (int k = 1; k <= kHandKarten; ++k)
                t.Tauschen[sitz][k] = zufall() % 3 == 0;
        AlleTauschen(t);
        AlleFertig(t);
        // The sum holds only from the ante on: a paid-out pot stays in the stakes until AlleFertig
        // replaces them, and until then it would be counted twice.
        QCOMPARE(summe(), 4000 - verloren);
        while (!t.RundeVorbei) {
            // About six of ten actions are Setzen, three Passen and one Sehen, so rounds end both
            // by Sehen and by seats passing out.
            const auto wahl = zufall() % 10;
            if (wahl < 6)
                Setzen(t);
            else if (wahl < 9)
                Passen(t);
            else
                Sehen(t);
            QCOMPARE(summe(), 4000 - verloren);
        }
        const int vorher = summe();
        PottAuszahlen(t);
        // Capital before the payout plus the pot, less the capital afterwards, is what the split
        // left over. The loss is carried into the sums of the later hands.
        const int rest = vorher - (t.Kapital[1] + t.Kapital[2] + t.Kapital[3] + t.Kapital[4]);
        QVERIFY(rest >= 0 && rest <= 3);
        verloren += rest;
        HighScoreEintragen(t);
        for (int platz = 2; platz <= kPlaetze; ++platz)
            QVERIFY(t.HighScore[platz - 1] >= t.HighScore[platz]);
    }
}

namespace {

QList<int> Gezeigt(const Zustand& t) { return QList<int>(t.Gezeigt.begin() + 1, t.Gezeigt.end()); }

} // namespace

// The hand of the window test, played on the rules alone: the phase (the
// window test checks the buttons each phase enables), the cards shown, the
// ticks and the ledger after every click.
void TischTest::wholeHandByTheClicks()
{
    Zustand t;
    QCOMPARE(t.Phase, Phase::Anfang);

    Button12Click(t);
    QCOMPARE(t.Phase, Phase::Bereit);
    QCOMPARE(t.SitzHell, (std::array<bool, 5>{false, false, false, false, false}));

    Button3Click(t, 45296789u);
    QCOMPARE(t.Phase, Phase::Ansehen);
    QCOMPARE(Gezeigt(t), QList<int>(5, 0));

    Button1Click(t, 1);
    // Seat 1's cards 1, 11, 15, 20 and 28 have the ranks 1, 3, 4, 5 and 7.
    QCOMPARE(Gezeigt(t), (QList<int>{1, 3, 4, 5, 7}));
    // Index 0 of the ticks is unused, so this marks the second card, number 11. The click stores
    // the ticks for the seat, hides the cards and moves on to the next seat.
    Button4Click(t, Haken{false, false, true, false, false, false});
    QCOMPARE(Gezeigt(t), QList<int>(5, 0));
    QCOMPARE(t.SpielerNummer, 2);
    QCOMPARE(t.Haken, Haken{});
    QVERIFY(t.Tauschen[1][2]);
    for (int sitz = 2; sitz <= kSpieler; ++sitz) {
        Button1Click(t, static_cast<std::uint8_t>(sitz));
        QCOMPARE(t.Haken, Haken{});
        Button4Click(t, Haken{});
    }
    QCOMPARE(t.SpielerNummer, 1);
    QCOMPARE(t.Phase, Phase::Ansehen);

    Button10Click(t);
    QCOMPARE(t.Phase, Phase::Getauscht);
    QCOMPARE(t.Kartenbesitzer[11], -1);

    Button11Click(t);
    QCOMPARE(t.Phase, Phase::Setzen);
    QCOMPARE(t.Kapital, (std::array<std::int32_t, 5>{0, 999, 999, 999, 999}));

    Button7Click(t); // seat 1
    Button9Click(t); // seat 2
    // Passen darkens seat 2; index 0 belongs to no seat and stays false.
    QCOMPARE(t.SitzHell, (std::array<bool, 5>{false, true, false, true, true}));
    Button7Click(t); // seat 3
    Button7Click(t); // seat 4, the bet grows to 3
    QCOMPARE(t.Phase, Phase::Setzen);
    QCOMPARE(t.HighScore, (std::array<std::int32_t, 6>{}));
    QVERIFY(!t.Geschrieben.HighScores); // the high scores stay as shown

    // The stakes are 8, 1, 2 and 2. Seat 3 goes from 998 to 1011, and only now is the pot of 13
    // entered as a high score.
    Button8Click(t); // seat 1 pays 6; seat 3's three tens take the pot of 13
    QCOMPARE(t.Phase, Phase::Bereit);
    QCOMPARE(Pott(t), 13);
    QCOMPARE(t.Kapital, (std::array<std::int32_t, 5>{0, 992, 999, 1011, 998}));
    QCOMPARE(t.HighScore, (std::array<std::int32_t, 6>{0, 13, 0, 0, 0, 0}));
    QVERIFY(t.Geschrieben.HighScores);

    Button3Click(t, 1u); // the next hand: seat 2 opens
    Button10Click(t);
    Button11Click(t);
    QCOMPARE(t.AktuellerSpieler, 2);
    QCOMPARE(t.SitzHell, (std::array<bool, 5>{false, true, true, true, true}));
}

// The rules need no application object, so the test runs without one.
QTEST_APPLESS_MAIN(TischTest)
#include "tst_rules.moc"
