/*
 * Compares a window with what the desktop sees of it: accessibility nodes, focus order, text
 * sizes, screen geometry, icon and packaged files. Table tests need a fixed order: the columns,
 * then rows with their values in column order, then the check, which fetches the current row. The
 * labels noted by AddLabel are shared by the whole file, so they serve one accessibility table at
 * a time. Several checks gather their faults over all controls and fail once with the full list. A
 * failed check returns only from its own function; the caller goes on.
 */
#include "desktoptest.h"

#include "common/announce.h"
#include "common/placement.h"
#include "common/identity.h"
#include "formtest.h"

#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QXmlStreamReader>

namespace desktoptest {

// The words follow the order of the add calls, so a row must spell them in that order: an edit
// with the focus is "focusable focused editable". With none of these states set the text is empty.
QString StatesOf(QAccessible::State state)
{
    QStringList words;
    const auto add = [&](bool set, const char* word) {
        if (set)
            words << QString::fromLatin1(word);
    };
    add(state.disabled, "disabled");
    add(state.invisible, "invisible");
    add(state.focusable, "focusable");
    add(state.focused, "focused");
    add(state.checkable, "checkable");
    add(state.checked, "checked");
    add(state.editable, "editable");
    add(state.readOnly, "readonly");
    return words.join(QLatin1Char(' '));
}

namespace {

// The labels of the current table, by the field each stands for.
QMultiMap<QString, QString>& LabelsOfFields()
{
    // A multimap, since several labels may name one field. It is static because the rows are added
    // in one function and checked later in another.
    static QMultiMap<QString, QString> labels;
    return labels;
}

} // namespace

void AddAccessibleColumns()
{
    // Labels of an earlier table would otherwise count as expected labels of this one's fields.
    LabelsOfFields().clear();
    QTest::addColumn<QString>("object");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("states");
}

void AddAccessible(const char* object, QAccessible::Role role, const char* name, const char* states)
{
    // The order and types here must match the columns. Names are read as UTF-8 and may hold
    // umlauts; object names and states are read as Latin-1.
    QTest::newRow(object) << QString::fromLatin1(object) << role << QString::fromUtf8(name)
                          << QString::fromLatin1(states);
}

void AddWindow(const char* object, const char* name, const char* states)
{
    AddAccessible(object, QAccessible::Window, name, states);
}

void AddLabel(const char* object, const char* name, const char* field)
{
    // A label without a field is not entered, and CheckAccessible then expects it to label
    // nothing.
    if (field)
        LabelsOfFields().insert(QString::fromLatin1(field), QString::fromLatin1(object));
    AddAccessible(object, QAccessible::StaticText, name, "readonly");
}

void AddEdit(const char* object, const char* name, const char* states)
{
    AddAccessible(object, QAccessible::EditableText, name, states);
}

void AddButton(const char* object, const char* name, const char* states)
{
    AddAccessible(object, QAccessible::Button, name, states);
}

void AddCheckBox(const char* object, const char* name)
{
    AddAccessible(object, QAccessible::CheckBox, name, "focusable checkable");
}

namespace {

// Looks only at the window's direct accessible children and compares the object behind each node.
// Null when the window has no node or no child bears the name.
QAccessibleInterface* ChildNamed(QWidget& form, const QString& object)
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    for (int i = 0; window && i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        if (child && child->object() && child->object()->objectName() == object)
            return child;
    }
    return nullptr;
}

// The controls: the child widgets of the window's client, not its
// announcer.
QList<QWidget*> Controls(const QWidget& form)
{
    // Direct children only, so that the inner widgets of a control are not taken for controls
    // themselves.
    QList<QWidget*> controls =
        common::ClientOf(const_cast<QWidget&>(form)).findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    controls.removeIf([](const QWidget* widget) { return dynamic_cast<const common::Announcer*>(widget); });
    return controls;
}

// The object names of the other ends of relations, sorted.
QStringList ObjectsOf(const QList<QPair<QAccessibleInterface*, QAccessible::Relation>>& relations)
{
    QStringList objects;
    // An end without an object is listed as "?", so that it fails the comparison instead of
    // dropping out of it.
    for (const auto& [other, relation] : relations)
        objects << (other && other->object() ? other->object()->objectName() : QStringLiteral("?"));
    objects.sort();
    return objects;
}

} // namespace

void CheckAccessible(QWidget& form)
{
    QFETCH(QString, object);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, states);

    // The window is not among its own children, so its row is recognised by name before the
    // search.
    QAccessibleInterface* control =
        object == form.objectName() ? QAccessible::queryAccessibleInterface(&form) : ChildNamed(form, object);
    QVERIFY2(control, qPrintable(object));
    QCOMPARE(control->role(), role);
    QCOMPARE(control->text(QAccessible::Name), name);
    QCOMPARE(StatesOf(control->state()), states);

    // Orca 43 says a field's first label instead of its name: a field is
    // labelled by one label at most, and by one that says its whole name.
    const auto labelledBy = control->relations(QAccessible::Label);
    QVERIFY2(labelledBy.size() <= 1, qPrintable(object + QStringLiteral(" has several labels")));
    for (const auto& [label, relation] : labelledBy)
        QCOMPARE(label->text(QAccessible::Name), name);

    // The labels that name this control as their field. Both sides are sorted, because the map's
    // order of insertion says nothing about the order of the relations. For a control no label
    // names, both lists must be empty.
    QStringList labels = LabelsOfFields().values(object);
    labels.sort();
    QCOMPARE(ObjectsOf(control->relations(QAccessible::Label)), labels);
    // The same table read the other way: key() gives the field a label was entered under, or an
    // empty text for a label without a field and for every other control.
    const QString field = LabelsOfFields().key(object);
    QCOMPARE(ObjectsOf(control->relations(QAccessible::Labelled)), field.isEmpty() ? QStringList() : QStringList{field});
}

void AddDescriptionColumns()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<Descriptions>("descriptions");
}

void AddDescriptions(const char* phase, const QStringList& clicks, const Descriptions& descriptions)
{
    QTest::newRow(phase) << clicks << descriptions;
}

Descriptions Describe(const QStringList& objects, const char* description)
{
    Descriptions descriptions;
    for (const QString& object : objects)
        descriptions.insert(object, QString::fromUtf8(description));
    return descriptions;
}

void CheckDescriptions(QWidget& form)
{
    QFETCH(QStringList, clicks);
    QFETCH(Descriptions, descriptions);
    // Set up before the first click, so that a box raised by any click of the row is counted.
    formtest::ErrorBoxRecorder boxes;
    for (const QString& click : clicks) {
        // A click on a disabled button does nothing, and the descriptions would then be compared
        // in a phase the play never reached.
        QVERIFY2(formtest::Find(form, click).isEnabled(), qPrintable(click + QStringLiteral(" is disabled")));
        formtest::Click(form, click);
    }
    QVERIFY2(boxes.count() == 0, qPrintable(boxes.last().text));

    QList<QAccessibleInterface*> nodes{QAccessible::queryAccessibleInterface(&form)};
    for (QWidget* control : Controls(form))
        nodes << QAccessible::queryAccessibleInterface(control);
    QStringList faults;
    for (QAccessibleInterface* node : nodes) {
        const QString object = node->object()->objectName();
        const QString said = node->text(QAccessible::Description);
        // value() gives an empty text for an object the row does not list, so a control left out
        // of the row must say nothing.
        if (said != descriptions.value(object))
            faults << QStringLiteral("%1 says \"%2\", not \"%3\"").arg(object, said, descriptions.value(object));
    }
    // A listed name that no node bears is never compared above; here it becomes a fault.
    for (const QString& object : descriptions.keys())
        if (!form.findChild<QWidget*>(object))
            faults << object + QStringLiteral(" is missing");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void CheckWindowNode(QWidget& form, int controls)
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    QVERIFY(window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Form1"));
    // The controls and the announcer, a notification that takes no focus.
    QCOMPARE(window->childCount(), controls + 1);
    // Counted in the widgets as well as in the tree, so that a control missing from either one
    // shows.
    QCOMPARE(Controls(form).size(), controls);
    common::Announcer* announcer = common::Announcer::Of(form);
    QVERIFY(announcer);
    QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(announcer);
    QVERIFY(notification);
    QCOMPARE(notification->role(), QAccessible::Notification);
    QCOMPARE(notification->parent(), window);
    QVERIFY(!notification->state().focusable);
    QCOMPARE(announcer->size(), QSize(0, 0));
    for (QWidget* widget : Controls(form)) {
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(control, qPrintable(widget->objectName()));
        // The widgets are children of the client, yet their nodes must hang directly from the
        // window.
        QCOMPARE(control->parent(), window);
        QVERIFY2(window->indexOfChild(control) >= 0, qPrintable(widget->objectName()));
    }
}

bool Activate(QWidget& form)
{
    form.show();
    form.activateWindow();
    // False when the window is not active within Qt's time limit; the focus widget the key
    // functions ask for may then be null.
    return QTest::qWaitForWindowActive(&form);
}

bool TabTo(const QString& name)
{
    // The name is tested before each press, so a control that already has the focus costs none.
    // The limit ends the walk where no control in the ring bears the name.
    for (int presses = 0; presses < 100; ++presses) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            return false;
        if (focus->objectName() == name)
            return true;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return false;
}

void PressSpace()
{
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key_Space);
}

namespace {

// The controls the Tab key stops at now, in tab order from `from`.
QList<QWidget*> TabStops(QWidget& from)
{
    // The focus chain is a ring, so the walk ends when it meets its start again. The start goes in
    // untested, at index 0.
    QList<QWidget*> stops{&from};
    for (QWidget* w = from.nextInFocusChain(); w && w != &from; w = w->nextInFocusChain()) {
        // The chain also holds widgets that Tab passes over: disabled or hidden ones, those
        // without tab focus, and other windows.
        if (w->window() == from.window() && !w->isWindow() && (w->focusPolicy() & Qt::TabFocus) &&
            w->isEnabled() && w->isVisible())
            stops << w;
    }
    return stops;
}

} // namespace

bool Keyboard::MoveTo(const QString& name)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return false;
    // Taken afresh for each move, because a press may enable or disable controls and so change the
    // ring.
    const QList<QWidget*> stops = TabStops(*focus);
    qsizetype forward = -1;
    for (qsizetype i = 0; i < stops.size(); ++i)
        if (stops[i]->objectName() == name)
            forward = i;
    if (forward < 0)
        return false;
    // The index is the number of Tabs forward, and the rest of the ring is the way back. With 8
    // stops and the control at index 6, forward is 6 and backward 2, so Shorter presses Shift+Tab
    // twice. At index 4 both ways are 4 and Tab is used. At index 0 no key is pressed.
    const qsizetype backward = forward == 0 ? 0 : stops.size() - forward;
    const bool back = way_ == Shorter && backward < forward;
    for (qsizetype i = 0; i < (back ? backward : forward); ++i) {
        // Each key goes to the widget that has the focus by now, not to the one the move began at.
        // Qt takes Tab with Shift as a step back.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        ++presses_;
    }
    // The number of presses came from the chain; whether they really led to the control is asked
    // here.
    return QApplication::focusWidget() && QApplication::focusWidget()->objectName() == name;
}

// Space counts as a press too. When the move fails no Space is sent, so no other control is set
// off, but the Tabs already pressed stay counted.
bool Keyboard::Press(const QString& name)
{
    if (!MoveTo(name))
        return false;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ++presses_;
    return true;
}

void CheckCaptionsFit(const QWidget& form)
{
    QStringList clipped;
    for (QWidget* widget : Controls(form)) {
        const QFontMetrics metrics = widget->fontMetrics();
        QStyleOptionButton option;
        // Gives the option the widget's rectangle, font and state, from which the style works out
        // the room inside.
        option.initFrom(widget);
        QRect room;
        QString caption;
        // The room depends on the kind: a button loses its frame, a check box its indicator, and a
        // label has its contents rectangle.
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            caption = option.text = button->text();
            room = widget->style()->subElementRect(QStyle::SE_PushButtonContents, &option, widget);
        } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            caption = option.text = box->text();
            room = widget->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, widget);
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            caption = label->text();
            room = label->contentsRect();
        } else {
            // Other widgets, such as edits, have no caption to measure.
            continue;
        }
        // The caption is measured as a single line, with an "&" counted as a character. One
        // exactly as large as its room still passes.
        const QSize needed(metrics.horizontalAdvance(caption), metrics.height());
        if (needed.width() > room.width() || needed.height() > room.height())
            clipped << QStringLiteral("%1 \"%2\" needs %3x%4 in %5x%6")
                           .arg(widget->objectName(), caption)
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(room.width())
                           .arg(room.height());
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

void CheckNoOverlap(const QWidget& form)
{
    QStringList faults;
    const QList<QWidget*> controls = Controls(form);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QWidget* a = controls[i];
        // A control's geometry is in its parent's coordinates, so it is held against the parent's
        // own rectangle, which starts at 0,0.
        if (!a->parentWidget()->rect().contains(a->geometry()))
            faults << a->objectName() + QStringLiteral(" leaves the window");
        // Starting at i + 1 takes each pair once and no control against itself: four controls give
        // six comparisons.
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const QWidget* b = controls[j];
            // Neighbours that only touch do not intersect: a control 10 pixels wide at x 0 ends at
            // pixel 9, and one at x 10 begins beside it.
            if (a->geometry().intersects(b->geometry()))
                faults << a->objectName() + QStringLiteral(" overlaps ") + b->objectName();
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void AddTextColumns()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
}

void AddText(const char* edit, const char* text)
{
    QTest::newRow(edit) << QString::fromLatin1(edit) << QString::fromUtf8(text);
}

void CheckTextFits(QWidget& form)
{
    QFETCH(QString, edit);
    QFETCH(QString, text);
    auto* field = form.findChild<QLineEdit*>(edit);
    QVERIFY2(field, qPrintable(edit));
    // Written as the program writes it, the text shows from its start.
    field->setText(text);
    // QLineEdit puts the cursor after a newly set text, so 0 shows that the field moved it back to
    // the start.
    QCOMPARE(field->cursorPosition(), 0);

    // The room a line edit gives its text, as it computes it when painting:
    // the style's contents rectangle, less the text margins and the edit's
    // own margin of 2 pixels on either side.
    QStyleOptionFrame option;
    // A line edit's own initStyleOption() is protected, so the option is filled by hand with what
    // the style reads.
    option.initFrom(field);
    option.rect = field->rect();
    option.lineWidth = field->hasFrame()
        ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field)
        : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = field->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, field)
                               .marginsRemoved(field->textMargins());
    // Contents 100 pixels wide leave 96: a text of 95 fits, one of 96 does not.
    const int room = contents.width() - 2 * 2;
    // Blanks at the end need no room. A text as wide as the room would
    // scroll once the cursor stands after it.
    QString shown = text;
    // Blanks at the start keep their width; a text of blanks alone shrinks to nothing and needs 0
    // pixels.
    while (shown.endsWith(QLatin1Char(' ')))
        shown.chop(1);
    const int needed = field->fontMetrics().horizontalAdvance(shown);
    QVERIFY2(needed < room,
             qPrintable(QStringLiteral("\"%1\" needs %2 pixels of %3").arg(shown).arg(needed).arg(room)));
}

void CheckFitsScreen(QWidget& form)
{
    // The window must be shown first: before that, frameGeometry() does not yet include the window
    // manager's frame.
    QVERIFY(Activate(form));
    const QScreen* screen = form.screen();
    QVERIFY(screen);
    const QRect frame = form.frameGeometry();
    // The available area leaves out what panels reserve, so a frame under a panel fails as well.
    QVERIFY2(screen->availableGeometry().contains(frame),
             qPrintable(QStringLiteral("the frame %1,%2 %3x%4 leaves the screen's %5x%6")
                            .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                            .arg(screen->availableGeometry().width()).arg(screen->availableGeometry().height())));
    // Every control can be brought into view whole, scrolled to where the
    // client scrolls.
    auto* area = form.findChild<QScrollArea*>(QStringLiteral("ClientArea"));
    for (QWidget* control : Controls(form)) {
        // The whole control, not only a field's cursor as ensureWidgetVisible().
        if (area) {
            const QRect place = control->geometry();
            // Half the size plus one, to either side of the centre, takes in the whole control
            // despite the rounding: a width of 75 gives 37 + 1 = 38 pixels.
            area->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 1, place.height() / 2 + 1);
        }
        // Mapped after the scrolling, which moves the control. Both rectangles are in the form's
        // coordinates, so they can be compared with or without a scroll area.
        const QRect shown(control->mapTo(&form, QPoint(0, 0)), control->size());
        const QRect room = area ? QRect(area->viewport()->mapTo(&form, QPoint(0, 0)), area->viewport()->size()) : form.rect();
        QVERIFY2(room.contains(shown), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 outside %6,%7 %8x%9")
                                                    .arg(control->objectName()).arg(shown.x()).arg(shown.y())
                                                    .arg(shown.width()).arg(shown.height()).arg(room.x()).arg(room.y())
                                                    .arg(room.width()).arg(room.height())));
    }
    // Without a scroll area nothing moves when the focus does, and the places were checked above.
    if (!area)
        return;
    // Tab brings each control it stops at into view.
    QWidget* first = QApplication::focusWidget();
    QVERIFY(first);
    // The round ends when the focus is back where it began; the limit stops a walk that never gets
    // there.
    for (int i = 0; i < 100; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        const QRect shown(focus->mapTo(area->viewport(), QPoint(0, 0)), focus->size());
        // Part of the control is enough here, since following the focus may scroll only to a
        // field's cursor.
        QVERIFY2(area->viewport()->rect().intersects(shown), qPrintable(focus->objectName()));
        if (focus == first)
            break;
    }
}

void CheckScale(const QWidget& form)
{
    // Without the variable the ratio must be 1. A value that is no number turns into 0 and fails
    // the comparison.
    const double wanted = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
        ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
        : 1.0;
    QCOMPARE(form.devicePixelRatioF(), wanted);
}

void CheckProgramIcon(const QString& program)
{
    // Compared as a list, so the order counts too: it must be the one in which the icon reports
    // its sizes.
    const QList<QSize> sizes{{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    const QIcon icon = common::ProgramIcon();
    QCOMPARE(icon.availableSizes(), sizes);
    // The program's own drawing, not another program's, pixel for pixel.
    for (const QSize& size : sizes) {
        const QString rendered = QStringLiteral(KT_SOURCE_DIR "/packaging/icons/%1x%1/%2.png").arg(size.width()).arg(program);
        // First the file compiled into the program is held against the drawing in the source tree,
        // then the pixmap the icon yields for that size.
        QCOMPARE(QImage(QStringLiteral(":/icon/%1.png").arg(size.width())), QImage(rendered));
        // A pixmap may hold its pixels in another format than the file, so both sides are brought
        // to one format before they are compared.
        QCOMPARE(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 QImage(rendered).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    // Must come before the window below is made, whose icon is then read back.
    common::ApplyDesktopIdentity();
    QCOMPARE(QGuiApplication::desktopFileName(), common::DesktopFileName());
    // On X11 the windows get the icon property instead, which the first
    // window's test reads from the X server.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The interface is null on platforms other than X11; there the check goes on to the window's
    // icon.
    if (x11 && x11->connection())
        return;
    QWidget window;
    QCOMPARE(window.windowIcon().availableSizes(), sizes);
}

namespace {

QString ReadFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads like an empty one; the callers refuse an empty text and
    // name the id.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString DesktopKey(const QString& entry, const char* key)
{
    // The multiline option ties ^ and $ to single lines, so "Exec" does not match within
    // "TryExec=". The first matching line counts, whatever its group, and a missing key gives an
    // empty text. The key enters the pattern as it is, so it must hold no special characters.
    const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(QLatin1String(key)),
                                  QRegularExpression::MultilineOption);
    return line.match(entry).captured(1);
}

QStringList MetainfoTexts(const QString& metainfo, const char* element)
{
    QStringList texts;
    QXmlStreamReader xml(metainfo);
    while (!xml.atEnd()) {
        // Elements count at any depth. readElementText() reads on to the end tag, and the loop
        // continues after it. Malformed XML ends the loop with the texts found so far.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String(element))
            texts << xml.readElementText();
    }
    return texts;
}

} // namespace

void CheckDesktopEntry(const QString& program)
{
    const QString id = common::DesktopFileName(program);
    // The literals join into the prefix with its dot, so an id that merely begins with the same
    // letters fails.
    QVERIFY2(id.startsWith(QStringLiteral(KT_APP_ID_PREFIX ".")), qPrintable(id));

    const QString entry = ReadFile(QStringLiteral(KT_PACKAGING_DIR "/%1.desktop").arg(id));
    QVERIFY2(!entry.isEmpty(), qPrintable(id));
    // The program by its full path, which starts it whatever the PATH holds.
    const QString exec = DesktopKey(entry, "Exec");
    // The slash before the name rules out longer names with the same ending:
    // "/usr/bin/kartentisch" does not end in "/tisch".
    QVERIFY2(exec.startsWith(QLatin1Char('/')) && exec.endsWith(QLatin1Char('/') + program), qPrintable(exec));
    // Exec is known not to be empty by now, so a missing TryExec cannot pass as equal.
    QCOMPARE(DesktopKey(entry, "TryExec"), exec);
    QCOMPARE(DesktopKey(entry, "Icon"), id);
    // X11 desktops match a window to its entry by the window's class, which
    // the toolkit takes from the executable's name.
    QCOMPARE(DesktopKey(entry, "StartupWMClass"), program);

    const QString metainfo = ReadFile(QStringLiteral(KT_PACKAGING_DIR "/%1.metainfo.xml").arg(id));
    QVERIFY2(!metainfo.isEmpty(), qPrintable(id));
    // Each comparison with a list of one also fails when the element is missing or appears twice.
    QCOMPARE(MetainfoTexts(metainfo, "id"), QStringList{id});
    QCOMPARE(MetainfoTexts(metainfo, "launchable"), QStringList{id + QStringLiteral(".desktop")});
    QCOMPARE(MetainfoTexts(metainfo, "binary"), QStringList{program});
}

} // namespace desktoptest
