// The window of kartenrichter and kartengeber as the desktop meets it: its
// accessibility tree, use by keyboard alone, the fit of its texts, its icon
// and desktop entry. Built once per program.
#include "desktoptest.h"
#include "unit1.h"

#include "common/form.h"

#include <QLineEdit>
#include <QTest>

namespace {

constexpr auto kLabel = "readonly";
constexpr auto kEdit = "focusable editable";
constexpr auto kButton = "focusable";

void Label(const char* object, const char* name)
{
    desktoptest::AddAccessible(object, QAccessible::StaticText, name, kLabel);
}
void Edit(const char* object, const char* name, const char* states = kEdit)
{
    desktoptest::AddAccessible(object, QAccessible::EditableText, name, states);
}
void Button(const char* object, const char* name)
{
    desktoptest::AddAccessible(object, QAccessible::Button, name, kButton);
}

QString Text(const TForm1& form, const char* edit) { return form.findChild<QLineEdit*>(edit)->text(); }

} // namespace

class DesktopKartenprobeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { common::ApplyLook(); }

    void accessible_data();
    void accessible();
    void windowNode();
    void keyboardUse();

    void scale();
    void captionsFit();
    void noOverlap();
    void longestTexts_data();
    void longestTexts();

    void programIcon() { desktoptest::CheckProgramIcon(QStringLiteral(KT_PROGRAM)); }
    void desktopEntry() { desktoptest::CheckDesktopEntry(QStringLiteral(KT_PROGRAM)); }
};

void DesktopKartenprobeTest::accessible_data()
{
    desktoptest::AddAccessibleColumns();
    // Both programs show the same controls, all enabled, with the focus in
    // the first card field at start.
    Label("Label1", "Karte 1");
    Edit("Edit1", "Karte 1", "focusable focused editable");
    Label("Label2", "Karte 2");
    Edit("Edit2", "Karte 2");
    Label("Label3", "Karte 3");
    Edit("Edit3", "Karte 3");
    Label("Label4", "Karte 4");
    Edit("Edit4", "Karte 4");
    Label("Label5", "Karte 5");
    Edit("Edit5", "Karte 5");
    Button("Button2", "Spieler Nummer");
    Edit("Edit6", "Spielernummer");
    Button("Button4", "Verstecke");
    Button("Button5", "Sieger?");
    Edit("Edit7", "Sieger");
    Button("Button6", "Bewerte");
    Edit("Edit8", "Bewertung");
    Button("Button3", "Neue Karten");
    Button("Button1", "Button1");
    Label("Label10", "gesetzte Punktzahl");
    Label("Label15", "aktuelle Punktzahl");
    Label("Label6", "Spieler 1");
    Edit("Edit9", "Spieler 1 gesetzte Punktzahl");
    Label("Label7", "Spieler 2");
    Edit("Edit14", "Spieler 2 gesetzte Punktzahl");
    Label("Label8", "Spieler 3");
    Edit("Edit11", "Spieler 3 gesetzte Punktzahl");
    Label("Label9", "Spieler 4");
    Edit("Edit12", "Spieler 4 gesetzte Punktzahl");
    Label("Label11", "Spieler 1");
    Edit("Edit10", "Spieler 1 aktuelle Punktzahl");
    Label("Label12", "Spieler 2");
    Edit("Edit16", "Spieler 2 aktuelle Punktzahl");
    Label("Label13", "Spieler 3");
    Edit("Edit13", "Spieler 3 aktuelle Punktzahl");
    Label("Label14", "Spieler 4");
    Edit("Edit15", "Spieler 4 aktuelle Punktzahl");
    Button("Button7", "Setzen");
    Button("Button8", "Sehen");
    Button("Button9", "Passen");
    Label("Label16", "Aktueller Betrag");
    Edit("Edit17", "Aktueller Betrag");
}

void DesktopKartenprobeTest::accessible()
{
    TForm1 form;
    QVERIFY(desktoptest::Activate(form));
    desktoptest::CheckAccessible(form);
}

void DesktopKartenprobeTest::windowNode()
{
    TForm1 form;
    desktoptest::CheckWindowNode(form, 42);
}

// Deal, view and judge with Tab and Space only.
void DesktopKartenprobeTest::keyboardUse()
{
    TForm1 form;
    QVERIFY(desktoptest::Activate(form));

    QVERIFY(desktoptest::TabTo(QStringLiteral("Button3")));
    desktoptest::PressSpace(); // "Neue Karten"
    QVERIFY(desktoptest::TabTo(QStringLiteral("Button2")));
    desktoptest::PressSpace(); // "Spieler Nummer" shows player 1's cards
    QVERIFY(Text(form, "Edit1") != QStringLiteral("0"));

    QVERIFY(desktoptest::TabTo(QStringLiteral("Button6")));
    desktoptest::PressSpace(); // "Bewerte"
#if KARTENPROBE_MIT_BEWERTUNG
    QVERIFY(Text(form, "Edit8").toInt() >= 105);
#else
    QCOMPARE(Text(form, "Edit8"), QStringLiteral("0"));
#endif

    QVERIFY(desktoptest::TabTo(QStringLiteral("Button4")));
    desktoptest::PressSpace(); // "Verstecke"
    QCOMPARE(Text(form, "Edit1"), QStringLiteral("0"));
}

void DesktopKartenprobeTest::scale()
{
    TForm1 form;
    desktoptest::CheckScale(form);
}

void DesktopKartenprobeTest::captionsFit()
{
    TForm1 form;
    desktoptest::CheckCaptionsFit(form);
}

void DesktopKartenprobeTest::noOverlap()
{
    TForm1 form;
    desktoptest::CheckNoOverlap(form);
}

void DesktopKartenprobeTest::longestTexts_data()
{
    desktoptest::AddTextColumns();
    // The winner list when all four hands tie, as before the first deal.
    // Ranks and scores have at most three digits; nothing writes the
    // points fields.
    desktoptest::AddText("Edit7", "1   2   3   4   ");
}

void DesktopKartenprobeTest::longestTexts()
{
    TForm1 form;
    desktoptest::CheckTextFits(form);
}

QTEST_MAIN(DesktopKartenprobeTest)
#include "tst_desktop_kartenprobe.moc"
