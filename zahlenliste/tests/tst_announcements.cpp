/*
 * Checks the sentence spoken after each click of the number list. said_data() builds one row per
 * case from the click, the state before it, the state after it and the text expected, and said()
 * hands AnsageNach to the shared checker for each row. The states after a result button come from
 * running the real click function on a copy of the list, while the texts are written out by hand.
 */
#include "zahlenliste/announcements.h"

#include "announcetest.h"

#include <QTest>

using namespace zahlenliste;

Q_DECLARE_METATYPE(zahlenliste::Zustand)
Q_DECLARE_METATYPE(zahlenliste::Zug)

namespace {

// The first value fills slot 0, which is no entry of the list, so callers put a 0 in front of
// their ten numbers.
Zustand Liste(std::array<std::int32_t, Zustand::kAnzahl + 1> liste)
{
    Zustand z;
    z.Liste = liste;
    return z;
}

} // namespace

class AnsagenTest : public QObject {
    Q_OBJECT

private slots:
    void table();
    void said_data();
    void said();
};

void AnsagenTest::table()
{
    announcetest::CheckTable(kAnsagen, {"random", "OK", "Maximum", "Mittelwert", "Minimum", "14 in Liste?",
                                        "gerade Zahlen", "sort"});
}

void AnsagenTest::said_data()
{
    QTest::addColumn<Zug>("zug");
    QTest::addColumn<Zustand>("vorher");
    QTest::addColumn<Zustand>("nachher");
    QTest::addColumn<QString>("text");
    const Zustand start;
    const Zustand liste = Liste({0, 86, -3, 14, 42, 67, 9, 9, 0, 2147483647, -2147483648});
    const QString zahlen = "86, -3, 14, 42, 67, 9, 9, 0, 2147483647, -2147483648";

    QTest::newRow("random") << Zug::Random << start << liste << "Zufallszahlen: " + zahlen + ".";
    QTest::newRow("OK") << Zug::Ok << start << liste << "Gelesen: " + zahlen + ".";
    QTest::newRow("OK, ten zeros") << Zug::Ok << liste << start << "Gelesen: 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.";

    // Each result as its field shows it, by the button's caption.
    const auto mit = [&liste](void (*klick)(Zustand&)) {
        // Works on a copy, so "sort" cannot reorder the list that the other rows start from.
        Zustand z = liste;
        klick(z);
        return z;
    };
    QTest::newRow("Maximum") << Zug::Maximum << liste << mit(Button4Click) << "Maximum: 2147483647, 86, 67.";
    // The two extremes cancel to -1, so the sum is 224 - 1 = 223 and the mean 22.3.
    QTest::newRow("Mittelwert") << Zug::Mittelwert << liste << mit(Button3Click) << "Mittelwert: 22.3."; // the C locale's point
    QTest::newRow("Minimum") << Zug::Minimum << liste << mit(Button5Click) << "Minimum: -2147483648.";
    QTest::newRow("14 in Liste?") << Zug::Vierzehn << liste << mit(Button7Click) << "14 in Liste?: Ja.";
    QTest::newRow("gerade Zahlen") << Zug::GeradeZahlen << liste << mit(Button6Click)
                                   << "gerade Zahlen: 86, 14, 42, 0, -2147483648.";
    Zustand ungerade = Liste({0, 1, 3, 5, 7, 9, 11, 13, 15, 17, 19});
    Button6Click(ungerade);
    // With no even entry the sentence says "keine" instead of ending after the colon.
    QTest::newRow("gerade Zahlen, none") << Zug::GeradeZahlen << ungerade << ungerade << "gerade Zahlen: keine.";
    QTest::newRow("sort") << Zug::Sort << liste << mit(Button8Click)
                          << "sort: -2147483648, -3, 0, 9, 9, 14, 42, 67, 86, 2147483647.";
}

void AnsagenTest::said()
{
    announcetest::CheckSaid(AnsageNach);
}

QTEST_APPLESS_MAIN(AnsagenTest)
#include "tst_announcements.moc"
