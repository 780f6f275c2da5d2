// Randomised play: thousands of clicks on any control, enabled or not, ticks
// and random typing, with the table's invariants checked after every step.
#include "kartentisch/window.h"

#include "common/runtime.h"
#include "formtest.h"
#include "randomplay.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace kartentisch;

namespace {

using Phase = QSet<QString>; // object names of the enabled buttons

const Phase kStart{"Button12", "Button13", "Button14"};
const Phase kBereit{"Button3", "Button13", "Button14"};
const Phase kAnsehen{"Button2", "Button4", "Button10", "Button13", "Button14"};
const Phase kGetauscht{"Button2", "Button4", "Button11", "Button13", "Button14"};
const Phase kSetzen{"Button7", "Button8", "Button9", "Button13", "Button14"};

} // namespace

class KartentischPlayTest : public QObject {
    Q_OBJECT

private slots:
    void randomPlayKeepsTheInvariants();

private:
    Phase an() const;
    QString text(const char* name) const { return formtest::Text(*form_, name); }
    void pruefeAnzeige() const;
    void pruefeKarten() const;

    Tisch tisch_;
    TForm1* form_ = nullptr;
};

Phase KartentischPlayTest::an() const
{
    Phase on;
    for (QPushButton* b : form_->findChildren<QPushButton*>())
        if (b->isEnabled())
            on.insert(b->objectName());
    return on;
}

void KartentischPlayTest::pruefeAnzeige() const
{
    const auto zeigt = [&](const char* name, std::int32_t wert) {
        QCOMPARE(text(name), QString::number(wert));
    };
    const char* kapital[] = {"Edit10", "Edit16", "Edit13", "Edit15"};
    const char* einsatz[] = {"Edit9", "Edit14", "Edit11", "Edit12"};
    const char* labels[] = {"Label6", "Label7", "Label8", "Label9"};
    for (int sitz = 1; sitz <= kSpieler; ++sitz) {
        zeigt(kapital[sitz - 1], tisch_.Kapital[sitz]);
        zeigt(einsatz[sitz - 1], tisch_.Einsatz[sitz]);
        QCOMPARE(formtest::Find(*form_, labels[sitz - 1]).isEnabled(), tisch_.ImSpiel[sitz]);
    }
    zeigt("Edit18", Pott(tisch_));
    zeigt("Edit17", tisch_.Betrag);
    zeigt("Edit19", tisch_.AktuellerSpieler);
}

void KartentischPlayTest::pruefeKarten() const
{
    int anzahl[kSpieler + 2] = {};
    for (int karte = 1; karte <= kKarten; ++karte) {
        const std::int32_t besitzer = tisch_.Kartenbesitzer[karte];
        QVERIFY(besitzer >= -1 && besitzer <= kSpieler);
        if (besitzer >= 1)
            ++anzahl[besitzer];
    }
    for (int sitz = 1; sitz <= kSpieler; ++sitz)
        QCOMPARE(anzahl[sitz], kHandKarten);
}

void KartentischPlayTest::randomPlayKeepsTheInvariants()
{
    randomplay::Play play;
    TForm1 form(tisch_);
    form_ = &form;
    formtest::ErrorBoxRecorder fehler;

    QList<QPushButton*> knoepfe;
    for (QPushButton* b : form.findChildren<QPushButton*>())
        if (b->objectName() != QLatin1String("Button13")) // "Exit"
            knoepfe << b;
    const QList<QCheckBox*> boxen = form.findChildren<QCheckBox*>();
    const QList<QLineEdit*> felder = form.findChildren<QLineEdit*>();
    QLineEdit* const nummer = &formtest::Find<QLineEdit>(form, "Edit6");

    bool gegeben = false;
    int verloren = 0;
    const auto kapital = [&] {
        std::int64_t s = 0;
        for (int sitz = 1; sitz <= kSpieler; ++sitz)
            s += tisch_.Kapital[sitz];
        return s;
    };
    const auto summe = [&] { return kapital() + Pott(tisch_); };

    const int schritte = randomplay::Play::Steps(20000);
    for (int schritt = 0; schritt < schritte; ++schritt) {
        const QByteArray wo = "step " + QByteArray::number(schritt) + ", seed " + QByteArray::number(play.seed());
        const int art = play.Between(1, 100);
        if (art <= 10) {
            boxen[play.Between(0, boxen.size() - 1)]->toggle();
            continue;
        }
        if (art <= 25) {
            QLineEdit* feld = play.Chance(60) ? nummer : felder[play.Between(0, felder.size() - 1)];
            feld->setText(play.Text());
            continue;
        }
        // Mostly the enabled buttons, so that play goes on; now and then any.
        QPushButton* knopf = nullptr;
        if (play.Chance(80)) {
            QList<QPushButton*> aktiv;
            for (QPushButton* b : knoepfe)
                if (b->isEnabled())
                    aktiv << b;
            knopf = aktiv[play.Between(0, aktiv.size() - 1)];
        } else {
            knopf = knoepfe[play.Between(0, knoepfe.size() - 1)];
        }
        const QString name = knopf->objectName();
        const bool wirkt = knopf->isEnabled();
        const Phase phaseVorher = an();
        const std::int64_t summeVorher = summe();
        const QString nummerText = nummer->text();
        const Tisch tischVorher = tisch_;
        fehler.clear();

        QTest::mouseClick(knopf, Qt::LeftButton);

        // An error box only after "Spieler Nummer" with text that does not convert.
        const bool fehlerErwartet = wirkt && name == "Button2" && !randomplay::Converted(nummerText);
        QVERIFY2(fehler.count() == (fehlerErwartet ? 1 : 0), wo.constData());
        if (fehlerErwartet) {
            QCOMPARE(fehler.last().text, QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(nummerText));
            QVERIFY2(tisch_ == tischVorher, wo.constData());
        }
        if (!wirkt)
            QVERIFY2(tisch_ == tischVorher && an() == phaseVorher, wo.constData());

        const Phase phase = an();
        QVERIFY2(phase == kStart || phase == kBereit || phase == kAnsehen || phase == kGetauscht || phase == kSetzen,
                 wo.constData());
        gegeben = gegeben || (wirkt && name == "Button3");
        if (gegeben)
            pruefeKarten();
        for (int platz = 2; platz <= kPlaetze; ++platz)
            QVERIFY2(tisch_.HighScore[platz - 1] >= tisch_.HighScore[platz], wo.constData());

        const bool refresh = wirkt && (name == "Button12" || name == "Button11" || name == "Button7" ||
                                       name == "Button8" || name == "Button9");
        if (refresh) {
            pruefeAnzeige();
            if (QTest::currentTestFailed())
                QFAIL(wo.constData());
        }
        if (wirkt && name == "Button12")
            verloren = 0;
        // The points ledger: during the betting nothing is lost; at the payout at most
        // three points (the remainder of a split).
        if (phase == kSetzen)
            QVERIFY2(summe() == 4000 - verloren, wo.constData());
        if (phaseVorher == kSetzen && phase == kBereit) {
            // The pot is paid out but still shown: what the points did not gain is lost.
            const std::int64_t rest = summeVorher - kapital();
            QVERIFY2(rest >= 0 && rest <= 3, wo.constData());
            verloren += static_cast<int>(rest);
            for (int platz = 1; platz <= kPlaetze; ++platz)
                QCOMPARE(text(("Edit" + QByteArray::number(19 + platz)).constData()),
                         QString::number(tisch_.HighScore[platz]));
        }
        if (wirkt && name == "Button2" && !fehlerErwartet && IstSitz(tisch_.SpielerNummer)) {
            const Karten karten = KartenVon(tisch_, tisch_.SpielerNummer);
            for (int k = 1; k <= karten.anzahl; ++k)
                QCOMPARE(text(("Edit" + QByteArray::number(k)).constData()),
                         QString::number(KartenWert(karten.karte[k])));
        }
    }
    form_ = nullptr;
}

KT_TEST_MAIN(KartentischPlayTest)
#include "tst_play.moc"
