// Buttons bound to their handlers: exceptions reported, the focus kept with
// play, Return and Enter pressing the focused button.
#pragma once

#include "common/errorbox.h"

#include <QAbstractButton>
#include <QList>
#include <QObject>
#include <QWidget>

#include <exception>

namespace common {

// Every push button of the form is pressed by Return and Enter while it has
// the focus, as by Space.
void PressOnEnter(QWidget& form);

// Keeps the focus with play: where the clicked button had the focus, it
// goes, once the handler has returned, to the control the handler named
// with FocusNext; where it named none and disabled the button, to the
// first button, in tab order, that the handler enabled, or, where it
// enabled none, to the next enabled control after the button in tab order.
// A click with the mouse leaves the focus where it is.
class FocusFollowsPlay {
public:
    explicit FocusFollowsPlay(QAbstractButton& clicked);
    ~FocusFollowsPlay();
    FocusFollowsPlay(const FocusFollowsPlay&) = delete;
    FocusFollowsPlay& operator=(const FocusFollowsPlay&) = delete;

    // Places the focus as above, once: the handler's last word on it.
    // False where it had nothing to place (a click with the mouse, or
    // placed already).
    bool Place();
    const QWidget& window() const { return *clicked_.window(); }

private:
    QAbstractButton& clicked_;
    bool hadFocus_;
    QList<QAbstractButton*> enabledBefore_;
    bool placed_ = false;
    FocusFollowsPlay* outer_;
};

// Names, from a click's handler, the control the next player needs (see
// FocusFollowsPlay); a disabled one is passed over.
void FocusNext(QWidget& control);

// Places at once the focus that the click whose handler runs now in
// `window` places once the handler has returned (FocusFollowsPlay): for a
// handler that has enabled and named what it will and goes on to write
// other controls, or whose focused button goes off, so that the focus goes
// straight on and a screen reader is told of one move only. False where no
// such click holds the focus.
bool PlaceFocusNow(const QWidget& window);

// Binds a button's click to a handler taking the sender. The handler runs
// only where the button is enabled when the click arrives: a click delivered
// late (the animated click of the accessibility Press action) after another
// handler disabled it does nothing. Exceptions never unwind into the
// toolkit: they are caught here and reported. The focus follows play
// (FocusFollowsPlay).
template <class Form>
void BindClick(QAbstractButton* button, Form* form, void (Form::*handler)(QObject*))
{
    QObject::connect(button, &QAbstractButton::clicked, form, [button, form, handler] {
        if (!button->isEnabled())
            return;
        const FocusFollowsPlay focus(*button);
        try {
            (form->*handler)(button);
        } catch (const std::exception& error) {
            ReportError(error);
        }
    });
}

} // namespace common
