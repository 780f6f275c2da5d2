/*
 * Fills a QTest data table with the expected controls of a form and compares the real widgets with
 * it. AddColumns must run before a row is added, and the row functions stream their values in its
 * column order. CheckRow fetches the current row by column name and stops at the first mismatch.
 * TabChain stands apart from the table and reads the form's focus chain.
 */
#include "layouttest.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace layouttest {

void AddColumns()
{
    QTest::addColumn<QString>("name");
    // Kind is stored as an int; CheckRow casts it back.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
}

void AddRow(const char* name, Kind kind, QRect geometry, const char* text, bool enabled)
{
    // CheckRow never compares a label's size, so a size given here would be silently ignored; the
    // process ends instead.
    if (kind == Kind::Label)
        qFatal("%s: a label's row is made with AddLabel", name);
    QTest::newRow(name) << QString::fromLatin1(name) << static_cast<int>(kind) << geometry
                        << QString::fromUtf8(text) << enabled;
}

void AddLabel(const char* name, QPoint topLeft, const char* text, bool enabled)
{
    // A default QSize is -1 by -1; for a label only the rectangle's top-left corner is read.
    QTest::newRow(name) << QString::fromLatin1(name) << static_cast<int>(Kind::Label) << QRect(topLeft, QSize())
                        << QString::fromUtf8(text) << enabled;
}

namespace {

QString TextOf(const QWidget* widget)
{
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    return {};
}

bool IsKind(const QWidget* widget, Kind kind)
{
    switch (kind) {
    case Kind::Label:
        return qobject_cast<const QLabel*>(widget) != nullptr;
    case Kind::Edit:
        return qobject_cast<const QLineEdit*>(widget) != nullptr;
    case Kind::Button:
        return qobject_cast<const QPushButton*>(widget) != nullptr;
    case Kind::CheckBox:
        return qobject_cast<const QCheckBox*>(widget) != nullptr;
    }
    // Reached only by a number that matches no enumerator, as the kind comes from a cast int.
    return false;
}

} // namespace

void CheckRow(const QWidget& form)
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, enabled);

    const auto* widget = form.findChild<const QWidget*>(name);
    QVERIFY2(widget, qPrintable(name));
    QVERIFY(IsKind(widget, static_cast<Kind>(kind)));
    // findChild searches at any depth, so this is what requires a direct child; pos() below is
    // relative to that parent.
    QCOMPARE(widget->parentWidget(), &form);
    QCOMPARE(TextOf(widget), text);
    QCOMPARE(widget->isEnabled(), enabled);
    // Holds for a form not yet shown too, as long as the control itself is not hidden.
    QVERIFY(widget->isVisibleTo(&form));
    QCOMPARE(widget->pos(), geometry.topLeft());
    if (static_cast<Kind>(kind) == Kind::Label) {
        // Labels size themselves to their caption.
        const QFontMetrics metrics = widget->fontMetrics();
        QVERIFY(widget->width() >= metrics.horizontalAdvance(text));
        QVERIFY(widget->height() >= metrics.height());
    } else {
        QCOMPARE(widget->size(), geometry.size());
    }
    // Every control lies inside the client area.
    QVERIFY(form.rect().contains(widget->geometry()));
}

QStringList TabChain(const QWidget& form)
{
    QStringList names;
    // The focus chain is a ring, so coming back to the form ends the walk.
    for (QWidget* w = form.nextInFocusChain(); w && w != &form; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&form))
            names << w->objectName();
    }
    return names;
}

} // namespace layouttest
