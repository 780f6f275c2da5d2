/*
 * Tests the list's click functions and result texts without a window. results() runs the six
 * result buttons over a table of lists and compares each text with one written out by hand.
 * wholeRunByTheClicks() plays one long session on a single state, where each step builds on the
 * list and results left by the step before, so its order matters. Besides the list it follows
 * which fields a click marks as written and which entry made "OK" fail.
 */
#include "zahlenliste/announcements.h"
#include "zahlenliste/rules.h"
#include "zahlenliste/texte.h"

#include <QList>
#include <QTest>

#include <array>
#include <limits>
#include <string>

using namespace zahlenliste;

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// Needs at least ten values: werte.at(0) becomes entry 1 and werte.at(9) entry 10. Slot 0 keeps
// its default, which results() checks at the end.
Zustand ZustandAus(const QList<int>& werte)
{
    Zustand zustand;
    for (int i = 1; i <= Zustand::kAnzahl; ++i)
        zustand.Liste[i] = werte.at(i - 1);
    return zustand;
}

QList<int> Zehnmal(int wert) { return QList<int>(Zustand::kAnzahl, wert); }

} // namespace

class ListeTest : public QObject {
    Q_OBJECT

private slots:
    void results_data();
    void results();
    void wholeRunByTheClicks();
};

void ListeTest::results_data()
{
    QTest::addColumn<QList<int>>("liste");
    QTest::addColumn<QString>("mittelwert");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("vierzehn");
    QTest::addColumn<QString>("gerade");
    QTest::addColumn<QString>("sortiert");

    QTest::newRow("ten zeros, as at start")
        << Zehnmal(0) << "0" << "0, 0, 0" << "0" << "Nein" << "0, 0, 0, 0, 0, 0, 0, 0, 0, 0"
        << "0, 0, 0, 0, 0, 0, 0, 0, 0, 0";
    QTest::newRow("one to ten")
        << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << "5.5" << "10, 9, 8" << "1" << "Nein"
        << "2, 4, 6, 8, 10" << "1, 2, 3, 4, 5, 6, 7, 8, 9, 10";
    // The same ten numbers as the first click on "random" in wholeRunByTheClicks(). Their sum is
    // 329, hence 32.9.
    QTest::newRow("first random fill")
        << QList<int>{0, 3, 86, 20, 27, 67, 31, 16, 37, 42} << "32.9" << "86, 67, 42" << "0"
        << "Nein" << "0, 86, 20, 16, 42" << "0, 3, 16, 20, 27, 31, 37, 42, 67, 86";
    // The maximum stands in entry 1, so the runners-up 9 and 8 must still be found among the
    // entries after it.
    QTest::newRow("largest first")
        << QList<int>{50, 1, 2, 3, 4, 5, 6, 7, 8, 9} << "9.5" << "50, 9, 8" << "1" << "Nein"
        << "50, 2, 4, 6, 8" << "1, 2, 3, 4, 5, 6, 7, 8, 9, 50";
    QTest::newRow("second largest first")
        << QList<int>{50, 60, 1, 2, 3, 4, 5, 6, 7, 8} << "14.6" << "60, 50, 8" << "1" << "Nein"
        << "50, 60, 2, 4, 6, 8" << "1, 2, 3, 4, 5, 6, 7, 8, 50, 60";
    // Equal entries count separately: the three largest are 9, 9, 9 and not 9, 7, 6.
    QTest::newRow("three nines")
        << QList<int>{1, 9, 9, 9, 2, 3, 4, 5, 6, 7} << "5.5" << "9, 9, 9" << "1" << "Nein"
        << "2, 4, 6" << "1, 2, 3, 4, 5, 6, 7, 9, 9, 9";
    // Without an even entry the text is empty; the word "keine" belongs to the announcement alone.
    QTest::newRow("all sevens")
        << Zehnmal(7) << "7" << "7, 7, 7" << "7" << "Nein" << ""
        << "7, 7, 7, 7, 7, 7, 7, 7, 7, 7";
    QTest::newRow("negative values")
        << QList<int>{-3, -4, 0, 5, -1, 2, -8, 14, 3, 1} << "0.9" << "14, 5, 3" << "-8" << "Ja"
        << "-4, 0, 2, -8, 14" << "-8, -4, -3, -1, 0, 1, 2, 3, 5, 14";
    // The sum is -11. The tenth keeps its sign and digit, giving -1.1, and zeros count as even.
    QTest::newRow("negative mean")
        << QList<int>{0, 0, -5, 0, 0, 0, 0, 0, -6, 0} << "-1.1" << "0, 0, 0" << "-6" << "Nein"
        << "0, 0, 0, 0, 0, 0, 0, -6, 0" << "-6, -5, 0, 0, 0, 0, 0, 0, 0, 0";
    // Descending: the smallest entry needs all nine passes to reach the front.
    QTest::newRow("descending, both extremes")
        << QList<int>{kMax, 14, 9, 8, 7, 6, 5, 4, 3, kMin} << "5.5" << "2147483647, 14, 9"
        << "-2147483648" << "Ja" << "14, 8, 6, 4, -2147483648"
        << "-2147483648, 3, 4, 5, 6, 7, 8, 9, 14, 2147483647";
    // The sum, 21474836470, does not fit in 32 bits, so the mean has to be formed in a wider type.
    QTest::newRow("ten of the largest")
        << Zehnmal(kMax) << "2147483647" << "2147483647, 2147483647, 2147483647" << "2147483647"
        << "Nein" << ""
        << "2147483647, 2147483647, 2147483647, 2147483647, 2147483647, 2147483647, 2147483647, "
           "2147483647, 2147483647, 2147483647";
    // The smallest int is even, so all ten entries appear among the even numbers.
    QTest::newRow("ten of the smallest")
        << Zehnmal(kMin) << "-2147483648" << "-2147483648, -2147483648, -2147483648"
        << "-2147483648" << "Nein"
        << "-2147483648, -2147483648, -2147483648, -2147483648, -2147483648, -2147483648, "
           "-2147483648, -2147483648, -2147483648, -2147483648"
        << "-2147483648, -2147483648, -2147483648, -2147483648, -2147483648, -2147483648, "
           "-2147483648, -2147483648, -2147483648, -2147483648";
    // The sum is one less than ten times the largest int, 21474836469. A mean held in single
    // precision would lose the .9.
    QTest::newRow("tenths near the top")
        << QList<int>{kMax, kMax, kMax, kMax, kMax - 1, kMax, kMax, kMax, kMax, kMax}
        << "2147483646.9" << "2147483647, 2147483647, 2147483647" << "2147483646" << "Nein"
        << "2147483646"
        << "2147483646, 2147483647, 2147483647, 2147483647, 2147483647, 2147483647, 2147483647, "
           "2147483647, 2147483647, 2147483647";
}

void ListeTest::results()
{
    QFETCH(QList<int>, liste);
    QFETCH(QString, mittelwert);
    QFETCH(QString, maximum);
    QFETCH(QString, minimum);
    QFETCH(QString, vierzehn);
    QFETCH(QString, gerade);
    QFETCH(QString, sortiert);

    // Each result button, then its result as its field shows it; "sort"
    // last, as it changes the list.
    struct Ergebnis {
        void (*klick)(Zustand&);
        std::string (*text)(const Zustand&);
        QString erwartet;
    };
    const std::array<Ergebnis, 6> ergebnisse{{
        {Button3Click, MittelwertText, mittelwert},
        {Button4Click, MaximumText, maximum},
        {Button5Click, MinimumText, minimum},
        {Button7Click, VierzehnText, vierzehn},
        {Button6Click, GeradeZahlenText, gerade},
        {Button8Click, SortiertText, sortiert},
    }};
    // One state serves all six clicks. The texts expected are those of the original list, so a
    // click before "sort" that changed an entry would show up in a later result.
    Zustand zustand = ZustandAus(liste);
    for (const Ergebnis& ergebnis : ergebnisse) {
        ergebnis.klick(zustand);
        QCOMPARE(QString::fromStdString(ergebnis.text(zustand)), ergebnis.erwartet);
    }
    // "sort" must reorder the list itself and not merely write a sorted text.
    QCOMPARE(QString::fromStdString(EintraegeText(zustand)), sortiert);
    // The sort must leave slot 0 out; otherwise a row with negative entries would move its
    // smallest value there.
    QCOMPARE(zustand.Liste[0], 0);
}

// The clicks on the rules alone: the list, the results and what each
// click wrote.
void ListeTest::wholeRunByTheClicks()
{
    Zustand zustand;
    QCOMPARE(zustand.Geschrieben, Bereiche{}); // the fields show the layout's texts
    Button3Click(zustand); // the list is ten zeros although the fields show 1..10
    QCOMPARE(MittelwertText(zustand), std::string("0"));
    QCOMPARE(zustand.Geschrieben, Bereiche{.Mittelwert = true});

    // A new state starts the generator at 0, so the fill is the same in every run. The first step
    // gives 1, scaled to 0; the second gives 134775814, and 134775814 * 100 / 2^32 is 3.
    Button1Click(zustand);
    QCOMPARE(QList<int>(zustand.Liste.begin() + 1, zustand.Liste.end()),
             (QList<int>{0, 3, 86, 20, 27, 67, 31, 16, 37, 42}));
    QCOMPARE(EintragText(zustand, 3), std::string("86"));
    QCOMPARE(zustand.Geschrieben, Bereiche{.Eintraege = true}); // Edit1 .. Edit10

    // "OK" with a text that does not convert in field 4: three entries
    // stored, the error's message naming the text.
    const Eingabetexte getippt{"", "7", "14", " $15", "x", "35", "42", "49", "56", "63", "70"};
    // The text at index 0 belongs to no field. " $15" is hexadecimal, so entry 3 becomes 21 before
    // "x" in field 4 throws.
    try {
        Button2Click(zustand, getippt);
        QFAIL("\"x\" converted");
    } catch (const common::ConversionError& fehler) {
        QCOMPARE(fehler.message(), std::string("'x' ist kein gültiger Integerwert"));
        // The announcement puts the field's number in front and a full stop behind the exception's
        // message.
        QCOMPARE(FehlerNach(Zug::Ok, zustand, fehler), std::string("Zahl 4: 'x' ist kein gültiger Integerwert."));
    }
    QCOMPARE(zustand.Fehleintrag, 4);
    // Entries 1 to 3 are new; from entry 4 on the random fill still stands, as nothing is rolled
    // back.
    QCOMPARE(QList<int>(zustand.Liste.begin() + 1, zustand.Liste.end()),
             (QList<int>{7, 14, 21, 20, 27, 67, 31, 16, 37, 42}));
    // Even a failed "OK" clears the marks that "random" had set.
    QCOMPARE(zustand.Geschrieben, Bereiche{});

    Button7Click(zustand);
    QCOMPARE(VierzehnText(zustand), std::string("Ja"));
    Button4Click(zustand);
    QCOMPARE(MaximumText(zustand), std::string("67, 42, 37"));
    Button5Click(zustand);
    QCOMPARE(MinimumText(zustand), std::string("7"));
    Button6Click(zustand);
    QCOMPARE(GeradeZahlenText(zustand), std::string("14, 20, 16, 42"));
    Button8Click(zustand);
    QCOMPARE(SortiertText(zustand), std::string("7, 14, 16, 20, 21, 27, 31, 37, 42, 67"));
    // The marks describe the last click only, so those of the four results before it are gone.
    QCOMPARE(zustand.Geschrieben, Bereiche{.Sortiert = true});
    QCOMPARE(VierzehnText(zustand), std::string("Ja")); // the other results stay
    QCOMPARE(zustand.Geschrieben.Eintraege, false);      // and so do the input fields

    // A result stays as its button left it while the list changes.
    Button2Click(zustand, {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    QCOMPARE(zustand.Geschrieben, Bereiche{}); // "OK" writes no field
    // A successful "OK" resets the 4 left by the failed one.
    QCOMPARE(zustand.Fehleintrag, 0);
    // The list is now 1 to 10 and holds no 14, yet the answer stays until its button is clicked
    // again.
    QCOMPARE(VierzehnText(zustand), std::string("Ja"));
    QCOMPARE(MaximumText(zustand), std::string("67, 42, 37"));
    QCOMPARE(SortiertText(zustand), std::string("7, 14, 16, 20, 21, 27, 31, 37, 42, 67"));
    // The text is built afresh; nothing of the earlier "14, 20, 16, 42" remains in it.
    Button6Click(zustand); // the new list's even entries alone
    QCOMPARE(GeradeZahlenText(zustand), std::string("2, 4, 6, 8, 10"));
}

QTEST_APPLESS_MAIN(ListeTest)
#include "tst_rules.moc"
