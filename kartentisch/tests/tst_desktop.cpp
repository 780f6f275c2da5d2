// The card table's window as the desktop meets it: its accessibility tree,
// play by keyboard alone, the fit of its texts, its icon and desktop entry.
#include "desktopsuite.h"
#include "desktoptest.h"
#include "formtest.h"
#include "kartentisch/window.h"

#include "common/announce.h"

#include "common/runtime.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

using namespace kartentisch;

namespace {

constexpr auto kLabel = "readonly";
constexpr auto kOn = "focusable";
constexpr auto kOff = "disabled focusable";

QString StatesOf(TForm1& form, const char* object)
{
    return desktoptest::StatesOf(QAccessible::queryAccessibleInterface(&formtest::Find(form, object))->state());
}

} // namespace

class DesktopKartentischTest : public desktoptest::SuiteOf<TForm1> {
    Q_OBJECT

public:
    DesktopKartentischTest() : SuiteOf("kartentisch") {}

private:
    void AccessibleRows() const override;
    void DescriptionRows() const override;
    void TextRows() const override;
    int Controls() const override { return 62; }
    QString StateAtStart() const override { return QStringLiteral("Noch kein Spiel. Als Nächstes Clear Kapital."); }

private slots:
    void everyFieldIsNamed();
    void keyboardPlay();
    void wholeHandByKeyboard_data();
    void wholeHandByKeyboard();
    void focusGoesToTheNextStep_data();
    void focusGoesToTheNextStep();
    void focusMovesOnceBeforeTheNews_data();
    void focusMovesOnceBeforeTheNews();
};

void DesktopKartentischTest::AccessibleRows() const
{
    // The window at start, with the focus in the first card field. A label
    // labels the field it names whole; the points fields (seat and column)
    // and the high scores (their place) say more than any label, and have
    // none (a screen reader would say the label alone).
    desktoptest::AddWindow("Form1", "Form1");
    desktoptest::AddLabel("Label1", "Karte 1", "Edit1");
    desktoptest::AddEdit("Edit1", "Karte 1", "focusable focused editable");
    desktoptest::AddLabel("Label2", "Karte 2", "Edit2");
    desktoptest::AddEdit("Edit2", "Karte 2");
    desktoptest::AddLabel("Label3", "Karte 3", "Edit3");
    desktoptest::AddEdit("Edit3", "Karte 3");
    desktoptest::AddLabel("Label4", "Karte 4", "Edit4");
    desktoptest::AddEdit("Edit4", "Karte 4");
    desktoptest::AddLabel("Label5", "Karte 5", "Edit5");
    desktoptest::AddEdit("Edit5", "Karte 5");
    desktoptest::AddButton("Button2", "Spieler Nummer", kOff);
    desktoptest::AddEdit("Edit6", "Spielernummer");
    desktoptest::AddButton("Button3", "Neue Karten", kOff);
    desktoptest::AddButton("Button1", "Button1", kOff);
    desktoptest::AddButton("Button4", "OK", kOff);
    desktoptest::AddButton("Button5", "Sieger?", kOff);
    desktoptest::AddEdit("Edit7", "Sieger");
    desktoptest::AddButton("Button6", "Bewerte", kOff);
    desktoptest::AddEdit("Edit8", "Bewertung");
    desktoptest::AddLabel("Label6", "Spieler 1");
    desktoptest::AddEdit("Edit9", "Spieler 1 gesetzte Punktzahl");
    desktoptest::AddLabel("Label7", "Spieler 2");
    desktoptest::AddLabel("Label8", "Spieler 3");
    desktoptest::AddEdit("Edit11", "Spieler 3 gesetzte Punktzahl");
    desktoptest::AddLabel("Label9", "Spieler 4");
    desktoptest::AddEdit("Edit12", "Spieler 4 gesetzte Punktzahl");
    desktoptest::AddLabel("Label10", "gesetzte Punktzahl");
    desktoptest::AddEdit("Edit14", "Spieler 2 gesetzte Punktzahl");
    desktoptest::AddLabel("Label11", "Spieler 1");
    desktoptest::AddEdit("Edit10", "Spieler 1 aktuelle Punktzahl");
    desktoptest::AddLabel("Label12", "Spieler 2");
    desktoptest::AddLabel("Label13", "Spieler 3");
    desktoptest::AddEdit("Edit13", "Spieler 3 aktuelle Punktzahl");
    desktoptest::AddLabel("Label14", "Spieler 4");
    desktoptest::AddEdit("Edit15", "Spieler 4 aktuelle Punktzahl");
    desktoptest::AddLabel("Label15", "aktuelle Punktzahl");
    desktoptest::AddEdit("Edit16", "Spieler 2 aktuelle Punktzahl");
    desktoptest::AddButton("Button7", "Setzen", kOff);
    desktoptest::AddButton("Button8", "Sehen", kOff);
    desktoptest::AddButton("Button9", "Passen", kOff);
    desktoptest::AddCheckBox("CheckBox2", "Tauschen 2");
    desktoptest::AddCheckBox("CheckBox3", "Tauschen 3");
    desktoptest::AddCheckBox("CheckBox4", "Tauschen 4");
    desktoptest::AddCheckBox("CheckBox5", "Tauschen 5");
    desktoptest::AddButton("Button10", "Alle Tauschen", kOff);
    desktoptest::AddCheckBox("Checkbox1", "Tauschen 1");
    desktoptest::AddButton("Button11", "alle fertig", kOff);
    desktoptest::AddButton("Button12", "Clear Kapital", kOn);
    desktoptest::AddEdit("Edit18", "Pott");
    desktoptest::AddLabel("Label17", "Pott", "Edit18");
    desktoptest::AddEdit("Edit17", "Betrag");
    desktoptest::AddLabel("Label16", "Betrag", "Edit17");
    desktoptest::AddEdit("Edit19", "Aktueller Spieler");
    desktoptest::AddLabel("Label18", "Aktueller Spieler", "Edit19");
    desktoptest::AddEdit("Edit20", "HighScore 1");
    desktoptest::AddLabel("Label19", "HighScore");
    desktoptest::AddEdit("Edit21", "HighScore 2");
    desktoptest::AddEdit("Edit22", "HighScore 3");
    desktoptest::AddEdit("Edit23", "HighScore 4");
    desktoptest::AddEdit("Edit24", "HighScore 5");
    desktoptest::AddButton("Button13", "Exit", kOn);
    desktoptest::AddButton("Button14", "Pause", kOn);
}

void DesktopKartentischTest::DescriptionRows() const
{
    const auto verdeckt = desktoptest::Describe({"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"}, "verdeckt");
    auto seat1Passed = verdeckt;
    seat1Passed.insert(desktoptest::Describe({"Label6", "Edit9"}, "ausgestiegen"));
    const QStringList dealt{"Button12", "Button3"};
    const QStringList betting = dealt + QStringList{"Button10", "Button11"};

    // The card fields show "0" for a hidden card, before the first deal too.
    desktoptest::AddDescriptions("start", {}, verdeckt);
    desktoptest::AddDescriptions("dealt", dealt, verdeckt);
    desktoptest::AddDescriptions("shown", dealt + QStringList{"Button2"}, {});
    desktoptest::AddDescriptions("hidden again", dealt + QStringList{"Button2", "Button4"}, verdeckt);
    // A seat that passed is out of the hand until the next one begins, as
    // long as its label is greyed. Seat 1 passes, seat 2 bets, seat 3 sees:
    // the hand is over.
    desktoptest::AddDescriptions("betting", betting, verdeckt);
    desktoptest::AddDescriptions("seat 1 passed", betting + QStringList{"Button9"}, seat1Passed);
    desktoptest::AddDescriptions("hand over", betting + QStringList{"Button9", "Button7", "Button8"}, seat1Passed);
    desktoptest::AddDescriptions("new cards", betting + QStringList{"Button9", "Button7", "Button8", "Button3"},
                                 seat1Passed);
    desktoptest::AddDescriptions("next hand",
                                 betting + QStringList{"Button9", "Button7", "Button8", "Button3", "Button10", "Button11"},
                                 verdeckt);
}

void DesktopKartentischTest::everyFieldIsNamed()
{
    Zustand tisch;
    TForm1 form(tisch);
    QStringList missing;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QCheckBox*>(w))
            continue;
        if (QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).isEmpty())
            missing << w->objectName();
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(' ')));
}

// A hand begun with Tab and Space only; the screen reader sees every switch.
void DesktopKartentischTest::keyboardPlay()
{
    Zustand tisch;
    TForm1 form(tisch);
    QVERIFY(desktoptest::Activate(form));

    QVERIFY(desktoptest::TabTo(QStringLiteral("Button12")));
    desktoptest::PressSpace(); // "Clear Kapital"
    QCOMPARE(formtest::Text(form, "Edit10"), QStringLiteral("1000"));
    QCOMPARE(StatesOf(form, "Button12"), QString::fromLatin1(kOff));
    // The focus went on with play, to the one button it enabled.
    QCOMPARE(StatesOf(form, "Button3"), QStringLiteral("focusable focused"));
    // The seats are out of the hand until "alle fertig": greyed, and told so.
    QCOMPARE(StatesOf(form, "Label6"), QStringLiteral("disabled readonly"));
    QCOMPARE(StatesOf(form, "Label11"), QString::fromLatin1(kLabel));

    QVERIFY(desktoptest::TabTo(QStringLiteral("Button3")));
    desktoptest::PressSpace(); // "Neue Karten"
    QVERIFY(formtest::Find(form, "Button2").isEnabled());

    QVERIFY(desktoptest::TabTo(QStringLiteral("Button2")));
    desktoptest::PressSpace(); // "Spieler Nummer" shows seat 1's cards
    QVERIFY(formtest::Text(form, "Edit1") != QStringLiteral("0"));

    QVERIFY(desktoptest::TabTo(QStringLiteral("CheckBox3")));
    desktoptest::PressSpace();
    QVERIFY(formtest::Find<QCheckBox>(form, "CheckBox3").isChecked());
    QCOMPARE(StatesOf(form, "CheckBox3"), QStringLiteral("focusable focused checkable checked"));
    desktoptest::PressSpace();
    QVERIFY(!formtest::Find<QCheckBox>(form, "CheckBox3").isChecked());
    desktoptest::PressSpace();

    const common::Announcer& announcer = *common::Announcer::Of(form);
    QTRY_VERIFY(!announcer.Pending());
    QVERIFY(desktoptest::TabTo(QStringLiteral("Button4")));
    desktoptest::PressSpace(); // "OK" stores the mark and moves on to seat 2
    QCOMPARE(tisch.Tauschen[1][3], true);
    QCOMPARE(formtest::Text(form, "Edit6"), QStringLiteral("2"));
    // The focus goes back to "Spieler Nummer" for seat 2, and what changed
    // elsewhere is said once it is there.
    QCOMPARE(StatesOf(form, "Button2"), QStringLiteral("focusable focused"));
    QTRY_COMPARE(announcer.Said(), QStringLiteral("Spieler 1 tauscht Karte 3. Verdeckt. Als Nächstes Spieler 2."));

    // Seat 1 passes: the focus goes to "Setzen", which seat 2 needs next.
    for (const char* button : {"Button4", "Button4", "Button4", "Button10", "Button11"})
        formtest::Click(form, button);
    QTRY_VERIFY(!announcer.Pending());
    QVERIFY(desktoptest::TabTo(QStringLiteral("Button9")));
    desktoptest::PressSpace();
    QCOMPARE(StatesOf(form, "Button7"), QStringLiteral("focusable focused"));
    QTRY_COMPARE(announcer.Said(), QStringLiteral("Spieler 1 passt und steigt aus. Spieler 2 ist dran, Betrag 1, Pott 4."));
}

// A whole hand with Tab, Shift+Tab and Space alone, the focus moved the
// shorter way round each time or with Tab alone: every seat looks at its
// cards, seat 1 marks one, the exchange, seat 1 looks at its new card, the
// betting and the showdown, until the pot is paid. The focus goes on to
// what the next player needs.
void DesktopKartentischTest::wholeHandByKeyboard_data()
{
    QTest::addColumn<desktoptest::Keyboard::Way>("way");
    QTest::addColumn<int>("presses");
    // 124 and 264 where only a button that disabled itself handed the
    // focus on; 84 and 106 where "OK" after looking again sent it back to
    // "Spieler Nummer" instead of on to "alle fertig".
    QTest::newRow("shorter way") << desktoptest::Keyboard::Shorter << 68;
    QTest::newRow("Tab alone") << desktoptest::Keyboard::Forward << 88;
}

void DesktopKartentischTest::wholeHandByKeyboard()
{
    QFETCH(desktoptest::Keyboard::Way, way);
    QFETCH(int, presses);
    Zustand tisch;
    TForm1 form(tisch, [] { return 45296789u; });
    QVERIFY(desktoptest::Activate(form));
    desktoptest::Keyboard keys(way);

    QVERIFY(keys.Press("Button12")); // "Clear Kapital"
    QVERIFY(keys.Press("Button3"));  // "Neue Karten"
    for (int seat = 1; seat <= 4; ++seat) {
        QVERIFY(keys.Press("Button2")); // "Spieler Nummer"
        if (seat == 1)
            QVERIFY(keys.Press("CheckBox2"));
        QVERIFY(keys.Press("Button4")); // "OK"
    }
    QCOMPARE(formtest::Text(form, "Edit6"), QStringLiteral("1"));
    QVERIFY(keys.Press("Button10")); // "Alle Tauschen"
    QVERIFY(keys.Press("Button2"));  // seat 1 looks at its new card
    QVERIFY(keys.Press("Button4"));  // "OK"
    QVERIFY(keys.Press("Button11")); // "alle fertig"
    QVERIFY(keys.Press("Button7"));  // seat 1 "Setzen"
    QVERIFY(keys.Press("Button9"));  // seat 2 "Passen"
    QVERIFY(keys.Press("Button7"));  // seat 3 "Setzen"
    QVERIFY(keys.Press("Button7"));  // seat 4 "Setzen"
    QVERIFY(keys.Press("Button8"));  // seat 1 "Sehen": the showdown
    QCOMPARE(formtest::Text(form, "Edit18"), QStringLiteral("13"));
    QVERIFY(formtest::Find(form, "Button3").isEnabled());
    // Seat 3's three tens take the pot (the same hand as the window test's).
    const QStringList punkte{formtest::Text(form, "Edit10"), formtest::Text(form, "Edit16"),
                             formtest::Text(form, "Edit13"), formtest::Text(form, "Edit15")};
    QCOMPARE(punkte, (QStringList{"992", "999", "1011", "998"}));
    QCOMPARE(keys.presses(), presses);
}

// Where "OK", "Alle Tauschen", "alle fertig" and "Passen" pressed by
// keyboard send the focus: to what the seats do next while they look at
// their cards, then to the betting.
void DesktopKartentischTest::focusGoesToTheNextStep_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("edit6");
    // Steps: a control pressed with Space where it has the focus, or
    // "Edit6=n" typed into the seat-number field.
    const QStringList start{"Button12", "Button3"};
    const QStringList look{"Button2", "Button4"};
    const QStringList mark{"Button2", "CheckBox2", "Button4"};
    const QStringList allLook = start + look + look + look + look;
    QTest::newRow("OK, the named seat still to look") << start + look << "Button2" << "2";
    QTest::newRow("OK, the named seat has looked")
        << start + look + look + QStringList{"Edit6=1"} + look << "Edit6" << "2";
    QTest::newRow("OK, all four have looked") << allLook << "Button10" << "1";
    QTest::newRow("Alle Tauschen, no card exchanged") << allLook + QStringList{"Button10"} << "Button11" << "1";
    const QStringList firstMarks = start + mark + look + look + look + QStringList{"Button10"};
    QTest::newRow("Alle Tauschen, the named seat got new cards") << firstMarks << "Button2" << "1";
    const QStringList secondMarks = start + look + mark + look + look;
    QTest::newRow("Alle Tauschen, the named seat got none")
        << secondMarks + QStringList{"Button10"} << "Edit6" << "1";
    QTest::newRow("Alle Tauschen, a seat with new cards typed")
        << secondMarks + QStringList{"Edit6=2", "Button10"} << "Button2" << "2";
    const QStringList twoMarks = start + mark + mark + look + look + QStringList{"Button10"};
    QTest::newRow("OK after the exchange, the named seat to look again") << twoMarks + look << "Button2" << "2";
    const QStringList oneAndThree = start + mark + look + mark + look + QStringList{"Button10"};
    QTest::newRow("OK after the exchange, another seat to look again") << oneAndThree + look << "Edit6" << "2";
    QTest::newRow("OK after the exchange, none left") << firstMarks + look << "Button11" << "2";
    QTest::newRow("alle fertig") << firstMarks + look + QStringList{"Button11"} << "Button7" << "2";
    QTest::newRow("Passen") << firstMarks + look + QStringList{"Button11", "Button9"} << "Button7" << "2";
    // A hand that leaves the seat number at seat 3: seat 4 takes the pot
    // unseen. The next hand starts looking there and goes round.
    const QStringList nextHand =
        twoMarks + look + look + QStringList{"Button11", "Button9", "Button9", "Button9", "Button3"};
    QTest::newRow("a new hand from seat 3, seat 4 has looked") << nextHand + look + look << "Button2" << "1";
    QTest::newRow("a new hand from seat 3, all four have looked")
        << nextHand + look + look + look + look << "Button10" << "3";
}

void DesktopKartentischTest::focusGoesToTheNextStep()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, focus);
    QFETCH(QString, edit6);
    Zustand tisch;
    TForm1 form(tisch, [] { return 45296789u; });
    QVERIFY(desktoptest::Activate(form));
    for (const QString& key : keys) {
        if (key.startsWith(QStringLiteral("Edit6="))) {
            formtest::TypeInto(form, QStringLiteral("Edit6"), key.mid(6));
            continue;
        }
        QWidget& control = formtest::Find<QWidget>(form, key);
        QVERIFY2(control.isEnabled(), qPrintable(key));
        control.setFocus(Qt::TabFocusReason);
        desktoptest::PressSpace();
    }
    QCOMPARE(formtest::Text(form, "Edit6"), edit6);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
}

void DesktopKartentischTest::TextRows() const
{
    // Points, stakes, the pot, the bet and the high scores are any signed
    // 32-bit number. Ranks and seat numbers have at most two digits.
    for (const char* edit : {"Edit9", "Edit14", "Edit11", "Edit12", "Edit10", "Edit16", "Edit13", "Edit15", "Edit18",
                             "Edit17", "Edit20", "Edit21", "Edit22", "Edit23", "Edit24"})
        desktoptest::AddText(edit, "-2147483648");
}

KT_TEST_MAIN(DesktopKartentischTest)
#include "tst_desktop.moc"

void DesktopKartentischTest::focusMovesOnceBeforeTheNews_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("next");
    QTest::newRow("Clear Kapital") << QStringList{} << "Button12" << "Button3";
    QTest::newRow("Neue Karten") << QStringList{"Button12"} << "Button3" << "Button2";
    QTest::newRow("alle fertig") << QStringList{"Button12", "Button3", "Button4", "Button4", "Button4", "Button4",
                                                "Button10"}
                                 << "Button11" << "Button7";
}

// A click that disables its focused button moves the focus once, straight
// to where play goes on, before its news is shown: a screen reader cuts
// short what it says when the focus moves, and would name a control in
// between.
void DesktopKartentischTest::focusMovesOnceBeforeTheNews()
{
    QFETCH(QStringList, before);
    QFETCH(QString, pressed);
    QFETCH(QString, next);
    Zustand tisch;
    TForm1 form(tisch);
    QVERIFY(desktoptest::Activate(form));
    for (const QString& button : before)
        formtest::Click(form, qPrintable(button));
    common::Announcer& announcer = *common::Announcer::Of(form);
    QTRY_VERIFY(!announcer.Pending());
    QVERIFY(desktoptest::TabTo(pressed));

    QStringList focused;
    const QMetaObject::Connection watch =
        connect(qApp, &QApplication::focusChanged, this, [&focused](QWidget*, QWidget* now) {
            if (now)
                focused << now->objectName();
        });
    QString focusAtNews;
    const auto watcher = formtest::OnShow(announcer, [&] {
        const QWidget* focus = QApplication::focusWidget();
        focusAtNews = focus ? focus->objectName() : QStringLiteral("(none)");
    });
    desktoptest::PressSpace();
    QTRY_VERIFY(!focusAtNews.isEmpty());
    disconnect(watch);
    QCOMPARE(focused, QStringList{next});
    QCOMPARE(focusAtNews, next);
}
