// The number list's window as the desktop meets it: its accessibility tree,
// use by keyboard alone, the fit of its texts, its icon and desktop entry.
#include "zahlenliste/window.h"

#include "common/runtime.h"
#include "desktopsuite.h"
#include "desktoptest.h"
#include "formtest.h"

#include <QLineEdit>
#include <QTest>

using namespace zahlenliste;

class DesktopZahlenlisteTest : public desktoptest::SuiteOf<TForm1> {
    Q_OBJECT

public:
    DesktopZahlenlisteTest() : SuiteOf("zahlenliste") {}

private:
    void AccessibleRows() const override;
    void DescriptionRows() const override;
    void TextRows() const override;
    int Controls() const override { return 24; }
    QString StateAtStart() const override { return QStringLiteral("Liste: 0, 0, 0, 0, 0, 0, 0, 0, 0, 0."); }

private slots:
    void keyboardUse();
};

void DesktopZahlenlisteTest::AccessibleRows() const
{
    // No labels: the fields are named for the screen reader alone, and none
    // is labelled by another control.
    desktoptest::AddWindow("Form1", "Form1");
    desktoptest::AddEdit("Edit1", "Zahl 1", "focusable focused editable");
    desktoptest::AddEdit("Edit2", "Zahl 2");
    desktoptest::AddEdit("Edit3", "Zahl 3");
    desktoptest::AddEdit("Edit4", "Zahl 4");
    desktoptest::AddEdit("Edit5", "Zahl 5");
    desktoptest::AddEdit("Edit6", "Zahl 6");
    desktoptest::AddEdit("Edit7", "Zahl 7");
    desktoptest::AddEdit("Edit8", "Zahl 8");
    desktoptest::AddEdit("Edit9", "Zahl 9");
    desktoptest::AddEdit("Edit10", "Zahl 10");
    desktoptest::AddButton("Button1", "random");
    desktoptest::AddButton("Button2", "OK");
    desktoptest::AddEdit("Edit12", "Ergebnis Mittelwert");
    desktoptest::AddEdit("Edit11", "Ergebnis Maximum");
    desktoptest::AddEdit("Edit13", "Ergebnis Minimum");
    desktoptest::AddEdit("Edit14", "Ergebnis 14 in Liste?");
    desktoptest::AddEdit("Edit15", "Ergebnis gerade Zahlen");
    desktoptest::AddEdit("Edit16", "Ergebnis sort");
    desktoptest::AddButton("Button4", "Maximum");
    desktoptest::AddButton("Button3", "Mittelwert");
    desktoptest::AddButton("Button5", "Minimum");
    desktoptest::AddButton("Button7", "14 in Liste?");
    desktoptest::AddButton("Button6", "gerade Zahlen");
    desktoptest::AddButton("Button8", "sort");
}

void DesktopZahlenlisteTest::DescriptionRows() const
{
    // Nothing is said besides names, states and texts, whatever is played.
    desktoptest::AddDescriptions("start", {}, {});
    desktoptest::AddDescriptions("filled, read and judged", {"Button1", "Button2", "Button3", "Button8"}, {});
}

// Fill, read and sort the list with Tab and Space only.
void DesktopZahlenlisteTest::keyboardUse()
{
    Zustand liste; // as at program start
    TForm1 form{liste};
    QVERIFY(desktoptest::Activate(form));

    // What the user types stays where he typed it.
    QLineEdit& first = formtest::Find<QLineEdit>(form, "Edit1");
    first.selectAll();
    QTest::keyClicks(&first, QStringLiteral("-2147483648"));
    QCOMPARE(first.cursorPosition(), 11);

    QVERIFY(desktoptest::TabTo(QStringLiteral("Button1")));
    desktoptest::PressSpace(); // "random"
    QCOMPARE(formtest::Text(form, "Edit3"), QStringLiteral("86"));
    QCOMPARE(first.text(), QStringLiteral("0"));
    QCOMPARE(first.cursorPosition(), 0);
    QVERIFY(desktoptest::TabTo(QStringLiteral("Button8")));
    desktoptest::PressSpace(); // "sort"
    QCOMPARE(formtest::Text(form, "Edit16"), QStringLiteral("0, 3, 16, 20, 27, 31, 37, 42, 67, 86"));
    QVERIFY(desktoptest::TabTo(QStringLiteral("Button2")));
    desktoptest::PressSpace(); // "OK" takes the unsorted fields back
    QVERIFY(desktoptest::TabTo(QStringLiteral("Button4")));
    desktoptest::PressSpace(); // "Maximum"
    QCOMPARE(formtest::Text(form, "Edit11"), QStringLiteral("86, 67, 42"));
}

void DesktopZahlenlisteTest::TextRows() const
{
    // A number typed into the list; the mean, the minimum and the answer to
    // "14 in Liste?". The maximum, the even numbers and the sorted list of
    // such numbers are longer than their fields and scroll.
    for (const char* edit : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10"})
        desktoptest::AddText(edit, "-2147483648");
    desktoptest::AddText("Edit12", "-2147483647,9");
    desktoptest::AddText("Edit13", "-2147483648");
    desktoptest::AddText("Edit14", "Nein");
}

KT_TEST_MAIN(DesktopZahlenlisteTest)
#include "tst_desktop.moc"
