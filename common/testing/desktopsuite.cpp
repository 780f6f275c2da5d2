/*
 * Binds the checks of desktoptest.h to Qt Test's slots. Each _data slot declares the columns
 * first, then the program's override fills the rows, which the slot of the same name fetches one
 * at a time. The window checks build a new form on each call, so a form's state does not pass from
 * row to row.
 */
#include "desktopsuite.h"

#include "desktoptest.h"
#include "formtest.h"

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
    // The states compared include "focused", which a field has only in an active window.
    QVERIFY(Activate(*form));
    CheckAccessible(*form);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, object);
    QFETCH(QString, name);
    if (role == QAccessible::EditableText)
        QCOMPARE(formtest::Find<QLineEdit>(*form, object).accessibleName(), name);
}

void Suite::descriptions_data()
{
    AddDescriptionColumns();
    DescriptionRows();
}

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

} // namespace desktoptest
