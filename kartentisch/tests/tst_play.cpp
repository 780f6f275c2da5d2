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

// The five sets differ from one another, so the set of enabled buttons alone tells the phase.
// Button13 and Button14 are in all of them.
const Phase kStart{"Button12", "Button13", "Button14"};
const Phase kBereit{"Button3", "Button13", "Button14"};
const Phase kAnsehen{"Button2", "Button4", "Button10", "Button13", "Button14"};
const Phase kGetauscht{"Button2", "Button4", "Button11", "Button13", "Button14"};
const Phase kSetzen{"Button7", "Button8", "Button9", "Button13", "Button14"};

// The card table for randomplay::Run.
class Spiel {
public:
    Spiel();

    // Returns the button to click, or nullptr when the step was a tick or typed text and is
    // already done.
    QWidget* Step(randomplay::Play& play);
    std::optional<QString> Before(const QWidget& ziel);
    void After(const QWidget& ziel, const QByteArray& wo);

private:
    Phase an() const;
    QString text(const char* name) const { return formtest::Text(form_, name); }
    void pruefeAnzeige() const;
    void pruefeKarten() const;
    std::int64_t kapital() const;
    std::int64_t summe() const { return kapital() + Pott(tisch_); }

    Zustand tisch_;
    // Read through the lambda at the time of the call, so a new value set here reaches the form.
    // It and tisch_ stand before form_, which is built from them.
    std::uint32_t uhr_ = 0; // the clock's reading at the next deal
    TForm1 form_{tisch_, [this] { return uhr_; }};
    QList<QPushButton*> knoepfe_;
    QList<QCheckBox*> boxen_;
    QList<QLineEdit*> felder_;
    QLineEdit* nummer_;

    bool gegeben_ = false;
    // Points lost to uneven splits since the last click on Button12 that had an effect.
    int verloren_ = 0;

    // Before the click.
    bool wirkt_ = false;
    Phase phaseVorher_;
    std::int64_t summeVorher_ = 0;
    Zustand tischVorher_;
    bool fehlerErwartet_ = false;
};

Spiel::Spiel()
    : boxen_(form_.findChildren<QCheckBox*>()),
      felder_(form_.findChildren<QLineEdit*>()),
      nummer_(&formtest::Find<QLineEdit>(form_, "Edit6"))
{
    // A click on Button13 closes the window, so it is kept out of the random clicks; an() still
    // counts it among the enabled buttons.
    for (QPushButton* b : form_.findChildren<QPushButton*>())
        if (b->objectName() != QLatin1String("Button13")) // "Exit"
            knoepfe_ << b;
}

Phase Spiel::an() const
{
    Phase on;
    for (QPushButton* b : form_.findChildren<QPushButton*>())
        if (b->isEnabled())
            on.insert(b->objectName());
    return on;
}

// Seats count from 1. The sum is 64 bits wide, so four 32-bit amounts cannot overflow it.
std::int64_t Spiel::kapital() const
{
    std::int64_t s = 0;
    for (int sitz = 1; sitz <= kSpieler; ++sitz)
        s += tisch_.Kapital[sitz];
    return s;
}

void Spiel::pruefeAnzeige() const
{
    const auto zeigt = [&](const char* name, std::int32_t wert) {
        QCOMPARE(text(name), QString::number(wert));
    };
    // The field numbers do not follow the seats: seat 2's points are in Edit16, seat 3's in
    // Edit13.
    const char* kapital[] = {"Edit10", "Edit16", "Edit13", "Edit15"};
    const char* einsatz[] = {"Edit9", "Edit14", "Edit11", "Edit12"};
    const char* labels[] = {"Label6", "Label7", "Label8", "Label9"};
    for (int sitz = 1; sitz <= kSpieler; ++sitz) {
        zeigt(kapital[sitz - 1], tisch_.Kapital[sitz]);
        zeigt(einsatz[sitz - 1], tisch_.Einsatz[sitz]);
        QCOMPARE(formtest::Find(form_, labels[sitz - 1]).isEnabled(), tisch_.ImSpiel[sitz]);
    }
    zeigt("Edit18", Pott(tisch_));
    zeigt("Edit17", tisch_.Betrag);
    zeigt("Edit19", tisch_.AktuellerSpieler);
}

void Spiel::pruefeKarten() const
{
    // Indexed by owner. Codes -1 and 0 belong to no seat and are not counted, and the range check
    // comes before the code serves as an index.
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

QWidget* Spiel::Step(randomplay::Play& play)
{
    // Of 100 steps about 10 toggle a box, 15 type into a field and 75 click a button.
    const int art = play.Between(1, 100);
    if (art <= 10) {
        boxen_[play.Between(0, boxen_.size() - 1)]->toggle();
        return nullptr;
    }
    if (art <= 25) {
        // Edit6 gets most of the typing, because its text decides what Button2 does.
        QLineEdit* feld = play.Chance(60) ? nummer_ : felder_[play.Between(0, felder_.size() - 1)];
        feld->setText(play.Text());
        return nullptr;
    }
    // A time of day in milliseconds, 0 to 24 * 60 * 60 * 1000 - 1. It is set before the button is
    // chosen, as any click may turn out to be a deal.
    uhr_ = static_cast<std::uint32_t>(play.Between(0, 86399999));
    // Mostly the enabled buttons, so that play goes on; now and then any.
    if (play.Chance(80)) {
        QList<QPushButton*> aktiv;
        for (QPushButton* b : knoepfe_)
            if (b->isEnabled())
                aktiv << b;
        // The list cannot be empty here: Button14 is enabled in each of the five phases and is in
        // knoepfe_.
        return aktiv[play.Between(0, aktiv.size() - 1)];
    }
    return knoepfe_[play.Between(0, knoepfe_.size() - 1)];
}

std::optional<QString> Spiel::Before(const QWidget& ziel)
{
    const QString name = randomplay::ButtonName(ziel);
    // Taken before the click, since the handler may disable its own button.
    wirkt_ = ziel.isEnabled();
    phaseVorher_ = an();
    summeVorher_ = summe();
    tischVorher_ = tisch_;
    // An error box only after "Spieler Nummer" with text that does not convert.
    const QString nummerText = nummer_->text();
    fehlerErwartet_ = wirkt_ && name == "Button2" && !randomplay::Converted(nummerText);
    return fehlerErwartet_ ? std::optional(nummerText) : std::nullopt;
}

void Spiel::After(const QWidget& ziel, const QByteArray& wo)
{
    const QString name = randomplay::ButtonName(ziel);
    if (fehlerErwartet_)
        QVERIFY2(tisch_ == tischVorher_, wo.constData());
    if (!wirkt_)
        QVERIFY2(tisch_ == tischVorher_ && an() == phaseVorher_, wo.constData());

    const Phase phase = an();
    QVERIFY2(phase == kStart || phase == kBereit || phase == kAnsehen || phase == kGetauscht || phase == kSetzen,
             wo.constData());
    // On a fresh table the seats hold no cards, so the count of five each is checked only from the
    // first deal on.
    gegeben_ = gegeben_ || (wirkt_ && name == "Button3");
    if (gegeben_)
        pruefeKarten();
    for (int platz = 2; platz <= kPlaetze; ++platz)
        QVERIFY2(tisch_.HighScore[platz - 1] >= tisch_.HighScore[platz], wo.constData());

    // Random typing may have overwritten the score fields, so they are compared with the table
    // only right after a click that rewrites them.
    const bool refresh = wirkt_ && (name == "Button12" || name == "Button11" || name == "Button7" ||
                                    name == "Button8" || name == "Button9");
    if (refresh)
        pruefeAnzeige();
    // Button12 gives each seat 1000 points again, so the ledger restarts at 4000. This must come
    // before the checks below, which subtract verloren_.
    if (wirkt_ && name == "Button12")
        verloren_ = 0;
    // The points ledger: during the betting nothing is lost; at the payout at most
    // three points (the remainder of a split).
    if (phase == kSetzen)
        QVERIFY2(summe() == 4000 - verloren_, wo.constData());
    if (phaseVorher_ == kSetzen && phase == kBereit) {
        // The pot is paid out but still shown: what the points did not gain is lost.
        const std::int64_t rest = summeVorher_ - kapital();
        // A pot of 9 split between two winners gives 4 to each and leaves a rest of 1; with four
        // winners at most 3 can remain.
        QVERIFY2(rest >= 0 && rest <= 3, wo.constData());
        verloren_ += static_cast<int>(rest);
        // Places 1 to 5 are shown in Edit20 to Edit24.
        for (int platz = 1; platz <= kPlaetze; ++platz)
            QCOMPARE(text(("Edit" + QByteArray::number(19 + platz)).constData()),
                     QString::number(tisch_.HighScore[platz]));
    }
    // After a failed conversion the old seat number still stands while the card fields may hold
    // typed text, so that case is left out.
    if (wirkt_ && name == "Button2" && !fehlerErwartet_ && IstSitz(tisch_.SpielerNummer)) {
        const Karten karten = KartenVon(tisch_, tisch_.SpielerNummer);
        for (int k = 1; k <= karten.anzahl; ++k)
            QCOMPARE(text(("Edit" + QByteArray::number(k)).constData()),
                     QString::number(KartenWert(karten.karte[k])));
    }
}

} // namespace

class KartentischPlayTest : public QObject {
    Q_OBJECT

private slots:
    void randomPlayKeepsTheInvariants()
    {
        Spiel spiel;
        randomplay::Run(spiel);
    }
};

KT_TEST_MAIN(KartentischPlayTest)
#include "tst_play.moc"
