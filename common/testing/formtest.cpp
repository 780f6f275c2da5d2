/*
 * Drives a window as a user or another program would and reads back what it shows. Controls are
 * looked up by object name on each call, and Click, TypeInto and Text share that lookup, so a
 * missing name fails the test in one place. Error boxes are caught by a recorder that takes the
 * box's place for its lifetime; CheckStart uses it to count refusals while it overfills the
 * fields. The checks use QtTest macros, which return only from the function they stand in, so a
 * caller has to ask whether the test has failed before it goes on.
 */
#include "formtest.h"

#include "common/fields.h"
#include "common/identity.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDropEvent>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <utility>

namespace formtest {

// Searches the form's descendants at any depth, not the form itself, and skips a control that has
// the name but not the type. qFail only records the failure and returns, so the throw is what
// stops the test: a reference result cannot say that nothing was found.
QWidget& FindControl(const QWidget& form, const QString& name, const QMetaObject& type)
{
    for (QWidget* control : form.findChildren<QWidget*>(name)) {
        if (type.cast(control))
            return *control;
    }
    const QByteArray message = "the window has no " + QByteArray(type.className()) + " named " + name.toUtf8();
    QTest::qFail(message.constData(), __FILE__, __LINE__);
    throw MissingControl(message.toStdString());
}

void Click(const QWidget& form, const QString& name)
{
    QTest::mouseClick(&Find<QAbstractButton>(form, name), Qt::LeftButton);
}

void Type(QLineEdit& field, const QString& text)
{
    // The old text goes without key events, so typing an empty text just leaves the field empty.
    field.clear();
    for (const QChar character : text) {
        // Only 0x21 to 0x7E go as keys: 'A' (0x41) is a key click, while a blank (0x20), a tab or
        // 'ä' (0xE4) is sent as text under Key_unknown. A tab in the text therefore does not move
        // the focus as the Tab key would.
        if (character.unicode() > 0x20 && character.unicode() < 0x7F)
            QTest::keyClick(&field, character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}

void TypeInto(const QWidget& form, const QString& name, const QString& text)
{
    Type(Find<QLineEdit>(form, name), text);
}

QString Text(const QWidget& form, const QString& name) { return Find<QLineEdit>(form, name).text(); }

namespace {

// Has no parent, so the pointer returned by OnShow is its sole owner; destroying the watcher also
// removes the filter.
class ShowWatcher : public QObject {
public:
    ShowWatcher(QWidget& widget, std::function<void()> shown) : widget_(widget), shown_(std::move(shown))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // Filters run before the widget handles the event, so the callback comes ahead of the
        // widget's own show handling.
        if (object == &widget_ && event->type() == QEvent::Show)
            shown_();
        // False passes the event on; true would keep it from the widget.
        return false;
    }

private:
    QWidget& widget_;
    std::function<void()> shown_;
};

} // namespace

std::unique_ptr<QObject> OnShow(QWidget& widget, std::function<void()> shown)
{
    return std::make_unique<ShowWatcher>(widget, std::move(shown));
}

Dropped Drop(QWidget& field, const QString& text)
{
    QMimeData data;
    data.setText(text);
    // Two pixels inside the right edge: a field 100 wide is hit at x 98.
    const QPoint at(field.width() - 2, 5);
    // The enter has to come first, since Qt gives moves and the drop only to a widget that
    // accepted it. sendEvent returns after delivery, so the data and events can live on the stack
    // and their answers be read at the end.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&field, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&field, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&field, &drop);
    return {move.isAccepted(), drop.isAccepted(), drop.dropAction()};
}

Texts AllTexts(const QWidget& form)
{
    Texts texts;
    // The map holds one text per name: of two fields with the same object name, the one found
    // later replaces the earlier.
    for (const QLineEdit* edit : form.findChildren<QLineEdit*>())
        texts.insert(edit->objectName(), edit->text());
    return texts;
}

QByteArray Difference(const Texts& actual, const Texts& expected)
{
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        // Only the first difference is reported, cut to 80 characters a side because random play
        // types texts of thousands. The leading space lets it follow a caller's prefix.
        if (actual.value(it.key()) != it.value())
            return " " + it.key().toUtf8() + " shows '" + actual.value(it.key()).left(80).toUtf8() +
                   "', expected '" + it.value().left(80).toUtf8() + "'";
    }
    // value() gives an empty text for a missing name, so the loop passes over a missing field that
    // was expected empty. With one field shown and two expected, the sizes 1 and 2 still tell them
    // apart.
    return actual.size() == expected.size() ? QByteArray() : QByteArrayLiteral(" the fields changed");
}

// The installed box captures this, so a recorder must not be copied. Nested recorders must end in
// reverse order, or the last to end puts back the box of one already gone.
ErrorBoxRecorder::ErrorBoxRecorder()
    : previous_(common::SetErrorBox([this](const QString& title, const QString& text) {
          shown_.append({title, text});
      }))
{
}

ErrorBoxRecorder::~ErrorBoxRecorder() { common::SetErrorBox(std::move(previous_)); }

namespace {

void CheckBackground(const QWidget& widget, common::SystemColour colour)
{
    // Without autoFillBackground a plain child widget does not fill itself with its Window colour,
    // so the right palette alone would prove nothing.
    QVERIFY2(widget.autoFillBackground(), qPrintable(widget.objectName() + QStringLiteral(" paints no background")));
    const QPalette desktop = QApplication::palette();
    // All three groups are compared, so the colour also holds while the window is inactive or
    // disabled.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(widget.palette().color(group, QPalette::Window), desktop.color(group, common::RoleOf(colour)));
}

} // namespace

// Ends at the first failed check and expects the form to be placed and sized already. The field
// checks overwrite texts but put the old one back before their verdict, so a failure does not
// leave test digits behind.
void CheckStart(QWidget& form, QPoint framePosition, QSize clientSize, common::SystemColour background,
                const QStringList& painted)
{
    // The look: the application font at 11 pixels, of the look's families.
    const QFont font = QApplication::font();
    // pixelSize() is -1 for a font set in points, so this also demands a size given in pixels.
    QCOMPARE(font.pixelSize(), 11);
    QVERIFY2(QStringList({"MS Sans Serif", "Liberation Sans", "Arimo", "Arial", "DejaVu Sans"}).contains(font.family()),
             qPrintable(font.family()));

    // The desktop identity: the entry's name and the program's icon.
    QCOMPARE(QGuiApplication::desktopFileName(), common::DesktopFileName());
    QVERIFY2(common::ProgramIcon().availableSizes().contains(QSize(256, 256)), "the program has no icon");

    // The backgrounds.
    CheckBackground(form, background);
    if (QTest::currentTestFailed())
        return;
    for (const QString& name : painted) {
        CheckBackground(Find(form, name), background);
        if (QTest::currentTestFailed())
            return;
    }

    // Every label sized to its caption.
    for (const QLabel* label : form.findChildren<QLabel*>())
        QCOMPARE(label->size(), label->sizeHint());

    // The place and the client size.
    QCOMPARE(form.pos(), framePosition);
    // size() leaves the window frame out, while pos() above counts it.
    QCOMPARE(form.size(), clientSize);

    // Texts the program writes show from their start.
    for (QLineEdit* edit : form.findChildren<QLineEdit*>()) {
        const QString before = edit->text();
        edit->setText(QString(500, QLatin1Char('7')));
        // QLineEdit's own setText leaves the cursor at the end, here 500, and the view follows it;
        // 0 means the field went back to its start.
        const int cursor = edit->cursorPosition();
        edit->setText(before);
        QVERIFY2(cursor == 0, qPrintable(edit->objectName() + QStringLiteral(" shows its text's end")));
    }

    // Fields hold a pasted text whole up to the limit and refuse a longer
    // one whole, saying so.
    {
        ErrorBoxRecorder boxes;
        const QString longest(common::kLongestFieldText, QLatin1Char('7'));
        for (QLineEdit* edit : form.findChildren<QLineEdit*>()) {
            const QString before = edit->text();
            // insert() replaces the selection, so the old text takes up none of the limit, as when
            // pasting over a selected text.
            edit->selectAll();
            edit->insert(longest + QLatin1Char('7'));
            // Lets a box raised through the event loop arrive before it is counted.
            QApplication::processEvents();
            const bool refused = edit->text() == before && boxes.count() == 1;
            edit->selectAll();
            edit->insert(longest);
            const bool held = edit->text() == longest;
            edit->setText(before);
            boxes.clear();
            QVERIFY2(refused && held, qPrintable(edit->objectName() + QStringLiteral(" cuts a long text or takes a longer one")));
        }
        // The same through the accessibility interface, as AT-SPI's
        // editable text sets a field's text (SetTextContents) and inserts
        // into it (InsertText).
        for (QLineEdit* edit : form.findChildren<QLineEdit*>()) {
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(edit);
            QVERIFY(node && node->editableTextInterface() && node->textInterface());
            QAccessibleEditableTextInterface& editable = *node->editableTextInterface();
            const QString before = edit->text();
            editable.replaceText(0, node->textInterface()->characterCount(), longest + QLatin1Char('7'));
            QApplication::processEvents();
            // Kept for the failure message: the length tells a text that was cut from one taken
            // whole.
            const qsizetype setHolds = edit->text().size();
            const bool setRefused = edit->text() == before && boxes.count() == 1;
            editable.insertText(0, longest);
            QApplication::processEvents();
            // The refused set left the old text in place, so the insert adds to it. A field
            // showing 12 would reach the limit plus 2 and must refuse with a second box; an empty
            // field reaches just the limit, so there is nothing to refuse.
            const bool insertRefused = before.isEmpty() || (edit->text() == before && boxes.count() == 2);
            editable.replaceText(0, node->textInterface()->characterCount(), longest);
            const bool held = edit->text() == longest;
            edit->setText(before);
            boxes.clear();
            QVERIFY2(setRefused && insertRefused && held,
                     qPrintable(edit->objectName() + QStringLiteral(" holds %1 characters set through its accessibility "
                                                                    "interface")
                                                         .arg(setHolds)));
        }
    }

    // Return and Enter press every button.
    for (const QPushButton* button : form.findChildren<QPushButton*>())
        QVERIFY2(button->autoDefault(), qPrintable(button->objectName() + QStringLiteral(" ignores Return")));
}

} // namespace formtest
