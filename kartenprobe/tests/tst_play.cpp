// Randomised play of the early card window: clicks on any control, random
// typing into any field, a random clock reading behind every deal. After every
// step the deal, the viewed player and every field are checked against what
// the clicked handler must have done, worked out here without the rules.
// Built once against each program.
#include "kartenprobe/window.h"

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
#include <cstdint>
#include <optional>

namespace {

using kartenprobe::KartenProWert;
using kartenprobe::Zustand;
using Texte = formtest::Texts;

// The hand's ranks in ascending order, each as often as it is held.
QStringList KartenTexte(const KartenProWert& hand)
{
    QStringList karten;
    for (int wert = 1; wert <= kartenprobe::kWerte; ++wert)
        for (int n = 0; n < hand[wert]; ++n)
            karten << QString::number(wert);
    return karten;
}

#if KARTENPROBE_MIT_BEWERTUNG
// The largest group's size × 100 plus the highest rank held that often.
int Punkte(const KartenProWert& hand)
{
    const int groesste = *std::max_element(hand.begin() + 1, hand.end());
    int wert = kartenprobe::kWerte;
    while (hand[wert] != groesste)
        --wert;
    return groesste * 100 + wert;
}

QString SiegerText(const Zustand& zustand)
{
    int beste = 0;
    for (int spieler = 1; spieler <= kartenprobe::kSpieler; ++spieler)
        beste = std::max(beste, Punkte(zustand.Hand[spieler]));
    QString text;
    for (int spieler = 1; spieler <= kartenprobe::kSpieler; ++spieler)
        if (Punkte(zustand.Hand[spieler]) == beste)
            text += QString::number(spieler) + QStringLiteral("   ");
    return text;
}
#endif

// Five cards a hand, twenty in the stock, four of each rank over all; or,
// before the first deal, nothing anywhere.
QByteArray FalscheVerteilung(const Zustand& zustand, bool gegeben)
{
    int imStapel = 0;
    for (int wert = 1; wert <= kartenprobe::kWerte; ++wert) {
        int alle = zustand.Stapel[wert];
        imStapel += zustand.Stapel[wert];
        for (int spieler = 1; spieler <= kartenprobe::kSpieler; ++spieler)
            alle += zustand.Hand[spieler][wert];
        if (alle != (gegeben ? kartenprobe::kKartenProWert : 0))
            return " rank " + QByteArray::number(wert) + " has " + QByteArray::number(alle) + " cards";
    }
    if (imStapel != (gegeben ? 20 : 0))
        return " the stock holds " + QByteArray::number(imStapel);
    for (int spieler = 1; spieler <= kartenprobe::kSpieler; ++spieler) {
        const KartenProWert& hand = zustand.Hand[spieler];
        if (hand[0] != 0 || KartenTexte(hand).size() != (gegeben ? kartenprobe::kKartenProHand : 0))
            return " player " + QByteArray::number(spieler) + " holds " +
                   QByteArray::number(KartenTexte(hand).size()) + " cards";
    }
    return zustand.Stapel[0] == 0 ? QByteArray() : QByteArrayLiteral(" the unused rank 0 is counted");
}

} // namespace

class PlayTest : public QObject {
    Q_OBJECT

private slots:
    void randomPlayKeepsTheInvariants();
};

void PlayTest::randomPlayKeepsTheInvariants()
{
    randomplay::Play play;
    formtest::ErrorBoxRecorder fehler;
    Zustand zustand;
    std::uint32_t uhr = 0;
    const kartenprobe::TForm1 form{zustand, [&uhr] { return uhr; }};
    const QString programm = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();

    const QList<QPushButton*> knoepfe = form.findChildren<QPushButton*>();
    const QList<QLineEdit*> felder = form.findChildren<QLineEdit*>();
    QList<QWidget*> andere; // labels and fields: a click on them does nothing
    for (QWidget* w : form.findChildren<QWidget*>())
        if (!qobject_cast<QPushButton*>(w))
            andere << w;
    QLineEdit* const nummer = &formtest::Find<QLineEdit>(form, "Edit6");
    QVERIFY(knoepfe.size() == 9 && felder.size() == 17 && nummer);
    const auto feld = [&](int n) { return QStringLiteral("Edit%1").arg(n); };

    bool gegeben = false;
    const int schritte = randomplay::Play::Steps(20000);
    for (int schritt = 0; schritt < schritte; ++schritt) {
        const QByteArray wo = "step " + QByteArray::number(schritt) + ", seed " + QByteArray::number(play.seed());

        if (play.Chance(40)) {
            QLineEdit* ziel = play.Chance(60) ? nummer : felder[play.Between(0, felder.size() - 1)];
            // Into the player number often a seat, so that hands are viewed;
            // a multiple of 256 away selects the same one.
            const int umlauf = play.Chance(20) ? 256 * play.Between(-2, 2) : 0;
            const QString text =
                ziel == nummer && play.Chance(50) ? QString::number(play.Between(0, 5) + umlauf) : play.Text();
            if (text.size() <= 30 && play.Chance(30))
                formtest::Type(*ziel, text);
            else
                ziel->setText(text);
        }

        QWidget* ziel = play.Chance(90) ? knoepfe[play.Between(0, knoepfe.size() - 1)]
                                        : andere[play.Between(0, andere.size() - 1)];
        const QString name = qobject_cast<QPushButton*>(ziel) ? ziel->objectName() : QString();
        const Zustand zustandVorher = zustand;
        const Texte texteVorher = formtest::AllTexts(form);
        const QString nummerText = nummer->text();
        uhr = static_cast<std::uint32_t>(play.Between(0, 86399999));
        fehler.clear();

        QTest::mouseClick(ziel, Qt::LeftButton);

        // What the click must have done.
        Zustand soll = zustandVorher;
        Texte texteSoll = texteVorher;
        const std::optional<std::int32_t> wert = randomplay::Converted(nummerText);
        if (name == "Button2" && wert) { // "Spieler Nummer"
            soll.SpielerNummer = static_cast<std::uint8_t>(static_cast<std::uint32_t>(*wert) & 0xFFu);
            if (soll.SpielerNummer >= 1 && soll.SpielerNummer <= kartenprobe::kSpieler) {
                const QStringList karten = KartenTexte(soll.Hand[soll.SpielerNummer]);
                for (int k = 0; k < karten.size() && k < kartenprobe::kKartenProHand; ++k)
                    texteSoll[feld(k + 1)] = karten[k];
            }
        } else if (name == "Button3") { // "Neue Karten": the hands are checked below
            gegeben = true;
            soll.Hand = zustand.Hand;
            soll.Stapel = zustand.Stapel;
        } else if (name == "Button4") { // "Verstecke"
            for (int k = 1; k <= kartenprobe::kKartenProHand; ++k)
                texteSoll[feld(k)] = QStringLiteral("0");
        }
#if KARTENPROBE_MIT_BEWERTUNG
        else if (name == "Button5") { // "Sieger?"
            texteSoll[QStringLiteral("Edit7")] = SiegerText(soll);
        } else if (name == "Button6" && soll.SpielerNummer >= 1 && soll.SpielerNummer <= kartenprobe::kSpieler) {
            texteSoll[QStringLiteral("Edit8")] = QString::number(Punkte(soll.Hand[soll.SpielerNummer])); // "Bewerte"
        }
#endif

        // An error box only after "Spieler Nummer" with text that does not
        // convert; then nothing has changed.
        const bool fehlerErwartet = name == "Button2" && !wert;
        QVERIFY2(fehler.count() == (fehlerErwartet ? 1 : 0), wo.constData());
        if (fehlerErwartet) {
            QCOMPARE(fehler.last().title, programm);
            QCOMPARE(fehler.last().text, QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(nummerText));
        }

        const Zustand& ist = zustand;
        QVERIFY2(ist.SpielerNummer == soll.SpielerNummer, wo.constData());
        QVERIFY2(ist.Hand == soll.Hand && ist.Stapel == soll.Stapel, (wo + " the cards changed").constData());
        QVERIFY2(FalscheVerteilung(ist, gegeben).isEmpty(), (wo + FalscheVerteilung(ist, gegeben)).constData());
        const QByteArray texte = formtest::Difference(formtest::AllTexts(form), texteSoll);
        QVERIFY2(texte.isEmpty(), (wo + " after " + name.toUtf8() + ":" + texte).constData());

        // No operation enables, disables or hides anything.
        for (const QWidget* w : form.findChildren<QWidget*>())
            QVERIFY2(w->isEnabled() && !w->isHidden(), (wo + " " + w->objectName().toUtf8()).constData());
    }
}

KT_TEST_MAIN(PlayTest)
#include "tst_play.moc"
