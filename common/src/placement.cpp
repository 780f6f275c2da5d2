#include "common/placement.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace common {

namespace {

// The frame around the client, as the layouts count it: a 4-pixel border on
// each side and a 19-pixel title.
constexpr QMargins kFrame(4, 4 + 19, 4, 4);

// Keeps a scroll area over the whole client of its form.
class FillClient : public QObject {
public:
    FillClient(QWidget& form, QWidget& area) : QObject(&form), area_(area) { form.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            area_.setGeometry(static_cast<QWidget*>(watched)->rect());
        return false;
    }

private:
    QWidget& area_;
};

// The scroll value that brings [start, start + length) into a view of
// `view` pixels scrolled to `value`: the least move, its start first where
// it is larger than the view.
int Into(int start, int length, int value, int view)
{
    if (start < value || length > view)
        return start;
    if (start + length > value + view)
        return start + length - view;
    return value;
}

// The scroll area over a form's client. The control that takes the focus,
// by Tab, a click or the program, is scrolled whole into view (the toolkit
// shows only a field's cursor, and only on Tab).
class ClientArea : public QScrollArea {
public:
    explicit ClientArea(QWidget& form) : QScrollArea(&form)
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Show(now); });
    }

protected:
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }

private:
    void Show(const QWidget* control)
    {
        const QWidget* client = widget();
        if (!control || !client || !client->isAncestorOf(control))
            return;
        const QRect place(control->mapTo(client, QPoint(0, 0)), control->size());
        const QSize view = viewport()->size();
        horizontalScrollBar()->setValue(Into(place.x(), place.width(), horizontalScrollBar()->value(), view.width()));
        verticalScrollBar()->setValue(Into(place.y(), place.height(), verticalScrollBar()->value(), view.height()));
    }
};

// Moves the form's controls, in tab order, onto a client of the layout's
// size that scrolls inside the form.
void ScrollClient(QWidget& form, QSize layout)
{
    QWidget* focus = form.focusWidget();
    QList<QWidget*> controls;
    for (QWidget* w = form.nextInFocusChain(); w && w != &form; w = w->nextInFocusChain())
        if (w->parentWidget() == &form)
            controls << w;
    for (QWidget* w : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!controls.contains(w))
            controls << w;

    auto* client = new QWidget;
    client->setObjectName(QStringLiteral("Client"));
    client->resize(layout);
    for (QWidget* control : controls) {
        const QRect geometry = control->geometry();
        const bool hidden = control->isHidden();
        control->setParent(client);
        control->setGeometry(geometry);
        control->setHidden(hidden);
    }
    auto* area = new ClientArea(form);
    area->setObjectName(QStringLiteral("ClientArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setBackgroundRole(QPalette::Window);
    area->setWidget(client);
    area->setGeometry(form.rect());
    new FillClient(form, *area);
    if (form.isVisible())
        area->show();
    if (focus && focus != &form)
        focus->setFocus();
}

// Of the screens whose available area holds a frame of the size, the one
// nearest to the position; none where no screen holds it.
QScreen* NearestHolding(QPoint position, QSize frame)
{
    QScreen* nearest = nullptr;
    qint64 best = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        if (area.width() < frame.width() || area.height() < frame.height())
            continue;
        const qint64 dx = std::max({area.left() - position.x(), 0, position.x() - area.right()});
        const qint64 dy = std::max({area.top() - position.y(), 0, position.y() - area.bottom()});
        const qint64 distance = dx * dx + dy * dy;
        if (!nearest || distance < best) {
            nearest = screen;
            best = distance;
        }
    }
    return nearest;
}

// Gives the form a scrolling client once the user makes it smaller than its
// layout; until then the controls stay the form's own. Held by the
// application, not the form, whose children are its controls.
class ScrollWhenShrunk : public QObject {
public:
    explicit ScrollWhenShrunk(QWidget& form) : QObject(QCoreApplication::instance()), form_(&form), layout_(form.size())
    {
        form.installEventFilter(this);
        connect(&form, &QObject::destroyed, this, &QObject::deleteLater);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (form_ && watched == form_ && event->type() == QEvent::Resize) {
            const QSize size = static_cast<QResizeEvent*>(event)->size();
            if (size.width() < layout_.width() || size.height() < layout_.height()) {
                form_->removeEventFilter(this);
                ScrollClient(*form_, layout_);
                form_ = nullptr;
                deleteLater();
            }
        }
        return false;
    }

private:
    QPointer<QWidget> form_;
    QSize layout_;
};

} // namespace

void PlaceOnScreen(QWidget& form, QPoint framePosition)
{
    const QRect frame(framePosition, form.size().grownBy(kFrame));
    QScreen* at = QGuiApplication::screenAt(framePosition);
    // The layout's place where the screen there holds the whole frame;
    // else the nearest screen that holds it, as near the place as it can.
    QScreen* holding = at && at->availableGeometry().contains(frame) ? at : NearestHolding(framePosition, frame.size());
    if (holding) {
        const QRect available = holding->availableGeometry();
        // move() on a top-level widget places its frame.
        form.move(std::clamp(framePosition.x(), available.left(), available.right() + 1 - frame.width()),
                  std::clamp(framePosition.y(), available.top(), available.bottom() + 1 - frame.height()));
        new ScrollWhenShrunk(form);
        return;
    }
    // No screen holds it: the one at the place, or the primary one, as
    // large as its area, the client scrolling.
    QScreen* screen = at ? at : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : frame;
    QSize fitted = frame.size().boundedTo(available.size());
    if (fitted != frame.size()) {
        // Room for the scroll bars where the screen has it.
        const int bar = form.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &form);
        const QSize bars(fitted.height() < frame.height() ? bar : 0, fitted.width() < frame.width() ? bar : 0);
        fitted = (frame.size() + bars).boundedTo(available.size());
        ScrollClient(form, form.size());
        form.resize(fitted.shrunkBy(kFrame));
    } else {
        new ScrollWhenShrunk(form);
    }
    form.move(std::clamp(framePosition.x(), available.left(), available.right() + 1 - fitted.width()),
              std::clamp(framePosition.y(), available.top(), available.bottom() + 1 - fitted.height()));
}

QWidget& ClientOf(QWidget& form)
{
    auto* area = form.findChild<QScrollArea*>(QStringLiteral("ClientArea"), Qt::FindDirectChildrenOnly);
    return area && area->widget() ? *area->widget() : form;
}

} // namespace common
