// Randomised play of the number list window: clicks on any control, random
// typing into any field. After every step the list and every field are
// checked against what the clicked handler must have done, worked out here
// without the list operations: the generator stepped by integer arithmetic,
// the statistics by the standard algorithms.
#include "zahlenliste/window.h"

#include "common/runtime.h"
#include "formtest.h"
#include "randomplay.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>

using namespace zahlenliste;

namespace {

constexpr int kAnzahl = Listenzustand::kAnzahl;
using Liste = std::array<std::int32_t, kAnzahl>; // entries 1..10 at 0..9
using Texte = formtest::Texts;

Liste Eintraege(const Listenzustand& zustand)
{
    Liste liste;
    std::copy(zustand.Liste.begin() + 1, zustand.Liste.end(), liste.begin());
    return liste;
}

QString Verbunden(const auto& werte)
{
    QStringList texte;
    for (const std::int32_t wert : werte)
        texte << QString::number(wert);
    return texte.join(QStringLiteral(", "));
}

// The exact tenth of the sum, one decimal at most, the locale's separator.
QString Mittel(const Liste& liste)
{
    std::int64_t summe = 0;
    for (const std::int32_t wert : liste)
        summe += wert;
    const std::int64_t betrag = std::llabs(summe);
    QString text = summe < 0 ? QStringLiteral("-") : QString();
    text += QString::number(betrag / 10);
    if (betrag % 10 != 0)
        text += QLatin1Char(*std::localeconv()->decimal_point) + QString::number(betrag % 10);
    return text;
}

} // namespace

class ZahlenlistePlayTest : public QObject {
    Q_OBJECT

private slots:
    void randomPlayKeepsTheInvariants();
};

void ZahlenlistePlayTest::randomPlayKeepsTheInvariants()
{
    // A fresh run: the list at zero and the generator never seeded.
    Listenzustand zustand;
    QCOMPARE(zustand.Zufall.state, 0u);
    const TForm1 form{zustand};
    QVERIFY(Eintraege(zustand) == Liste{});

    randomplay::Play play;
    formtest::ErrorBoxRecorder boxen;
    const QString programm = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();

    const QList<QPushButton*> knoepfe = form.findChildren<QPushButton*>();
    const QList<QLineEdit*> felder = form.findChildren<QLineEdit*>();
    QList<QLineEdit*> eingaben;
    for (int i = 1; i <= kAnzahl; ++i)
        eingaben << &formtest::Find<QLineEdit>(form, QStringLiteral("Edit%1").arg(i));
    QVERIFY(knoepfe.size() == 8 && felder.size() == 16);

    std::uint32_t generator = 0; // the generator as it must stand
    const int schritte = randomplay::Play::Steps(20000);
    for (int schritt = 0; schritt < schritte; ++schritt) {
        const QByteArray wo = "step " + QByteArray::number(schritt) + ", seed " + QByteArray::number(play.seed());

        if (play.Chance(40)) {
            QLineEdit* ziel = play.Chance(75) ? eingaben[play.Between(0, kAnzahl - 1)]
                                              : felder[play.Between(0, felder.size() - 1)];
            const QString text = play.Chance(15) ? QStringLiteral("14") : play.Text();
            if (text.size() <= 30 && play.Chance(30))
                formtest::Type(*ziel, text);
            else
                ziel->setText(text);
        }

        QWidget* ziel = play.Chance(90) ? static_cast<QWidget*>(knoepfe[play.Between(0, knoepfe.size() - 1)])
                                        : felder[play.Between(0, felder.size() - 1)];
        const QString name = qobject_cast<QPushButton*>(ziel) ? ziel->objectName() : QString();
        const Liste listeVorher = Eintraege(zustand);
        const Texte texteVorher = formtest::AllTexts(form);
        boxen.clear();

        QTest::mouseClick(ziel, Qt::LeftButton);

        // What the click must have done.
        Liste soll = listeVorher;
        Texte texteSoll = texteVorher;
        std::optional<int> falschesFeld;
        if (name == "Button1") { // "random"
            for (int i = 0; i < kAnzahl; ++i) {
                generator = generator * 134775813u + 1u;
                soll[i] = static_cast<std::int32_t>((std::uint64_t{generator} * 100) >> 32);
                texteSoll[eingaben[i]->objectName()] = QString::number(soll[i]);
            }
        } else if (name == "Button2") { // "OK": entry by entry up to a field that fails
            for (int i = 0; i < kAnzahl && !falschesFeld; ++i) {
                if (const std::optional<std::int32_t> wert = randomplay::Converted(texteVorher[eingaben[i]->objectName()]))
                    soll[i] = *wert;
                else
                    falschesFeld = i;
            }
        } else if (name == "Button3") { // "Mittelwert"
            texteSoll[QStringLiteral("Edit12")] = Mittel(soll);
        } else if (name == "Button4") { // "Maximum": the three largest entries
            Liste absteigend = soll;
            std::sort(absteigend.begin(), absteigend.end(), std::greater<>());
            texteSoll[QStringLiteral("Edit11")] = Verbunden(std::array{absteigend[0], absteigend[1], absteigend[2]});
        } else if (name == "Button5") { // "Minimum"
            texteSoll[QStringLiteral("Edit13")] = QString::number(*std::min_element(soll.begin(), soll.end()));
        } else if (name == "Button7") { // "14 in Liste?"
            const bool da = std::count(soll.begin(), soll.end(), 14) > 0;
            texteSoll[QStringLiteral("Edit14")] = da ? QStringLiteral("Ja") : QStringLiteral("Nein");
        } else if (name == "Button6") { // "gerade Zahlen"
            QList<std::int32_t> gerade;
            for (const std::int32_t wert : soll)
                if ((static_cast<std::uint32_t>(wert) & 1u) == 0)
                    gerade << wert;
            texteSoll[QStringLiteral("Edit15")] = Verbunden(gerade);
        } else if (name == "Button8") { // "sort": checked below as a sorted permutation
            soll = Eintraege(zustand);
            texteSoll[QStringLiteral("Edit16")] = Verbunden(soll);
        }

        // An error box only after "OK" with a field that does not convert,
        // naming that field's text.
        QVERIFY2(boxen.count() == (falschesFeld ? 1 : 0), wo.constData());
        if (falschesFeld) {
            QCOMPARE(boxen.last().title, programm);
            QCOMPARE(boxen.last().text, QStringLiteral("'%1' ist kein gültiger Integerwert.")
                                     .arg(texteVorher[eingaben[*falschesFeld]->objectName()]));
        }

        const Liste ist = Eintraege(zustand);
        if (name == "Button8")
            QVERIFY2(std::is_sorted(ist.begin(), ist.end()) &&
                         std::is_permutation(ist.begin(), ist.end(), listeVorher.begin()),
                     (wo + " sort: " + Verbunden(ist).toUtf8()).constData());
        QVERIFY2(ist == soll, (wo + " after " + name.toUtf8() + " the list is " + Verbunden(ist).toUtf8() +
                               ", expected " + Verbunden(soll).toUtf8())
                                  .constData());
        QVERIFY2(zustand.Liste[0] == 0, wo.constData());
        QVERIFY2(zustand.Zufall.state == generator, wo.constData());
        const QByteArray texte = formtest::Difference(formtest::AllTexts(form), texteSoll);
        QVERIFY2(texte.isEmpty(), (wo + " after " + name.toUtf8() + ":" + texte).constData());

        // No control is ever disabled or hidden.
        for (const QWidget* w : form.findChildren<QWidget*>())
            QVERIFY2(w->isEnabled() && !w->isHidden(), (wo + " " + w->objectName().toUtf8()).constData());
    }
}

KT_TEST_MAIN(ZahlenlistePlayTest)
#include "tst_play.moc"
