// What every program's announcement test checks of its table: one row per
// click in the order of its Zug, each with a text, under the button's caption;
// and what is said after a click. Header only: these tests link the rules alone.
#pragma once

#include <QString>
#include <QStringList>
#include <QTest>

#include <cstddef>
#include <string>

namespace announcetest {

template <class Table>
void CheckTable(const Table& ansagen, const QStringList& knoepfe)
{
    QStringList captions;
    for (std::size_t i = 0; i < ansagen.size(); ++i) {
        QCOMPARE(static_cast<std::size_t>(ansagen[i].zug), i);
        QVERIFY(ansagen[i].text);
        captions << QString::fromUtf8(ansagen[i].knopf);
    }
    QCOMPARE(captions, knoepfe);
}

// One row of the columns zug, vorher, nachher and text.
template <class Zug, class State>
void CheckSaid(std::string (*ansageNach)(Zug, const State&, const State&))
{
    QFETCH(Zug, zug);
    QFETCH(State, vorher);
    QFETCH(State, nachher);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(ansageNach(zug, vorher, nachher)), text);
}

} // namespace announcetest
