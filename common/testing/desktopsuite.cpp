/*
 * Runs the shared desktop checks as Qt Test functions, window checks on a new form from NewForm().
 * Qt Test calls a function's _data twin first: it adds the columns, then the program's rows, and
 * the test runs once per row. The icon and desktop entry checks need only the program's name.
 */
#include "desktopsuite.h"

#include "desktoptest.h"
#include "formtest.h"

#include "common/announce.h"
#include "common/view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace desktoptest {

void Suite::accessible_data()
{
    AddAccessibleColumns();
    AccessibleRows();
}

void Suite::accessible()
{
    const std::unique_ptr<QWidget> form = NewForm();
    // Only an active window has a focused control, which the states in the rows can name.
    QVERIFY(Activate(*form));
    CheckAccessible(*form);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, object);
    QFETCH(QString, name);
    // Asks the widget itself, because Qt's accessibility tree can fill an empty name from a buddy
    // label.
    if (role == QAccessible::EditableText)
        QCOMPARE(formtest::Find<QLineEdit>(*form, object).accessibleName(), name);
}

void Suite::descriptions_data()
{
    AddDescriptionColumns();
    DescriptionRows();
}

// The temporary pointer owns the window until the full expression ends, so the form outlives the
// check.
void Suite::descriptions() { CheckDescriptions(*NewForm()); }

void Suite::windowNode() { CheckWindowNode(*NewForm(), Controls()); }

void Suite::scale() { CheckScale(*NewForm()); }

void Suite::fitsTheScreen() { CheckFitsScreen(*NewForm()); }

void Suite::captionsFit() { CheckCaptionsFit(*NewForm()); }

void Suite::noOverlap() { CheckNoOverlap(*NewForm()); }

void Suite::longestTexts_data()
{
    AddTextColumns();
    TextRows();
}

void Suite::longestTexts() { CheckTextFits(*NewForm()); }

void Suite::programIcon() { CheckProgramIcon(program_); }

void Suite::desktopEntry() { CheckDesktopEntry(program_); }

void Suite::stateKey()
{
    const std::unique_ptr<QWidget> form = NewForm();
    QVERIFY(Activate(*form));
    // One entry per widget and a second for buttons: an enabled, unticked "Button1" gives "Button1
    // on", "not ticked".
    const auto what = [&form] {
        QStringList shown;
        for (const QWidget* control : form->findChildren<QWidget*>()) {
            shown << control->objectName() + (control->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
            if (const auto* button = qobject_cast<const QAbstractButton*>(control))
                shown << (button->isChecked() ? QStringLiteral("ticked") : QStringLiteral("not ticked"));
        }
        return shown;
    };
    const formtest::Texts texts = formtest::AllTexts(*form);
    const QStringList controls = what();
    const common::Announcer& announcer = *common::Announcer::Of(*form);
    QString button;
    // Takes the first enabled button in child order; a disabled one could not get the focus.
    for (const QAbstractButton* control : form->findChildren<QAbstractButton*>())
        if (button.isEmpty() && control->isEnabled())
            button = control->objectName();
    // In the first field, then on a button.
    for (int press = 1; press <= 2; ++press) {
        if (press == 2)
            QVERIFY(TabTo(button));
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        // Counted anew before each press: from 3, the key must bring it to 4, waiting if the
        // announcement comes late.
        const int said = announcer.Times();
        QTest::keyClick(focus, common::kStateKey);
        QTRY_COMPARE(announcer.Times(), said + 1);
        QCOMPARE(announcer.Said(), StateAtStart());
        QCOMPARE(QApplication::focusWidget(), focus);
        QCOMPARE(formtest::AllTexts(*form), texts);
        QCOMPARE(what(), controls);
    }
}

} // namespace desktoptest
