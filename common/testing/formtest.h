// What every window test needs: its main (KT_TEST_MAIN, testmain.h),
// controls found by object name, clicks and typing, all field texts at once,
// a recorder in place of the error box, and the check that a window went
// through the whole start.
#pragma once

#include "common/look.h"
#include "common/errorbox.h"
#include "testmain.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <stdexcept>

class QLineEdit;

namespace formtest {

// Raised where a test names a control its window does not have; the test
// fails with the name instead of crashing on a null pointer.
class MissingControl : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

QWidget& FindControl(const QWidget& form, const QString& name, const QMetaObject& type);

// The form's control of the given type and object name.
template <class Control = QWidget>
Control& Find(const QWidget& form, const QString& name)
{
    return static_cast<Control&>(FindControl(form, name, Control::staticMetaObject));
}

// A left click on the named button or check box.
void Click(const QWidget& form, const QString& name);

// Types the text key by key; characters without a key of their own come as
// key events carrying just the text, as an input method sends them.
void Type(QLineEdit& field, const QString& text);
// Replaces the named field's text as a user does: all selected, then typed.
void TypeInto(const QWidget& form, const QString& name, const QString& text);

// The text of the named edit field.
QString Text(const QWidget& form, const QString& name);

// Calls `shown` each time `widget` is shown, for as long as the returned
// watcher lives.
std::unique_ptr<QObject> OnShow(QWidget& widget, std::function<void()> shown);

// A text dragged from another program onto the field near its right end,
// as the toolkit delivers it: enter, move, drop. Whether the field took the
// move and the drop, and what it told the source at the drop.
struct Dropped {
    bool moveTaken;
    bool dropTaken;
    Qt::DropAction told;
};
Dropped Drop(QWidget& field, const QString& text);

// The text of every edit field of a form, by object name.
using Texts = QMap<QString, QString>;
Texts AllTexts(const QWidget& form);
// Where the fields differ from what they should show, for a failure
// message; empty when they agree.
QByteArray Difference(const Texts& actual, const Texts& expected);

// Stands in for the error box while it lives, then puts back the box that
// was there before (the real one).
class ErrorBoxRecorder {
public:
    struct Box {
        QString title;
        QString text;
        bool operator==(const Box&) const = default;
    };

    ErrorBoxRecorder();
    ~ErrorBoxRecorder();
    ErrorBoxRecorder(const ErrorBoxRecorder&) = delete;
    ErrorBoxRecorder& operator=(const ErrorBoxRecorder&) = delete;

    // The boxes shown so far, oldest first.
    const QList<Box>& shown() const { return shown_; }
    int count() const { return static_cast<int>(shown_.size()); }
    // The last box shown; empty title and text where none was.
    Box last() const { return shown_.isEmpty() ? Box{} : shown_.last(); }
    void clear() { shown_.clear(); }

private:
    QList<Box> shown_;
    common::ErrorBox previous_;
};

// Checks, step by step, that the form went through the start, placed with
// its frame at `framePosition`, its client `clientSize` and its background
// in `background`: the look, the desktop name and icon, the backgrounds,
// the label sizes, the place, texts shown from their start and held whole,
// and Return/Enter.
// `painted` names the controls whose own background is painted too.
void CheckStart(QWidget& form, QPoint framePosition, QSize clientSize, common::SystemColour background,
                const QStringList& painted = {});

} // namespace formtest
