/*
 * Checks the card rules without a window by calling the deal, scoring and click functions on a
 * plain Zustand. Hands are written as strings of ranks and turned into counts per rank by HandAus;
 * Text and Liste turn results back into strings, so a mismatch prints readable cards or player
 * numbers. Deals are checked against fixed hands and, over the whole day, by counting cards. The
 * last test chains the click functions on a single state and checks after most clicks which
 * display areas were written.
 */
#include "kartenprobe/rules.h"
#include "kartenprobe/scoring.h"

#include "common/runtime.h"

#include <QTest>

using kartenprobe::Bereiche;
using kartenprobe::KartenProWert;
using kartenprobe::Zustand;

namespace {

// "3 3 7 7 2" -> the counts of that hand.
KartenProWert HandAus(const QString& karten)
{
    // The braces zero the counts, so a rank the string does not name stays at 0 and an empty
    // string gives an empty hand. "3 3 7 7 2" ends as hand[2] = 1, hand[3] = 2, hand[7] = 2.
    KartenProWert hand{};
    for (const QString& karte : karten.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        ++hand[karte.toInt()];
    return hand;
}

// The expected hands are written in ascending order, so comparing this string also pins the order
// in which KartenDerHand lists the ranks.
QString Text(const KartenProWert& hand)
{
    QStringList karten;
    for (const std::int32_t wert : kartenprobe::KartenDerHand(hand))
        karten << QString::number(wert);
    return karten.join(QLatin1Char(' '));
}

// The winners as the winner field lists them: "1   4   ".
QString Liste(const std::array<bool, kartenprobe::kSpieler + 1>& sieger)
{
    QString text;
    for (int spieler = 1; spieler <= kartenprobe::kSpieler; ++spieler)
        if (sieger[spieler])
            text += QString::number(spieler) + QStringLiteral("   ");
    return text;
}

void GibBei(Zustand& zustand, std::uint32_t uhrzeit)
{
    kartenprobe::KartenGeben(zustand, uhrzeit);
}

// Five cards a hand, twenty in the stock, four of each rank in all.
void PruefeVollstaendig(const Zustand& zustand)
{
    // A QCOMPARE that fails here returns from this helper only, not from the test that called it.
    // A caller that goes on working afterwards has to ask QTest::currentTestFailed() itself.
    int stapel = 0;
    for (int wert = 1; wert <= kartenprobe::kWerte; ++wert) {
        int gesamt = zustand.Stapel[wert];
        for (int spieler = 1; spieler <= kartenprobe::kSpieler; ++spieler)
            gesamt += zustand.Hand[spieler][wert];
        QCOMPARE(gesamt, 4);
        stapel += zustand.Stapel[wert];
    }
    // Together with four cards of each of the ten ranks this balances: 20 in the stock and 4 hands
    // of 5 make 40.
    QCOMPARE(stapel, 20);
    for (int spieler = 1; spieler <= kartenprobe::kSpieler; ++spieler)
        QCOMPARE(kartenprobe::KartenDerHand(zustand.Hand[spieler]).size(), std::size_t{5});
    QCOMPARE(zustand.Stapel[0], 0);
    // Ranks and players both count from 1. Slot 0 of the arrays must stay zero, or loops starting
    // at 1 would miss cards that were put there.
    for (int spieler = 0; spieler <= kartenprobe::kSpieler; ++spieler)
        QCOMPARE(zustand.Hand[spieler][0], 0);
    QCOMPARE(zustand.Hand[0], KartenProWert{});
}

} // namespace

// Qt Test runs a slot once per row of the slot with the same name plus "_data", so the two names
// must be changed together. Each test builds its own Zustand and the order of the tests does not
// matter.
class RulesTest : public QObject {
    Q_OBJECT

private slots:
    void startsEmpty();
    void dealGolden_data();
    void dealGolden();
    void everyDealIsComplete();
    void sameClockReadingSameDeal();
    void playerNumberKeepsLowEightBits_data();
    void playerNumberKeepsLowEightBits();
    void bewertung_data();
    void bewertung();
    void sieger_data();
    void sieger();
    void wholeGameByTheClicks();
};

void RulesTest::startsEmpty()
{
    const Zustand zustand;
    QCOMPARE(zustand.SpielerNummer, 0);
    QCOMPARE(zustand.Stapel, KartenProWert{});
    for (const KartenProWert& hand : zustand.Hand)
        QCOMPARE(hand, KartenProWert{});
    // No player is selected at number 0, so there is no hand to point to and the result is null.
    QVERIFY(!kartenprobe::AngezeigteHand(zustand));
}

void RulesTest::dealGolden_data()
{
    QTest::addColumn<uint>("uhrzeit");
    QTest::addColumn<QStringList>("haende");
    // Each of these deals redraws at least once for a rank the stock has run
    // out of.
    QTest::newRow("00:00:00.000") << 0u
                                  << QStringList{"1 1 3 3 9", "2 4 4 5 7", "1 1 3 5 9", "4 4 7 8 10"};
    QTest::newRow("03:25:45.678") << 12345678u
                                  << QStringList{"2 4 6 7 10", "3 4 4 8 9", "1 1 10 10 10", "1 2 5 9 9"};
    QTest::newRow("23:59:59.999") << 86399999u
                                  << QStringList{"2 3 4 8 10", "1 7 9 9 10", "3 4 4 8 9", "1 4 5 6 7"};
}

void RulesTest::dealGolden()
{
    QFETCH(uint, uhrzeit);
    QFETCH(QStringList, haende);
    Zustand zustand;
    GibBei(zustand, 4711); // a deal replaces the previous one whole
    zustand.Zufall.state = 0xDEADBEEF; // and does not depend on the generator
    GibBei(zustand, uhrzeit);
    for (int spieler = 1; spieler <= 4; ++spieler)
        QCOMPARE(Text(zustand.Hand[spieler]), haende[spieler - 1]);
    PruefeVollstaendig(zustand);
}

void RulesTest::everyDealIsComplete()
{
    Zustand zustand;
    // The step of 86'399 ms spreads 1001 deals over the day, from 0 to 86'399'000.
    for (std::uint32_t uhrzeit = 0; uhrzeit < 86'400'000; uhrzeit += 86'399) {
        GibBei(zustand, uhrzeit);
        PruefeVollstaendig(zustand);
        // Stops at the first bad deal and names its clock reading, which the failure inside the
        // helper does not show.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("at clock reading %1").arg(uhrzeit)));
    }
}

void RulesTest::sameClockReadingSameDeal()
{
    Zustand zustand;
    GibBei(zustand, 30'000'123);
    const Zustand erster = zustand;
    GibBei(zustand, 30'000'124);
    // One millisecond is enough to change the deal. Without this check the repeat below would also
    // pass if the clock were ignored.
    QVERIFY(zustand.Hand != erster.Hand);
    GibBei(zustand, 30'000'123);
    QCOMPARE(zustand.Hand, erster.Hand);
    QCOMPARE(zustand.Stapel, erster.Stapel);
}

void RulesTest::playerNumberKeepsLowEightBits_data()
{
    QTest::addColumn<int>("nummer");
    QTest::addColumn<int>("spieler"); // 0: no hand is viewed
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("4") << 4 << 4;
    QTest::newRow("257") << 257 << 1;
    QTest::newRow("0x7FFFFF03") << 0x7FFFFF03 << 3;
    // Negative numbers wrap in two's complement: -255 is 0xFFFFFF01, whose low byte is 1, while -1
    // ends in 0xFF and so gives 255, which is no player.
    QTest::newRow("-255") << -255 << 1; // ...FF01
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("5") << 5 << 0;
    QTest::newRow("256") << 256 << 0;
    QTest::newRow("-1") << -1 << 0;
}

void RulesTest::playerNumberKeepsLowEightBits()
{
    QFETCH(int, nummer);
    QFETCH(int, spieler);
    Zustand zustand;
    GibBei(zustand, 0);
    kartenprobe::Button1Click(zustand, common::LowByte(nummer));
    QCOMPARE(zustand.SpielerNummer, static_cast<std::uint8_t>(nummer & 0xFF));
    const KartenProWert* hand = kartenprobe::AngezeigteHand(zustand);
    if (spieler == 0)
        QVERIFY(!hand);
    else
        QCOMPARE(hand, &zustand.Hand[spieler]);
}

void RulesTest::bewertung_data()
{
    QTest::addColumn<QString>("hand");
    QTest::addColumn<int>("punkte");
    // With no cards the largest group has size 0, every rank is held that often and the highest is
    // 10, so the score is 0 * 100 + 10.
    QTest::newRow("empty hand") << "" << 10;
    QTest::newRow("five ranks") << "1 4 6 8 9" << 109;
    QTest::newRow("lowest five ranks") << "1 2 3 4 5" << 105;
    QTest::newRow("one pair") << "1 1 2 3 4" << 201;
    // Both pairs have size 2 and the higher rank decides: 2 * 100 + 7. The lower pair and the
    // single card add nothing.
    QTest::newRow("two pairs, higher counts") << "3 3 7 7 2" << 207;
    QTest::newRow("pair of tens") << "10 10 1 2 3" << 210;
    QTest::newRow("full house") << "5 5 5 9 9" << 305;
    QTest::newRow("three tens") << "2 2 10 10 10" << 310;
    QTest::newRow("four of a kind") << "10 10 10 10 1" << 410;
    QTest::newRow("four low") << "6 6 6 6 10" << 406;
}

void RulesTest::bewertung()
{
    QFETCH(QString, hand);
    QFETCH(int, punkte);
    QCOMPARE(kartenprobe::Bewertung(HandAus(hand)), punkte);
}

void RulesTest::sieger_data()
{
    QTest::addColumn<QStringList>("haende");
    QTest::addColumn<QString>("sieger");
    QTest::newRow("305 210 107 109: three of a kind beats pairs")
        << QStringList{"5 5 5 9 9", "10 10 1 2 3", "1 2 3 4 7", "1 4 6 8 9"} << "1   ";
    // The single cards 2 and 1 differ, yet they do not break the tie, because both hands score
    // 207.
    QTest::newRow("207 207 109 110: equal best groups tie")
        << QStringList{"3 3 7 7 2", "7 7 3 3 1", "1 4 6 8 9", "1 2 3 4 10"} << "1   2   ";
    QTest::newRow("single winner 3")
        << QStringList{"1 2 3 4 5", "1 2 3 4 6", "8 8 8 8 1", "2 2 2 3 3"} << "3   ";
    QTest::newRow("winners 1 and 4")
        << QStringList{"9 9 1 2 3", "1 2 3 4 5", "8 8 1 2 3", "9 9 4 5 6"} << "1   4   ";
    // Four empty hands score 10 each, so they tie.
    QTest::newRow("nothing dealt: all four") << QStringList{"", "", "", ""} << "1   2   3   4   ";
}

void RulesTest::sieger()
{
    QFETCH(QStringList, haende);
    QFETCH(QString, sieger);
    Zustand zustand;
    for (int spieler = 1; spieler <= 4; ++spieler)
        zustand.Hand[spieler] = HandAus(haende[spieler - 1]);
    zustand.SpielerNummer = 2; // the list does not depend on the viewed player
    QCOMPARE(Liste(kartenprobe::Sieger(zustand)), sieger);
    // Liste starts at player 1 and would not show a winner in slot 0, so that slot is checked on
    // its own.
    QVERIFY(!kartenprobe::Sieger(zustand)[0]);
}

namespace {

// Leaves out slot 0, as card positions count from 1.
QList<int> Gezeigt(const Zustand& zustand) { return QList<int>(zustand.Gezeigt.begin() + 1, zustand.Gezeigt.end()); }

// Bereiche is compared as a whole, so each expected value also says that the areas it does not
// name were left unwritten.
constexpr Bereiche kNichts{};
constexpr Bereiche kKarten{.Karten = 5};
constexpr Bereiche kSieger{.Sieger = true};
constexpr Bereiche kWertung{.Wertung = true};

} // namespace

// The clicks on the rules alone: what each area holds and which areas
// each click wrote.
void RulesTest::wholeGameByTheClicks()
{
    Zustand zustand;
    kartenprobe::Button1Click(zustand, 1); // nothing dealt: nothing shown
    QCOMPARE(zustand.Geschrieben, kNichts);
    kartenprobe::Button6Click(zustand);
    // Geschrieben describes the latest click alone and does not add up over clicks; the deal that
    // follows brings it back to kNichts.
    QCOMPARE(zustand.Geschrieben, kWertung);
    QCOMPARE(zustand.Wertung, 10);

    kartenprobe::Button3Click(zustand, 0);
    QCOMPARE(zustand.Geschrieben, kNichts); // the card fields keep what they show
    kartenprobe::Button1Click(zustand, 1);
    QCOMPARE(Gezeigt(zustand), (QList<int>{1, 1, 3, 3, 9}));
    QCOMPARE(zustand.Geschrieben, kKarten);
    kartenprobe::Button6Click(zustand);
    // Player 1 holds 1 1 3 3 9. The pair of threes outranks the pair of ones, giving 2 * 100 + 3.
    QCOMPARE(zustand.Wertung, 203);
    kartenprobe::Button5Click(zustand);
    // The four hands score 203, 204, 201 and 204, so players 2 and 4 share the win.
    QCOMPARE(Liste(zustand.Sieger), QStringLiteral("2   4   "));
    QCOMPARE(zustand.Geschrieben, kSieger);

    kartenprobe::Button4Click(zustand);
    // Hiding writes zeros into the five places and counts as writing the card area, the same as
    // showing a hand.
    QCOMPARE(Gezeigt(zustand), QList<int>(5, 0));
    QCOMPARE(zustand.Geschrieben, kKarten);
    kartenprobe::Button1Click(zustand, 5); // no player: nothing written
    QCOMPARE(zustand.Geschrieben, kNichts);
    kartenprobe::Button6Click(zustand);
    QCOMPARE(zustand.Geschrieben, kNichts);
    // With player 5 selected there is no hand to score, and the 203 from before stays.
    QCOMPARE(zustand.Wertung, 203);
    PruefeVollstaendig(zustand);
}

// The rules need no application object, so the variant of the main macro that creates none is
// enough.
QTEST_APPLESS_MAIN(RulesTest)
#include "tst_rules.moc"
