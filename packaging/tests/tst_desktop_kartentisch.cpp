// The card table's window as the desktop meets it: its accessibility tree,
// play by keyboard alone, the fit of its texts, its icon and desktop entry.
#include "desktoptest.h"
#include "tform1.h"

#include "common/form.h"

#include <QCheckBox>
#include <QTest>

namespace {

// These strings are compared whole with what desktoptest::StatesOf returns, so the words and their
// order both count. A disabled button keeps "focusable" in its string.
constexpr auto kLabel = "readonly";
constexpr auto kEdit = "focusable editable";
constexpr auto kOn = "focusable";
constexpr auto kOff = "disabled focusable";
constexpr auto kBox = "focusable checkable";

// Adds one row to the accessible table, as do the three helpers below it; a row holds the object
// name, role, accessible name and states. Qt Test wants a table's columns before its rows, so
// AddAccessibleColumns has to run first.
void Label(const char* object, const char* name)
{
    desktoptest::AddAccessible(object, QAccessible::StaticText, name, kLabel);
}
void Edit(const char* object, const char* name, const char* states = kEdit)
{
    desktoptest::AddAccessible(object, QAccessible::EditableText, name, states);
}
// The states have no default here, because the window starts with some buttons on and others off.
void Button(const char* object, const char* name, const char* states)
{
    desktoptest::AddAccessible(object, QAccessible::Button, name, states);
}
void Box(const char* object, const char* name)
{
    desktoptest::AddAccessible(object, QAccessible::CheckBox, name, kBox);
}

// Asks Qt anew on each call, so it gives the states after the latest key press. The name must be
// that of a widget inside the form, since the result of the lookup is used at once.
QString StatesOf(TForm1& form, const char* object)
{
    return desktoptest::StatesOf(QAccessible::queryAccessibleInterface(form.findChild<QWidget*>(object))->state());
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table for the slot
// of the same name. Each test builds its own Tisch and window, so no test depends on what another
// left behind. The Tisch is declared first because the form works on it: that way it also outlives
// the form.
class DesktopKartentischTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the windows below are built with the look
    // already applied.
    void initTestCase() { common::ApplyLook(); }

    void accessible_data();
    void accessible();
    void windowNode();
    void keyboardPlay();

    void scale();
    void captionsFit();
    void noOverlap();
    void longestTexts_data();
    void longestTexts();

    void programIcon() { desktoptest::CheckProgramIcon(QStringLiteral("kartentisch")); }
    void desktopEntry() { desktoptest::CheckDesktopEntry(QStringLiteral("kartentisch")); }
};

// One row for each named widget: 19 labels, 24 fields, 14 buttons and 5 check boxes, 62 in all. A
// widget added to or taken from the window changes this table and the count in windowNode.
void DesktopKartentischTest::accessible_data()
{
    desktoptest::AddAccessibleColumns();
    // The window at start, with the focus in the first card field.
    Label("Label1", "Karte 1");
    // The one row with "focused"; it holds only because accessible() activates the window first.
    Edit("Edit1", "Karte 1", "focusable focused editable");
    Label("Label2", "Karte 2");
    Edit("Edit2", "Karte 2");
    Label("Label3", "Karte 3");
    Edit("Edit3", "Karte 3");
    Label("Label4", "Karte 4");
    Edit("Edit4", "Karte 4");
    Label("Label5", "Karte 5");
    Edit("Edit5", "Karte 5");
    Button("Button2", "Spieler Nummer", kOff);
    Edit("Edit6", "Spielernummer");
    Button("Button3", "Neue Karten", kOff);
    Button("Button1", "Button1", kOff);
    Button("Button4", "OK", kOff);
    Button("Button5", "Sieger?", kOff);
    Edit("Edit7", "Sieger");
    Button("Button6", "Bewerte", kOff);
    Edit("Edit8", "Bewertung");
    Label("Label6", "Spieler 1");
    // "Spieler 1" labels both a stake and a points field, so the names of the fields add the
    // column to the seat.
    Edit("Edit9", "Spieler 1 gesetzte Punktzahl");
    Label("Label7", "Spieler 2");
    Label("Label8", "Spieler 3");
    Edit("Edit11", "Spieler 3 gesetzte Punktzahl");
    Label("Label9", "Spieler 4");
    Edit("Edit12", "Spieler 4 gesetzte Punktzahl");
    Label("Label10", "gesetzte Punktzahl");
    // The numbers do not follow the seats: seat 2 has its stake in Edit14 and its points in
    // Edit16, while Edit10 belongs to seat 1.
    Edit("Edit14", "Spieler 2 gesetzte Punktzahl");
    Label("Label11", "Spieler 1");
    Edit("Edit10", "Spieler 1 aktuelle Punktzahl");
    Label("Label12", "Spieler 2");
    Label("Label13", "Spieler 3");
    Edit("Edit13", "Spieler 3 aktuelle Punktzahl");
    Label("Label14", "Spieler 4");
    Edit("Edit15", "Spieler 4 aktuelle Punktzahl");
    Label("Label15", "aktuelle Punktzahl");
    Edit("Edit16", "Spieler 2 aktuelle Punktzahl");
    Button("Button7", "Setzen", kOff);
    Button("Button8", "Sehen", kOff);
    Button("Button9", "Passen", kOff);
    Box("CheckBox2", "Tauschen 2");
    Box("CheckBox3", "Tauschen 3");
    Box("CheckBox4", "Tauschen 4");
    Box("CheckBox5", "Tauschen 5");
    Button("Button10", "Alle Tauschen", kOff);
    // Written with a small b, unlike the other four boxes. Object names are case-sensitive, so the
    // spelling has to stay as it is in the form.
    Box("Checkbox1", "Tauschen 1");
    Button("Button11", "alle fertig", kOff);
    // With "Exit" and "Pause" one of the three buttons that are enabled at start.
    Button("Button12", "Clear Kapital", kOn);
    Edit("Edit18", "Pott");
    Label("Label17", "Pott");
    Edit("Edit17", "Betrag");
    Label("Label16", "Betrag");
    Edit("Edit19", "Aktueller Spieler");
    Label("Label18", "Aktueller Spieler");
    // The five fields share the single label "HighScore", so the number in the name tells them
    // apart.
    Edit("Edit20", "HighScore 1");
    Label("Label19", "HighScore");
    Edit("Edit21", "HighScore 2");
    Edit("Edit22", "HighScore 3");
    Edit("Edit23", "HighScore 4");
    Edit("Edit24", "HighScore 5");
    Button("Button13", "Exit", kOn);
    Button("Button14", "Pause", kOn);
}

// Runs once per row of accessible_data, each time with a fresh window. Without an active window no
// field would have the focus, and the row of Edit1 would fail.
void DesktopKartentischTest::accessible()
{
    Tisch tisch;
    TForm1 form(tisch);
    QVERIFY(desktoptest::Activate(form));
    desktoptest::CheckAccessible(form);
}

void DesktopKartentischTest::windowNode()
{
    Tisch tisch;
    TForm1 form(tisch);
    // The same 62 as the rows in accessible_data.
    desktoptest::CheckWindowNode(form, 62);
}

// A hand begun with Tab and Space only; the screen reader sees every switch.
void DesktopKartentischTest::keyboardPlay()
{
    Tisch tisch;
    TForm1 form(tisch);
    QVERIFY(desktoptest::Activate(form));

    // Tab skips disabled widgets, so each step can only reach a button that the step before has
    // enabled. This one is enabled from the start.
    QVERIFY(desktoptest::TabTo(QStringLiteral("Button12")));
    desktoptest::PressSpace(); // "Clear Kapital"
    QCOMPARE(form.ui.Edit10->text(), QStringLiteral("1000"));
    // "Clear Kapital" turns itself off and "Neue Karten" on, which opens the way to the next step.
    QCOMPARE(StatesOf(form, "Button12"), QString::fromLatin1(kOff));
    QCOMPARE(StatesOf(form, "Button3"), QString::fromLatin1(kOn));
    // The seats are out of the hand until "alle fertig": greyed, and told so.
    QCOMPARE(StatesOf(form, "Label6"), QStringLiteral("disabled readonly"));
    // Label11 is the seat's caption beside its points and stays enabled; Label6, beside the stake,
    // is the greyed one.
    QCOMPARE(StatesOf(form, "Label11"), QString::fromLatin1(kLabel));

    QVERIFY(desktoptest::TabTo(QStringLiteral("Button3")));
    desktoptest::PressSpace(); // "Neue Karten"
    QVERIFY(form.ui.Button2->isEnabled());

    QVERIFY(desktoptest::TabTo(QStringLiteral("Button2")));
    desktoptest::PressSpace(); // "Spieler Nummer" shows seat 1's cards
    // Any text but "0" passes; which card was dealt is left open.
    QVERIFY(form.ui.Edit1->text() != QStringLiteral("0"));

    QVERIFY(desktoptest::TabTo(QStringLiteral("CheckBox3")));
    desktoptest::PressSpace();
    QVERIFY(form.ui.CheckBox3->isChecked());
    // "focused" is part of the string because TabTo has just moved the focus to the box.
    QCOMPARE(StatesOf(form, "CheckBox3"), QStringLiteral("focusable focused checkable checked"));
    desktoptest::PressSpace();
    QVERIFY(!form.ui.CheckBox3->isChecked());
    // The third press sets the mark again (on, off, on), so that "OK" has a mark to store.
    desktoptest::PressSpace();

    QVERIFY(desktoptest::TabTo(QStringLiteral("Button4")));
    desktoptest::PressSpace(); // "OK" stores the mark and moves on to seat 2
    // The first index is the seat and the second the box, both counted from 1: seat 1 marked
    // CheckBox3.
    QCOMPARE(tisch.Tauschen[1][3], true);
    QCOMPARE(form.ui.Edit6->text(), QStringLiteral("2"));
}

void DesktopKartentischTest::scale()
{
    Tisch tisch;
    TForm1 form(tisch);
    desktoptest::CheckScale(form);
}

void DesktopKartentischTest::captionsFit()
{
    Tisch tisch;
    TForm1 form(tisch);
    desktoptest::CheckCaptionsFit(form);
}

void DesktopKartentischTest::noOverlap()
{
    Tisch tisch;
    TForm1 form(tisch);
    desktoptest::CheckNoOverlap(form);
}

void DesktopKartentischTest::longestTexts_data()
{
    // The text used is the longest a signed 32-bit number can have: 11 characters, ten digits and
    // the minus sign.
    desktoptest::AddTextColumns();
    // Points, stakes, the pot, the bet and the high scores are any signed
    // 32-bit number. Ranks and seat numbers have at most two digits.
    for (const char* edit : {"Edit9", "Edit14", "Edit11", "Edit12", "Edit10", "Edit16", "Edit13", "Edit15", "Edit18",
                             "Edit17", "Edit20", "Edit21", "Edit22", "Edit23", "Edit24"})
        desktoptest::AddText(edit, "-2147483648");
}

void DesktopKartentischTest::longestTexts()
{
    Tisch tisch;
    TForm1 form(tisch);
    desktoptest::CheckTextFits(form);
}

// QTEST_MAIN supplies main(). The moc file is included below it because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_MAIN(DesktopKartentischTest)
#include "tst_desktop_kartentisch.moc"
