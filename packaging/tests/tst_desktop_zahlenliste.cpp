// The number list's window as the desktop meets it: its accessibility tree,
// use by keyboard alone, the fit of its texts, its icon and desktop entry.
#include "desktoptest.h"
#include "tform1.h"

#include "common/form.h"
#include "common/runtime.h"

#include <QLineEdit>
#include <QTest>

namespace {

constexpr auto kEdit = "focusable editable";

void Edit(const char* object, const char* name, const char* states = kEdit)
{
    desktoptest::AddAccessible(object, QAccessible::EditableText, name, states);
}
void Button(const char* object, const char* name)
{
    desktoptest::AddAccessible(object, QAccessible::Button, name, "focusable");
}

QString Text(const TForm1& form, const char* edit) { return form.findChild<QLineEdit*>(edit)->text(); }

} // namespace

class DesktopZahlenlisteTest : public QObject {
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

    void programIcon() { desktoptest::CheckProgramIcon(QStringLiteral("zahlenliste")); }
    void desktopEntry() { desktoptest::CheckDesktopEntry(QStringLiteral("zahlenliste")); }
};

void DesktopZahlenlisteTest::accessible_data()
{
    desktoptest::AddAccessibleColumns();
    // No labels: the fields are named for the screen reader alone.
    Edit("Edit1", "Zahl 1", "focusable focused editable");
    Edit("Edit2", "Zahl 2");
    Edit("Edit3", "Zahl 3");
    Edit("Edit4", "Zahl 4");
    Edit("Edit5", "Zahl 5");
    Edit("Edit6", "Zahl 6");
    Edit("Edit7", "Zahl 7");
    Edit("Edit8", "Zahl 8");
    Edit("Edit9", "Zahl 9");
    Edit("Edit10", "Zahl 10");
    Button("Button1", "random");
    Button("Button2", "OK");
    Edit("Edit12", "Ergebnis Mittelwert");
    Edit("Edit11", "Ergebnis Maximum");
    Edit("Edit13", "Ergebnis Minimum");
    Edit("Edit14", "Ergebnis 14 in Liste?");
    Edit("Edit15", "Ergebnis gerade Zahlen");
    Edit("Edit16", "Ergebnis sort");
    Button("Button4", "Maximum");
    Button("Button3", "Mittelwert");
    Button("Button5", "Minimum");
    Button("Button7", "14 in Liste?");
    Button("Button6", "gerade Zahlen");
    Button("Button8", "sort");
}

void DesktopZahlenlisteTest::accessible()
{
    TForm1 form;
    QVERIFY(desktoptest::Activate(form));
    desktoptest::CheckAccessible(form);
}

void DesktopZahlenlisteTest::windowNode()
{
    TForm1 form;
    desktoptest::CheckWindowNode(form, 24);
}

// Fill, read and sort the list with Tab and Space only.
void DesktopZahlenlisteTest::keyboardUse()
{
    Zustand() = Listenzustand{};
    Generator().state = 0; // as at program start
    TForm1 form;
    common::ShowTextsFromStart(form);
    QVERIFY(desktoptest::Activate(form));

    // What the user types stays where he typed it.
    auto* first = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    first->selectAll();
    QTest::keyClicks(first, QStringLiteral("-2147483648"));
    QCOMPARE(first->cursorPosition(), 11);

    QVERIFY(desktoptest::TabTo(QStringLiteral("Button1")));
    desktoptest::PressSpace(); // "random"
    QCOMPARE(Text(form, "Edit3"), QStringLiteral("86"));
    QCOMPARE(first->text(), QStringLiteral("0"));
    QCOMPARE(first->cursorPosition(), 0);
    QVERIFY(desktoptest::TabTo(QStringLiteral("Button8")));
    desktoptest::PressSpace(); // "sort"
    QCOMPARE(Text(form, "Edit16"), QStringLiteral("0, 3, 16, 20, 27, 31, 37, 42, 67, 86"));
    QVERIFY(desktoptest::TabTo(QStringLiteral("Button2")));
    desktoptest::PressSpace(); // "OK" takes the unsorted fields back
    QVERIFY(desktoptest::TabTo(QStringLiteral("Button4")));
    desktoptest::PressSpace(); // "Maximum"
    QCOMPARE(Text(form, "Edit11"), QStringLiteral("86, 67, 42"));
}

void DesktopZahlenlisteTest::scale()
{
    TForm1 form;
    desktoptest::CheckScale(form);
}

void DesktopZahlenlisteTest::captionsFit()
{
    TForm1 form;
    desktoptest::CheckCaptionsFit(form);
}

void DesktopZahlenlisteTest::noOverlap()
{
    TForm1 form;
    desktoptest::CheckNoOverlap(form);
}

void DesktopZahlenlisteTest::longestTexts_data()
{
    desktoptest::AddTextColumns();
    // A number typed into the list; the mean, the minimum and the answer to
    // "14 in Liste?". The maximum, the even numbers and the sorted list of
    // such numbers are longer than their fields and scroll.
    for (const char* edit : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10"})
        desktoptest::AddText(edit, "-2147483648");
    desktoptest::AddText("Edit12", "-2147483647,9");
    desktoptest::AddText("Edit13", "-2147483648");
    desktoptest::AddText("Edit14", "Nein");
}

void DesktopZahlenlisteTest::longestTexts()
{
    TForm1 form;
    desktoptest::CheckTextFits(form);
}

QTEST_MAIN(DesktopZahlenlisteTest)
#include "tst_desktop_zahlenliste.moc"
