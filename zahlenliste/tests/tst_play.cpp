// Randomised play of the number list window: clicks on any control, random
// typing into any field. After every step the list and every field are
// checked against what the clicked handler must have done, worked out here
// without the list operations: the generator stepped by integer arithmetic,
// the statistics by the standard algorithms.
#include "zahlenliste/window.h"

#include "common/runtime.h"
#include "formtest.h"
#include "randomplay.h"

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

constexpr int kAnzahl = Zustand::kAnzahl;
using Liste = std::array<std::int32_t, kAnzahl>; // entries 1..10 at 0..9
using Texte = formtest::Texts;

Liste Eintraege(const Zustand& zustand)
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

// The number list's window for randomplay::Run.
class Spiel {
public:
    Spiel();

    QWidget* Step(randomplay::Play& play);
    std::optional<QString> Before(const QWidget& ziel);
    void After(const QWidget& ziel, const QByteArray& wo);
    // A fresh run: the list at zero and the generator never seeded; the
    // eight buttons and sixteen fields of the window.
    bool WieBeimStart() const
    {
        return zustand_.Zufall.state == 0 && Eintraege(zustand_) == Liste{} && knoepfe_.size() == 8 &&
               felder_.size() == 16;
    }

private:
    Zustand zustand_;
    const TForm1 form_{zustand_};
    QList<QPushButton*> knoepfe_;
    QList<QLineEdit*> felder_;
    QList<QLineEdit*> eingaben_;
    std::uint32_t generator_ = 0; // the generator as it must stand

    // Before the click.
    Liste listeVorher_;
    Texte texteVorher_;
    std::optional<int> falschesFeld_;
};

Spiel::Spiel() : knoepfe_(form_.findChildren<QPushButton*>()), felder_(form_.findChildren<QLineEdit*>())
{
    for (int i = 1; i <= kAnzahl; ++i)
        eingaben_ << &formtest::Find<QLineEdit>(form_, QStringLiteral("Edit%1").arg(i));
}

QWidget* Spiel::Step(randomplay::Play& play)
{
    if (play.Chance(40)) {
        QLineEdit* ziel = play.Chance(75) ? eingaben_[play.Between(0, kAnzahl - 1)]
                                          : felder_[play.Between(0, felder_.size() - 1)];
        const QString text = play.Chance(15) ? QStringLiteral("14") : play.Text();
        if (text.size() <= 30 && play.Chance(30))
            formtest::Type(*ziel, text);
        else
            ziel->setText(text);
    }
    return play.Chance(90) ? static_cast<QWidget*>(knoepfe_[play.Between(0, knoepfe_.size() - 1)])
                           : felder_[play.Between(0, felder_.size() - 1)];
}

std::optional<QString> Spiel::Before(const QWidget& ziel)
{
    listeVorher_ = Eintraege(zustand_);
    texteVorher_ = formtest::AllTexts(form_);
    // An error box only after "OK" with a field that does not convert,
    // naming that field's text.
    falschesFeld_.reset();
    if (randomplay::ButtonName(ziel) == "Button2") {
        for (int i = 0; i < kAnzahl && !falschesFeld_; ++i)
            if (!randomplay::Converted(texteVorher_[eingaben_[i]->objectName()]))
                falschesFeld_ = i;
    }
    if (falschesFeld_)
        return texteVorher_[eingaben_[*falschesFeld_]->objectName()];
    return std::nullopt;
}

void Spiel::After(const QWidget& ziel, const QByteArray& wo)
{
    const QString name = randomplay::ButtonName(ziel);
    // What the click must have done.
    Liste soll = listeVorher_;
    Texte texteSoll = texteVorher_;
    if (name == "Button1") { // "random"
        for (int i = 0; i < kAnzahl; ++i) {
            generator_ = generator_ * 134775813u + 1u;
            soll[i] = static_cast<std::int32_t>((std::uint64_t{generator_} * 100) >> 32);
            texteSoll[eingaben_[i]->objectName()] = QString::number(soll[i]);
        }
    } else if (name == "Button2") { // "OK": entry by entry up to a field that fails
        for (int i = 0; i < kAnzahl && i != falschesFeld_; ++i)
            soll[i] = *randomplay::Converted(texteVorher_[eingaben_[i]->objectName()]);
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
        soll = Eintraege(zustand_);
        texteSoll[QStringLiteral("Edit16")] = Verbunden(soll);
    }

    const Liste ist = Eintraege(zustand_);
    if (name == "Button8")
        QVERIFY2(std::is_sorted(ist.begin(), ist.end()) &&
                     std::is_permutation(ist.begin(), ist.end(), listeVorher_.begin()),
                 (wo + " sort: " + Verbunden(ist).toUtf8()).constData());
    QVERIFY2(ist == soll, (wo + " after " + name.toUtf8() + " the list is " + Verbunden(ist).toUtf8() +
                           ", expected " + Verbunden(soll).toUtf8())
                              .constData());
    QVERIFY2(zustand_.Liste[0] == 0, wo.constData());
    QVERIFY2(zustand_.Zufall.state == generator_, wo.constData());
    // No control is ever disabled or hidden.
    randomplay::CheckTextsWithAllControlsOn(form_, texteSoll, name, wo);
}

} // namespace

class ZahlenlistePlayTest : public QObject {
    Q_OBJECT

private slots:
    void randomPlayKeepsTheInvariants()
    {
        Spiel spiel;
        QVERIFY(spiel.WieBeimStart());
        randomplay::Run(spiel);
    }
};

KT_TEST_MAIN(ZahlenlistePlayTest)
#include "tst_play.moc"
