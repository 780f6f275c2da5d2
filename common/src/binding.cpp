/*
 * Lets Return and Enter press buttons, and moves the focus on after a click. A FocusFollowsPlay
 * spans the click's handler: its constructor notes whether the button had the focus and which
 * buttons were enabled, and Place, run early by PlaceFocusNow or at the latest by the destructor,
 * chooses the next control once. The running guard and the control named by FocusNext are statics
 * shared by all windows.
 */
#include "common/binding.h"

#include <QPointer>
#include <QPushButton>

namespace common {

void PressOnEnter(QWidget& form)
{
    // Outside a dialog an auto-default button only takes Return and Enter.
    for (QPushButton* button : form.findChildren<QPushButton*>())
        button->setAutoDefault(true);
}

namespace {

// The controls of a window that take the Tab key, in tab order, starting
// after `from`.
QList<QWidget*> TabOrderAfter(QWidget& from)
{
    QList<QWidget*> order;
    for (QWidget* w = from.nextInFocusChain(); w && w != &from; w = w->nextInFocusChain()) {
        if (w->window() == from.window() && !w->isWindow() && (w->focusPolicy() & Qt::TabFocus))
            order << w;
    }
    return order;
}

QList<QAbstractButton*> EnabledButtons(const QWidget& window)
{
    QList<QAbstractButton*> enabled;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isEnabled())
            enabled << button;
    return enabled;
}

// The control named by the handler running now.
QPointer<QWidget>& NamedNext()
{
    static QPointer<QWidget> next;
    return next;
}

// The running handler's FocusFollowsPlay, innermost first.
FocusFollowsPlay*& Running()
{
    static FocusFollowsPlay* running = nullptr;
    return running;
}

} // namespace

void FocusNext(QWidget& control) { NamedNext() = &control; }

// False leaves the focus to the caller: no guard runs for this window, it has placed already, or
// the clicked button did not have the focus.
bool PlaceFocusNow(const QWidget& window)
{
    FocusFollowsPlay* running = Running();
    return running && &running->window() == &window && running->Place();
}

FocusFollowsPlay::FocusFollowsPlay(QAbstractButton& clicked)
    : clicked_(clicked),
      hadFocus_(clicked.window()->focusWidget() == &clicked),
      enabledBefore_(hadFocus_ ? EnabledButtons(*clicked.window()) : QList<QAbstractButton*>()),
      outer_(Running())
{
    NamedNext() = nullptr;
    Running() = this;
}

FocusFollowsPlay::~FocusFollowsPlay()
{
    Place();
    Running() = outer_;
}

bool FocusFollowsPlay::Place()
{
    if (placed_)
        return false;
    // Set before any setFocus, so that a call coming back through PlaceFocusNow does not place a
    // second time.
    placed_ = true;
    const QPointer<QWidget> named = NamedNext();
    NamedNext() = nullptr;
    if (!hadFocus_)
        return false;
    if (named && named->isEnabled() && named->window() == clicked_.window()) {
        named->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (clicked_.isEnabled())
        return true;
    QWidget& window = *clicked_.window();
    // Buttons the handler enabled come first, in tab order from the window's start: if the click
    // disables A and enables B, B gets the focus even where C, enabled all along, follows A.
    for (QWidget* w : TabOrderAfter(window)) {
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (button && button->isEnabled() && button->isVisibleTo(&window) && !enabledBefore_.contains(button)) {
            button->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    for (QWidget* w : TabOrderAfter(clicked_)) {
        if (w->isEnabled() && w->isVisibleTo(&window)) {
            w->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return true;
}

} // namespace common
