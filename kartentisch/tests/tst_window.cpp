/*
 * Tests the card table's window by clicking its buttons, typing into its fields and comparing what
 * it shows with fixed texts. Fenster joins a table, a settable clock and the form, so a test can
 * act through the controls and still read or prepare the table behind them. Most tests first click
 * "Clear Kapital" and then "Neue Karten", because the other buttons of a hand are enabled only in
 * later phases. Error boxes are recorded in one member shared by all tests and cleared after each.
 * The remaining tests cover the layout, the tab order, the spoken messages and clicks that arrive
 * late.
 */
#include "kartentisch/window.h"

#include "common/announce.h"
#include "common/look.h"
#include "common/runtime.h"
#include "formtest.h"
#include "layouttest.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using layouttest::Kind;
using namespace kartentisch;

// Lets Phase be a column type in test data. The macro has to stand outside any namespace and take
// the full name.
Q_DECLARE_METATYPE(kartentisch::Phase)

namespace {

// The buttons by object name.
constexpr char kSpielerNummer[] = "Button2"; // "Spieler Nummer"
constexpr char kNeueKarten[] = "Button3"; // "Neue Karten"
constexpr char kOK[] = "Button4"; // "OK"
constexpr char kAlleTauschen[] = "Button10"; // "Alle Tauschen"
constexpr char kAlleFertig[] = "Button11"; // "alle fertig"
constexpr char kClearKapital[] = "Button12"; // "Clear Kapital"
constexpr char kSetzen[] = "Button7"; // "Setzen"
constexpr char kSehen[] = "Button8"; // "Sehen"
constexpr char kPassen[] = "Button9"; // "Passen"
constexpr char kPause[] = "Button14"; // "Pause"
constexpr char kExit[] = "Button13"; // "Exit"

// The members are built in the order written: table and clock come first because the form is made
// from them, and the form is destroyed before them.
struct Fenster {
    Zustand tisch;
    // The form asks for this value through the lambda at each deal, so a test must set it before
    // the click on "Neue Karten". Left at 0 it still gives a fixed deal.
    std::uint32_t uhrzeit = 0; // the clock's reading at each deal
    TForm1 form{tisch, [this] { return uhrzeit; }};

    QLineEdit* feld(const QString& name) const { return &formtest::Find<QLineEdit>(form, name); }
    QString text(const QString& name) const { return formtest::Text(form, name); }
    // A real left click on the widget, so a disabled button does not react, just as for a user.
    void klick(const char* knopf) const { QTest::mouseClick(&formtest::Find<QPushButton>(form, knopf), Qt::LeftButton); }
    // Sorted, so that the comparison does not depend on the order in which the form's children are
    // found.
    QStringList an() const // the names of the enabled buttons, sorted
    {
        QStringList knoepfe;
        for (QPushButton* b : form.findChildren<QPushButton*>())
            if (b->isEnabled())
                knoepfe << b->objectName();
        knoepfe.sort();
        return knoepfe;
    }
    QStringList karten() const
    {
        return {text("Edit1"), text("Edit2"), text("Edit3"), text("Edit4"), text("Edit5")};
    }
    QList<bool> boxen() const
    {
        QList<bool> ticks;
        // The first box is spelled with a small b. Object names are case-sensitive, so the name
        // must stay as it is.
        for (const char* name : {"Checkbox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"})
            ticks << formtest::Find<QCheckBox>(form, name).isChecked();
        return ticks;
    }
    void ankreuzen(QList<bool> ticks) const
    {
        const char* names[] = {"Checkbox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"};
        // Sets the state outright instead of toggling, so the result does not depend on ticks left
        // from an earlier step.
        for (int k = 0; k < 5; ++k)
            formtest::Find<QCheckBox>(form, names[k]).setChecked(ticks[k]);
    }
    void ansehen(const QString& nummer) const
    {
        feld("Edit6")->setText(nummer);
        klick(kSpielerNummer);
    }
    // In seat order, which is not the order of the field numbers: seat 2's points are in Edit16
    // and its stake is in Edit14.
    QStringList punkte() const { return {text("Edit10"), text("Edit16"), text("Edit13"), text("Edit15")}; }
    QStringList einsaetze() const { return {text("Edit9"), text("Edit14"), text("Edit11"), text("Edit12")}; }
    QList<bool> sitzLabels() const
    {
        QList<bool> on;
        for (const char* name : {"Label6", "Label7", "Label8", "Label9"})
            on << formtest::Find(form, name).isEnabled();
        return on;
    }
    QStringList highScores() const
    {
        return {text("Edit20"), text("Edit21"), text("Edit22"), text("Edit23"), text("Edit24")};
    }
};

// String lists are equal only in the same order, so expected and found names are both sorted.
QStringList Sortiert(QStringList list)
{
    list.sort();
    return list;
}

// "Pause" and "Exit" are in each of the five lists; the other names tell the phases apart.
const QStringList kStart = Sortiert({kClearKapital, kPause, kExit});
const QStringList kBereit = Sortiert({kNeueKarten, kPause, kExit});
const QStringList kAnsehen = Sortiert({kSpielerNummer, kOK, kAlleTauschen, kPause, kExit});
const QStringList kGetauscht = Sortiert({kSpielerNummer, kOK, kAlleFertig, kPause, kExit});
const QStringList kWetten = Sortiert({kSetzen, kSehen, kPassen, kPause, kExit});

} // namespace

class TForm1Test : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void start();
    void buttonsOfEachPhase_data();
    void buttonsOfEachPhase();
    void layout_data();
    void layout();
    void window();
    void tabChainAndFocus();
    void oneHandFromClearKapitalToTheNextDeal();
    void viewingAndMarks();
    void nonSeatNumbers_data();
    void nonSeatNumbers();
    void okFromNonSeatsMovesOnToSeatOne_data();
    void okFromNonSeatsMovesOnToSeatOne();
    void conversionErrorChangesNothing();
    void aDealSaysWhoLooksFirst_data();
    void aDealSaysWhoLooksFirst();
    void threePassenAndTheEndOfAHand();
    void marksSurviveAlleFertigAndNeueKarten();
    void pauseChangesNothingAndExitCloses();
    void lateClickOnADisabledButtonDoesNothing_data();
    void lateClickOnADisabledButtonDoesNothing();

private:
    // Lives as long as the test object, so boxes from one test would still be counted in the next
    // if cleanup did not clear them.
    formtest::ErrorBoxRecorder fehler_;
};

// Qt Test calls this after each test and each data row, also after one that failed.
void TForm1Test::cleanup()
{
    fehler_.clear();
}

// The buttons that are on in each phase of the hand, on a table that is
// in it when the window opens.
void TForm1Test::buttonsOfEachPhase_data()
{
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<QStringList>("on");
    QTest::newRow("before Clear Kapital") << Phase::Anfang << kStart;
    QTest::newRow("between hands") << Phase::Bereit << kBereit;
    QTest::newRow("looking") << Phase::Ansehen << kAnsehen;
    QTest::newRow("exchanged") << Phase::Getauscht << kGetauscht;
    QTest::newRow("betting") << Phase::Setzen << kWetten;
}

// No click leads to the phase here: the table is put into it first, and the form must set its
// buttons from that when it is built.
void TForm1Test::buttonsOfEachPhase()
{
    QFETCH(Phase, phase);
    QFETCH(QStringList, on);
    Zustand tisch;
    tisch.Phase = phase;
    const TForm1 form{tisch};
    QStringList knoepfe;
    for (const QPushButton* knopf : form.findChildren<QPushButton*>())
        if (knopf->isEnabled())
            knoepfe << knopf->objectName();
    QCOMPARE(Sortiert(knoepfe), on);
}

void TForm1Test::start()
{
    Fenster f;
    formtest::CheckStart(f.form, QPoint(359, 116), QSize(665, 560), common::SystemColour::ActiveBorder, {"Label9"});
}

void TForm1Test::layout_data()
{
    using layouttest::AddLabel;
    using layouttest::AddRow;
    layouttest::AddColumns();
    // The card rows are 32 pixels apart: row 3 has its field at 24 + 2 * 32 = 88 and its label 4
    // pixels lower.
    for (int i = 1; i <= 5; ++i) {
        const int top = 24 + 32 * (i - 1);
        const QByteArray n = QByteArray::number(i);
        AddLabel("Label" + n, {23, top + 4}, "Karte " + n, true);
        AddRow("Edit" + n, Kind::Edit, {72, top, 73, 21}, "0", true);
        AddRow(i == 1 ? "Checkbox1" : "CheckBox" + n, Kind::CheckBox, {160, top, 89, 25}, "Tauschen " + n, true);
    }
    AddRow("Button2", Kind::Button, {24, 232, 121, 25}, "Spieler Nummer", false);
    AddRow("Edit6", Kind::Edit, {160, 232, 65, 21}, "1", true);
    AddRow("Button4", Kind::Button, {24, 272, 121, 25}, "OK", false);
    // Button5, Button6 and Button1 are in none of the five phase lists, so they are greyed in
    // every phase.
    AddRow("Button5", Kind::Button, {24, 312, 121, 25}, "Sieger?", false);
    AddRow("Edit7", Kind::Edit, {160, 312, 65, 21}, "0", true);
    AddRow("Button6", Kind::Button, {24, 352, 121, 25}, "Bewerte", false);
    AddRow("Edit8", Kind::Edit, {160, 352, 65, 21}, "0", true);
    AddRow("Button10", Kind::Button, {24, 392, 121, 25}, "Alle Tauschen", false);
    AddRow("Button11", Kind::Button, {24, 432, 121, 25}, "alle fertig", false);
    AddRow("Button3", Kind::Button, {24, 472, 121, 25}, "Neue Karten", false);
    // Of the buttons in this column it is the one enabled at the start.
    AddRow("Button12", Kind::Button, {24, 512, 121, 25}, "Clear Kapital", true);

    AddLabel("Label10", {304, 16}, "gesetzte Punktzahl", true);
    AddLabel("Label15", {472, 16}, "aktuelle Punktzahl", true);
    // The arrays give the field of each seat from top to bottom, since the field numbers are out
    // of order.
    const char* einsatz[] = {"Edit9", "Edit14", "Edit11", "Edit12"};
    const char* kapital[] = {"Edit10", "Edit16", "Edit13", "Edit15"};
    for (int m = 1; m <= 4; ++m) {
        const int top = 56 + 32 * (m - 1);
        const QByteArray spieler = "Spieler " + QByteArray::number(m);
        // The seat labels are numbered in two runs: Label6 to Label9 beside the stakes, Label11 to
        // Label14 beside the points.
        AddLabel("Label" + QByteArray::number(5 + m), {303, top + 4}, spieler, true);
        AddRow(einsatz[m - 1], Kind::Edit, {352, top, 73, 21}, "0", true);
        AddLabel("Label" + QByteArray::number(10 + m), {471, top + 4}, spieler, true);
        AddRow(kapital[m - 1], Kind::Edit, {520, top, 73, 21}, "0", true);
    }
    AddLabel("Label17", {306, 197}, "Pott", true);
    AddRow("Edit18", Kind::Edit, {352, 192, 73, 21}, "0", true);
    AddLabel("Label16", {481, 196}, "Betrag", true);
    AddRow("Edit17", Kind::Edit, {520, 192, 73, 21}, "0", true);
    AddLabel("Label18", {352, 232}, "Aktueller Spieler", true);
    AddRow("Edit19", Kind::Edit, {352, 256, 73, 21}, "0", true);
    AddLabel("Label19", {344, 376}, "HighScore", true);
    for (int i = 0; i < 5; ++i)
        AddRow("Edit" + QByteArray::number(20 + i), Kind::Edit, {344, 400 + 32 * i, 73, 21}, "0", true);

    AddRow("Button7", Kind::Button, {512, 280, 121, 25}, "Setzen", false);
    AddRow("Button8", Kind::Button, {512, 320, 121, 25}, "Sehen", false);
    AddRow("Button9", Kind::Button, {512, 360, 121, 25}, "Passen", false);
    AddRow("Button1", Kind::Button, {512, 400, 121, 25}, "Button1", false);
    AddRow("Button14", Kind::Button, {512, 440, 121, 25}, "Pause", true);
    AddRow("Button13", Kind::Button, {512, 520, 121, 25}, "Exit", true);
}

void TForm1Test::layout()
{
    Fenster f;
    layouttest::CheckRow(f.form);
}

void TForm1Test::window()
{
    Fenster f;
    QCOMPARE(f.form.windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(f.form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(f.form.size(), QSize(665, 560));
    QCOMPARE(f.form.minimumSize(), QSize(0, 0)); // an ordinary sizeable window
    QCOMPARE(f.form.pos(), QPoint(359, 116));
    // 62 controls: 19 labels, 24 edit fields, 14 buttons, 5 check boxes.
    QCOMPARE(f.form.findChildren<QLabel*>().size(), 19);
    QCOMPARE(f.form.findChildren<QLineEdit*>().size(), 24);
    QCOMPARE(f.form.findChildren<QPushButton*>().size(), 14);
    QCOMPARE(f.form.findChildren<QCheckBox*>().size(), 5);
    QCOMPARE(f.an(), kStart);
}

void TForm1Test::tabChainAndFocus()
{
    Fenster f;
    // All 43 controls other than the labels are in the chain, greyed buttons included. The order
    // is not that of the places on the window: the check boxes come after the betting buttons.
    const QStringList chain{"Edit1",    "Edit2",     "Edit3",     "Edit4",     "Edit5",     "Button2",  "Edit6",
                            "Button3",  "Button1",   "Button4",   "Button5",   "Edit7",     "Button6",  "Edit8",
                            "Edit9",    "Edit11",    "Edit12",    "Edit14",    "Edit10",    "Edit13",   "Edit15",
                            "Edit16",   "Button7",   "Button8",   "Button9",   "Checkbox1", "CheckBox2", "CheckBox3",
                            "CheckBox4", "CheckBox5", "Button10", "Button11", "Button12", "Edit18",   "Edit17",
                            "Edit19",   "Edit20",    "Edit21",    "Edit22",    "Edit23",    "Edit24",   "Button13",
                            "Button14"};
    QCOMPARE(layouttest::TabChain(f.form), chain);

    f.form.show();
    // Without an active window there is no focus widget, and the calls below would have nothing to
    // work on.
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Edit1"));
    // Tab walks the enabled controls only: greyed buttons are skipped.
    QStringList walked;
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    QStringList expected;
    for (const QString& name : chain)
        if (formtest::Find(f.form, name).isEnabled())
            expected << name;
    // The focus starts on Edit1, so the first Tab lands on the second entry. At the start 32
    // controls are enabled, so 30 Tabs end on the 31st, Button13; the list appended behind would
    // cover a walk past the end.
    expected = expected.mid(1) + expected;
    QCOMPARE(walked, expected.mid(0, 30));
}

void TForm1Test::oneHandFromClearKapitalToTheNextDeal()
{
    Fenster f;
    // This clock reading gives the deal pinned in the rules test, on which the card and point
    // numbers below depend.
    f.uhrzeit = 45296789u;

    f.klick(kClearKapital);
    QCOMPARE(f.an(), kBereit);
    QCOMPARE(f.punkte(), QStringList(4, "1000"));
    QCOMPARE(f.einsaetze(), QStringList(4, "0"));
    QCOMPARE(f.text("Edit18"), QStringLiteral("0"));
    QCOMPARE(f.text("Edit17"), QStringLiteral("0"));
    QCOMPARE(f.text("Edit19"), QStringLiteral("1"));
    QCOMPARE(f.highScores(), QStringList(5, "0"));
    QCOMPARE(f.sitzLabels(), QList<bool>(4, false));

    f.klick(kNeueKarten);
    QCOMPARE(f.an(), kAnsehen);
    // A deal shows no cards: the five fields stay at 0 until a seat number is asked for.
    QCOMPARE(f.karten(), QStringList(5, "0"));
    QCOMPARE(f.text("Edit6"), QStringLiteral("1"));

    // Seat 1 holds cards 1, 11, 15, 20, 28 of the pinned deal.
    f.ansehen("1");
    QCOMPARE(f.karten(), (QStringList{"1", "3", "4", "5", "7"}));
    // The second tick belongs to seat 1's second card, number 11, which is the one found out of
    // play after the exchange.
    f.ankreuzen({false, true, false, false, false});
    f.klick(kOK);
    QCOMPARE(f.karten(), QStringList(5, "0"));
    // "OK" does three things besides storing the marks: it hides the cards, clears the ticks and
    // puts the next seat's number into the field.
    QCOMPARE(f.text("Edit6"), QStringLiteral("2"));
    QCOMPARE(f.boxen(), QList<bool>(5, false));
    QCOMPARE(f.an(), kAnsehen);
    // No number is typed here, because "OK" has already written it. After seat 4 the field is back
    // at 1.
    for (int seat = 2; seat <= 4; ++seat) {
        f.klick(kSpielerNummer);
        f.klick(kOK);
    }
    QCOMPARE(f.text("Edit6"), QStringLiteral("1"));

    f.klick(kAlleTauschen);
    QCOMPARE(f.an(), kGetauscht);
    QCOMPARE(f.tisch.Kartenbesitzer[11], -1);
    QCOMPARE(f.boxen(), QList<bool>(5, false));

    f.klick(kAlleFertig);
    QCOMPARE(f.an(), kWetten);
    QCOMPARE(f.punkte(), QStringList(4, "999"));
    // The ante takes one point from each seat, so the pot is 4.
    QCOMPARE(f.einsaetze(), QStringList(4, "1"));
    QCOMPARE(f.text("Edit18"), QStringLiteral("4"));
    QCOMPARE(f.text("Edit17"), QStringLiteral("1"));
    QCOMPARE(f.text("Edit19"), QStringLiteral("1"));
    QCOMPARE(f.sitzLabels(), QList<bool>(4, true));

    f.klick(kSetzen);  // seat 1
    f.klick(kPassen);  // seat 2
    QCOMPARE(f.sitzLabels(), (QList<bool>{true, false, true, true}));
    f.klick(kSetzen);  // seat 3
    f.klick(kSetzen);  // seat 4, the bet grows to 3
    QCOMPARE(f.text("Edit17"), QStringLiteral("3"));
    // Each Setzen so far cost 1, because the bet grew only after seat 4 had paid. Seat 2 has
    // staked no more than its ante.
    QCOMPARE(f.einsaetze(), (QStringList{"2", "1", "2", "2"}));
    QCOMPARE(f.punkte(), (QStringList{"998", "999", "998", "998"}));
    // The pot has reached 7 by now, but high scores are entered at the end of a hand.
    QCOMPARE(f.highScores(), QStringList(5, "0"));

    f.klick(kSehen); // seat 1 pays 6, the pot is 13
    QCOMPARE(f.an(), kBereit);
    QCOMPARE(f.text("Edit18"), QStringLiteral("13"));
    QCOMPARE(f.einsaetze(), (QStringList{"8", "1", "2", "2"}));
    // The turn has moved on from seat 1 and skipped seat 2, which has passed.
    QCOMPARE(f.text("Edit19"), QStringLiteral("3"));
    // Seat 3 holds three tens (310) against seat 1's pair of fours (204) and
    // seat 4's single nine (109): it takes the whole pot.
    QCOMPARE(f.punkte(), (QStringList{"992", "999", "1011", "998"}));
    QCOMPARE(f.highScores(), (QStringList{"13", "0", "0", "0", "0"}));
    // The payout leaves the labels alone, so seat 2's is still dark until the next ante.
    QCOMPARE(f.sitzLabels(), (QList<bool>{true, false, true, true}));

    // The next hand: seat 2 opens, the labels return.
    f.klick(kNeueKarten);
    QCOMPARE(f.an(), kAnsehen);
    QCOMPARE(f.einsaetze(), (QStringList{"8", "1", "2", "2"})); // stakes stay on display
    f.klick(kAlleTauschen);
    f.klick(kAlleFertig);
    QCOMPARE(f.text("Edit19"), QStringLiteral("2"));
    QCOMPARE(f.sitzLabels(), QList<bool>(4, true));
    // The new antes replace the old stakes: seat 1 goes from 8 to 1, not to 9.
    QCOMPARE(f.einsaetze(), QStringList(4, "1"));
    QCOMPARE(f.highScores(), (QStringList{"13", "0", "0", "0", "0"}));
}

void TForm1Test::viewingAndMarks()
{
    Fenster f;
    f.klick(kClearKapital);
    f.klick(kNeueKarten);
    // A seat holding ranks 7, 2, 10, 2, 5 is shown in ascending order.
    f.tisch.Kartenbesitzer.fill(0);
    for (int karte : {25, 5, 40, 6, 17})
        f.tisch.Kartenbesitzer[karte] = 3;
    f.ansehen("3");
    QCOMPARE(f.karten(), (QStringList{"2", "2", "5", "7", "10"}));
    QCOMPARE(f.boxen(), QList<bool>(5, false));
    f.ankreuzen({false, true, false, false, false});
    f.klick(kOK);
    QCOMPARE(f.text("Edit6"), QStringLiteral("4"));
    // Viewing the seat again brings its mark back from the table, although "OK" had cleared the
    // boxes.
    f.ansehen("3");
    QCOMPARE(f.boxen(), (QList<bool>{false, true, false, false, false}));
    QCOMPARE(f.tisch.Tauschen[3][2], true);
    QCOMPARE(f.text("Edit6"), QStringLiteral("3")); // not rewritten by viewing
    // 257 keeps its low eight bits: seat 1.
    f.ansehen("257");
    QCOMPARE(int(f.tisch.SpielerNummer), 1);
}

void TForm1Test::nonSeatNumbers_data()
{
    QTest::addColumn<QString>("nummer");
    QTest::addColumn<int>("gespeichert");
    QTest::addColumn<QStringList>("karten");
    // The test puts x into the card fields first, so finding it there afterwards proves that the
    // click wrote nothing into them.
    const QStringList unveraendert(5, "x");
    // The pinned deal's first five stock cards are 2, 3, 6, 10 and 12.
    QTest::newRow("0 shows the stock") << "0" << 0 << QStringList{"1", "1", "2", "3", "3"};
    QTest::newRow("5") << "5" << 5 << unveraendert;
    // The number is kept in eight bits: 300 - 256 = 44.
    QTest::newRow("300 keeps 44") << "300" << 44 << unveraendert;
    QTest::newRow("-1 is 255, never the discarded cards") << "-1" << 255 << unveraendert;
    // The dollar sign marks a hexadecimal number, so this is 255 again.
    QTest::newRow("$FF") << "$FF" << 255 << unveraendert;
    // Pasted text longer than a field's default limit is read whole.
    QTest::newRow("200000 zeros and a 7") << QString(200000, QLatin1Char('0')) + QLatin1Char('7') << 7 << unveraendert;
}

void TForm1Test::nonSeatNumbers()
{
    QFETCH(QString, nummer);
    QFETCH(int, gespeichert);
    QFETCH(QStringList, karten);
    Fenster f;
    f.uhrzeit = 45296789u;
    f.klick(kClearKapital);
    f.klick(kNeueKarten);
    // The row with -1 needs a card whose owner code is -1. It is stored as 255, which must not
    // match that code.
    f.tisch.Kartenbesitzer[1] = -1; // a discarded card
    // Seat 1 is given marks so that ticks taken from a wrong seat would show up in the boxes.
    f.tisch.Tauschen[1] = {false, true, true, true, true, true};
    for (int i = 1; i <= 5; ++i)
        f.feld("Edit" + QString::number(i))->setText("x");
    // All boxes are ticked beforehand, otherwise the check that viewing a non-seat clears them
    // would prove nothing.
    f.ankreuzen({true, true, true, true, true});
    f.ansehen(nummer);
    QCOMPARE(int(f.tisch.SpielerNummer), gespeichert);
    QCOMPARE(f.karten(), karten);
    QCOMPARE(f.boxen(), QList<bool>(5, false)); // no marks exist for a non-seat
    QCOMPARE(fehler_.count(), 0);

    // Copied after the viewing, so the comparison below covers just the click on "OK".
    const auto marken = f.tisch.Tauschen;
    f.ankreuzen({true, false, true, false, true});
    f.klick(kOK);
    QCOMPARE(f.tisch.Tauschen, marken); // nothing stored
    // From any number that is no seat the next one is seat 1, and the card fields are hidden as
    // after a real seat.
    QCOMPARE(f.text("Edit6"), QStringLiteral("1"));
    QCOMPARE(f.karten(), QStringList(5, "0"));
}

void TForm1Test::okFromNonSeatsMovesOnToSeatOne_data()
{
    QTest::addColumn<int>("vorher");
    QTest::addColumn<QString>("nachher");
    QTest::newRow("program start, 0") << 0 << "1";
    QTest::newRow("1") << 1 << "2";
    QTest::newRow("3") << 3 << "4";
    QTest::newRow("4") << 4 << "1";
    QTest::newRow("5") << 5 << "1";
    QTest::newRow("255") << 255 << "1";
}

void TForm1Test::okFromNonSeatsMovesOnToSeatOne()
{
    QFETCH(int, vorher);
    QFETCH(QString, nachher);
    Fenster f;
    f.klick(kClearKapital);
    f.klick(kNeueKarten);
    // Written straight into the table while Edit6 still says 1. "OK" has to count on from the
    // stored number and not from the text in the field.
    f.tisch.SpielerNummer = static_cast<std::uint8_t>(vorher);
    f.klick(kOK);
    QCOMPARE(f.text("Edit6"), nachher);
}

void TForm1Test::conversionErrorChangesNothing()
{
    Fenster f;
    f.uhrzeit = 0u;
    f.klick(kClearKapital);
    f.klick(kNeueKarten);
    // Seat 2 is viewed first and boxes are ticked without storing them, so the failed click has a
    // seat number, cards and ticks that it could spoil.
    f.ansehen("2");
    f.ankreuzen({true, false, false, true, false});
    const QStringList karten = f.karten();
    // A NUL inside and a text past the default limit show whole in the box.
    const QString nul = QStringLiteral("1") + QChar(0) + QStringLiteral("2");
    const QString lang = QString(40000, QLatin1Char('9')) + QLatin1Char('x');
    // A trailing blank and a decimal point make the text invalid. The text with tags must appear
    // in the message as typed, not as formatted text.
    for (const QString& text : {QStringLiteral("abc"), QString(), QStringLiteral("2 "), QStringLiteral("<b>1</b>"),
                                QStringLiteral("1.5"), nul, lang}) {
        f.ansehen(text);
        QCOMPARE(fehler_.count(), 1);
        QCOMPARE(fehler_.last().title, QStringLiteral("tst_kartentisch_window"));
        QCOMPARE(fehler_.last().text, QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(text));
        // The number from the last good click stays; the faulty text remains in the field so that
        // it can be corrected.
        QCOMPARE(int(f.tisch.SpielerNummer), 2);
        QCOMPARE(f.karten(), karten);
        QCOMPARE(f.boxen(), (QList<bool>{true, false, false, true, false}));
        QCOMPARE(f.feld("Edit6")->text(), text);
        QCOMPARE(f.an(), kAnsehen); // the window runs on
        // Said with the field it came from.
        QTRY_COMPARE(common::Announcer::Of(f.form)->Said(),
                     QStringLiteral("Spielernummer: '%1' ist kein gültiger Integerwert.").arg(text));
        // Cleared in each turn, as the count must be exactly 1 for the next text as well.
        fehler_.clear();
    }
}

// A deal says which seat looks first: the one the seat-number field names,
// as typed, or that it names none; the field keeps its text.
void TForm1Test::aDealSaysWhoLooksFirst_data()
{
    QTest::addColumn<QString>("edit6");
    QTest::addColumn<QString>("said");
    QTest::newRow("seat 3") << "3" << "Neue Karten gegeben, verdeckt. Als Nächstes Spieler 3.";
    // Eight bits of 259 leave 259 - 256 = 3. The message must name the seat that a click on
    // "Spieler Nummer" would then show.
    QTest::newRow("259, seat 3 as the click keeps it") << "259" << "Neue Karten gegeben, verdeckt. Als Nächstes Spieler 3.";
    QTest::newRow("seat 5") << "5" << "Neue Karten gegeben, verdeckt. Die Spielernummer nennt keinen Spieler.";
    // Text that is no number gets the same message as a number without a seat; the deal itself
    // goes through.
    QTest::newRow("no number") << "x" << "Neue Karten gegeben, verdeckt. Die Spielernummer nennt keinen Spieler.";
}

void TForm1Test::aDealSaysWhoLooksFirst()
{
    QFETCH(QString, edit6);
    QFETCH(QString, said);
    Fenster f;
    f.klick(kClearKapital);
    // Typed after "Clear Kapital" and before the deal, because the message is made from the text
    // found at the deal.
    f.feld("Edit6")->setText(edit6);
    f.klick(kNeueKarten);
    QTRY_COMPARE(common::Announcer::Of(f.form)->Said(), said);
    QCOMPARE(f.text("Edit6"), edit6);
}

void TForm1Test::threePassenAndTheEndOfAHand()
{
    Fenster f;
    f.klick(kClearKapital);
    f.klick(kNeueKarten);
    f.klick(kAlleTauschen);
    f.klick(kAlleFertig);
    f.klick(kPassen);
    f.klick(kPassen);
    f.klick(kPassen);
    QCOMPARE(f.an(), kBereit);
    // Seats 1 to 3 have passed, so seat 4 takes the pot of 4 without a Sehen: 999 + 4 = 1003.
    QCOMPARE(f.punkte(), (QStringList{"999", "999", "999", "1003"}));
    QCOMPARE(f.text("Edit18"), QStringLiteral("4"));
    QCOMPARE(f.text("Edit19"), QStringLiteral("3"));
    QCOMPARE(f.sitzLabels(), (QList<bool>{false, false, false, true}));
    QCOMPARE(f.highScores(), (QStringList{"4", "0", "0", "0", "0"}));
    // Typed text in a score field is replaced at the next refresh, high scores only at a hand's end.
    f.feld("Edit10")->setText("typed");
    f.feld("Edit20")->setText("typed");
    f.klick(kNeueKarten);
    f.klick(kAlleTauschen);
    f.klick(kAlleFertig);
    // Seat 1 had 999 and pays the next ante, which makes 998. The second hand is not finished, so
    // the typed high score has not been replaced yet.
    QCOMPARE(f.text("Edit10"), QStringLiteral("998"));
    QCOMPARE(f.text("Edit20"), QStringLiteral("typed"));
}

void TForm1Test::marksSurviveAlleFertigAndNeueKarten()
{
    Fenster f;
    f.klick(kClearKapital);
    f.klick(kNeueKarten);
    f.klick(kAlleTauschen);
    // Marks can still be stored after the exchange. No exchange follows in this hand, so nothing
    // uses them up.
    f.ansehen("2");
    f.ankreuzen({false, false, true, false, false});
    f.klick(kOK);
    f.klick(kAlleFertig);
    // One Sehen ends the betting at once, which enables "Neue Karten" again.
    f.klick(kSehen);
    f.klick(kNeueKarten);
    // The mark belongs to the position in the hand and not to a card: it now stands at the third
    // card of the new deal.
    QVERIFY(f.tisch.Tauschen[2][3]);
    f.ansehen("2");
    QCOMPARE(f.boxen(), (QList<bool>{false, false, true, false, false}));
}

void TForm1Test::pauseChangesNothingAndExitCloses()
{
    Fenster f;
    f.form.show();
    f.klick(kClearKapital);
    // A copy of the whole table, so that a change to any compared member by "Pause" would be
    // noticed.
    const Zustand vorher = f.tisch;
    f.klick(kPause);
    QCOMPARE(f.an(), kBereit);
    QVERIFY(vorher == f.tisch);
    f.klick(kExit);
    QVERIFY(!f.form.isVisible());
}

void TForm1Test::lateClickOnADisabledButtonDoesNothing_data()
{
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("then");
    // A key of 0 means that the second button is clicked with the mouse.
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("points");
    // The points after exactly one ante; a second run of "alle fertig" would take them to 998.
    const QStringList ante(4, QStringLiteral("999"));
    QTest::newRow("alle fertig, Return") << kAlleFertig << kAlleFertig << int(Qt::Key_Return) << kWetten << ante;
    QTest::newRow("alle fertig, Space") << kAlleFertig << kAlleFertig << int(Qt::Key_Space) << kWetten << ante;
    QTest::newRow("alle fertig, click") << kAlleFertig << kAlleFertig << 0 << kWetten << ante;
    // "Sehen" ends the hand before "Setzen"'s click comes.
    QTest::newRow("Setzen, then Sehen") << kSetzen << kSehen << 0 << kBereit << QStringList();
}

// The accessibility Press action clicks 100 ms after it is asked for. Where
// a key or a click runs the handler first and it disables the button, the
// late click does nothing.
void TForm1Test::lateClickOnADisabledButtonDoesNothing()
{
    QFETCH(QString, pressed);
    QFETCH(QString, then);
    QFETCH(int, key);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, points);
    Fenster f;
    f.klick(kClearKapital);
    f.klick(kNeueKarten);
    f.klick(kAlleTauschen);
    // "Setzen" and "Sehen" are enabled only during the betting, so the rows that press them need
    // the ante first.
    if (pressed != QLatin1String(kAlleFertig))
        f.klick(kAlleFertig);

    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&formtest::Find<QPushButton>(f.form, pressed));
    QVERIFY(node && node->actionInterface());
    // The action only asks for the click and returns, which leaves time for the key or click below
    // to come first.
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    if (key)
        QTest::keyClick(&formtest::Find<QPushButton>(f.form, then), Qt::Key(key));
    else
        f.klick(qPrintable(then));
    // Checked before the waiting, to make sure that the first handler has run and disabled the
    // pressed button.
    QCOMPARE(f.an(), enabled);
    if (!points.isEmpty())
        QCOMPARE(f.punkte(), points);
    // All texts are kept at this point, so any effect of the late click shows as a difference
    // afterwards.
    const formtest::Texts after = formtest::AllTexts(f.form);

    // Well beyond the 100 ms delay, so the late click has come by the time the window is compared
    // again.
    QTest::qWait(300);
    QCOMPARE(f.an(), enabled);
    QCOMPARE(formtest::Difference(formtest::AllTexts(f.form), after), QByteArray());
}

KT_TEST_MAIN(TForm1Test)
#include "tst_window.moc"
