// Randomised play of the early card window: clicks on any control, random
// typing into any field, a random clock reading behind every deal. After every
// step the deal, the viewed player and every field are checked against what
// the clicked handler must have done, worked out here without the rules.
// Run on both builds' windows (builds.h).
#include "kartenprobe/window.h"

#include "builds.h"

#include "common/runtime.h"
#include "formtest.h"
#include "randomplay.h"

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

// The early card window for randomplay::Run.
class Spiel {
public:
    explicit Spiel(kartenprobe::Knoepfe knoepfe);

    QWidget* Step(randomplay::Play& play);
    std::optional<QString> Before(const QWidget& ziel);
    void After(const QWidget& ziel, const QByteArray& wo);
    // The nine buttons and seventeen fields of the window.
    bool AlleGefunden() const { return knoepfe_.size() == 9 && felder_.size() == 17; }

private:
    static QString feld(int n) { return QStringLiteral("Edit%1").arg(n); }

    Zustand zustand_;
    std::uint32_t uhr_ = 0;
    const bool bewertung_; // "Sieger?" and "Bewerte" bound
    const kartenprobe::TForm1 form_;
    QList<QPushButton*> knoepfe_;
    QList<QLineEdit*> felder_;
    QList<QWidget*> andere_; // labels and fields: a click on them does nothing
    QLineEdit* nummer_;
    bool gegeben_ = false;

    // Before the click.
    Zustand zustandVorher_;
    Texte texteVorher_;
    QString nummerText_;
};

Spiel::Spiel(kartenprobe::Knoepfe knoepfe)
    : bewertung_(knoepfe.Button5Click && knoepfe.Button6Click),
      form_(zustand_, [this] { return uhr_; }, nullptr, knoepfe),
      knoepfe_(form_.findChildren<QPushButton*>()),
      felder_(form_.findChildren<QLineEdit*>()),
      nummer_(&formtest::Find<QLineEdit>(form_, "Edit6"))
{
    for (QWidget* w : form_.findChildren<QWidget*>())
        if (!qobject_cast<QPushButton*>(w))
            andere_ << w;
}

QWidget* Spiel::Step(randomplay::Play& play)
{
    if (play.Chance(40)) {
        QLineEdit* ziel = play.Chance(60) ? nummer_ : felder_[play.Between(0, felder_.size() - 1)];
        // Into the player number often a seat, so that hands are viewed;
        // a multiple of 256 away selects the same one.
        const int umlauf = play.Chance(20) ? 256 * play.Between(-2, 2) : 0;
        const QString text =
            ziel == nummer_ && play.Chance(50) ? QString::number(play.Between(0, 5) + umlauf) : play.Text();
        if (text.size() <= 30 && play.Chance(30))
            formtest::Type(*ziel, text);
        else
            ziel->setText(text);
    }
    QWidget* ziel = play.Chance(90) ? knoepfe_[play.Between(0, knoepfe_.size() - 1)]
                                    : andere_[play.Between(0, andere_.size() - 1)];
    uhr_ = static_cast<std::uint32_t>(play.Between(0, 86399999));
    return ziel;
}

std::optional<QString> Spiel::Before(const QWidget& ziel)
{
    zustandVorher_ = zustand_;
    texteVorher_ = formtest::AllTexts(form_);
    nummerText_ = nummer_->text();
    // An error box only after "Spieler Nummer" with text that does not
    // convert; then nothing has changed.
    if (randomplay::ButtonName(ziel) == "Button2" && !randomplay::Converted(nummerText_))
        return nummerText_;
    return std::nullopt;
}

void Spiel::After(const QWidget& ziel, const QByteArray& wo)
{
    const QString name = randomplay::ButtonName(ziel);
    // What the click must have done.
    Zustand soll = zustandVorher_;
    Texte texteSoll = texteVorher_;
    const std::optional<std::int32_t> wert = randomplay::Converted(nummerText_);
    if (name == "Button2" && wert) { // "Spieler Nummer"
        soll.SpielerNummer = static_cast<std::uint8_t>(static_cast<std::uint32_t>(*wert) & 0xFFu);
        if (soll.SpielerNummer >= 1 && soll.SpielerNummer <= kartenprobe::kSpieler) {
            const QStringList karten = KartenTexte(soll.Hand[soll.SpielerNummer]);
            for (int k = 0; k < karten.size() && k < kartenprobe::kKartenProHand; ++k)
                texteSoll[feld(k + 1)] = karten[k];
        }
    } else if (name == "Button3") { // "Neue Karten": the hands are checked below
        gegeben_ = true;
        soll.Hand = zustand_.Hand;
        soll.Stapel = zustand_.Stapel;
    } else if (name == "Button4") { // "Verstecke"
        for (int k = 1; k <= kartenprobe::kKartenProHand; ++k)
            texteSoll[feld(k)] = QStringLiteral("0");
    }
    else if (bewertung_ && name == "Button5") { // "Sieger?"
        texteSoll[QStringLiteral("Edit7")] = SiegerText(soll);
    } else if (bewertung_ && name == "Button6" && soll.SpielerNummer >= 1 &&
               soll.SpielerNummer <= kartenprobe::kSpieler) {
        texteSoll[QStringLiteral("Edit8")] = QString::number(Punkte(soll.Hand[soll.SpielerNummer])); // "Bewerte"
    }

    const Zustand& ist = zustand_;
    QVERIFY2(ist.SpielerNummer == soll.SpielerNummer, wo.constData());
    QVERIFY2(ist.Hand == soll.Hand && ist.Stapel == soll.Stapel, (wo + " the cards changed").constData());
    QVERIFY2(FalscheVerteilung(ist, gegeben_).isEmpty(), (wo + FalscheVerteilung(ist, gegeben_)).constData());
    // No operation enables, disables or hides anything.
    randomplay::CheckTextsWithAllControlsOn(form_, texteSoll, name, wo);
}

} // namespace

class PlayTest : public QObject {
    Q_OBJECT

public:
    explicit PlayTest(kartenprobe::Knoepfe knoepfe) : knoepfe_(knoepfe) {}

private:
    kartenprobe::Knoepfe knoepfe_;

private slots:
    void randomPlayKeepsTheInvariants()
    {
        Spiel spiel(knoepfe_);
        QVERIFY(spiel.AlleGefunden());
        randomplay::Run(spiel);
    }
};

KARTENPROBE_TEST_MAIN(PlayTest)
#include "tst_play.moc"
