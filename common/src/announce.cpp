/*
 * Turns texts into screen reader notifications through a zero-sized child widget of the form,
 * whose accessible name is the text and which is hidden and shown again for each message. Texts
 * said in one turn of the event loop gather in open_; EndMessage joins them and moves the message
 * to waiting_; Show takes the first waiting one into said_. The single-shot timer spaces the
 * messages and runs only while something waits.
 */
#include "common/announce.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QWindow>

namespace common {

namespace {

constexpr const char* kObjectName = "Announcer";

// A notification named by the text said last; a screen reader speaks it
// each time it is shown.
class AnnouncerInterface : public QAccessibleWidget {
public:
    explicit AnnouncerInterface(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const Announcer*>(widget())->Said();
        return {};
    }
};

QAccessibleInterface* AnnouncerFactory(const QString& /*className*/, QObject* object)
{
    if (auto* announcer = dynamic_cast<Announcer*>(object))
        return new AnnouncerInterface(announcer);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget& form) : QWidget(&form)
{
    static const bool installed = [] {
        QAccessible::installFactory(AnnouncerFactory);
        return true;
    }();
    (void)installed;
    setObjectName(QString::fromLatin1(kObjectName));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { Show(); });
}

Announcer* Announcer::Of(const QWidget& form)
{
    return form.findChild<Announcer*>(QString::fromLatin1(kObjectName), Qt::FindDirectChildrenOnly);
}

void Announcer::Say(const QString& text)
{
    if (text.isEmpty())
        return;
    // The first text of a message queues its end; where EndMessage has been called earlier and
    // nothing new was said, the queued call finds open_ empty and returns.
    if (open_.isEmpty())
        QMetaObject::invokeMethod(this, [this] { EndMessage(); }, Qt::QueuedConnection);
    open_ << text;
}

void Announcer::EndMessage()
{
    if (open_.isEmpty())
        return;
    const QString message = open_.join(QLatin1Char(' '));
    open_.clear();
    if (!waiting_.isEmpty() && waiting_.last() == message) {
        // The same again: it replaces the one waiting, and a repeat waits
        // until it stops coming.
        if (repeat_)
            timer_.start(kQuiet);
        return;
    }
    // A repeat is the text shown last, said again within kSpoken while nothing waits. It waits
    // kQuiet and each further copy restarts that wait, so three quick copies after the first
    // showing give one more.
    repeat_ = waiting_.isEmpty() && message == said_ && shown_.isValid() && shown_.elapsed() < kSpoken;
    waiting_ << message;
    if (repeat_)
        timer_.start(kQuiet);
    else if (!timer_.isActive())
        Show();
}

void Announcer::SayOnceFocusMoves(const QString& text)
{
    EndMessage();
    if (text.isEmpty())
        return;
    waiting_ << text;
    repeat_ = false;
    if (waiting_.size() > 1)
        return;
    // kGap is the longest wait, should the focus window not change.
    timer_.start(kGap);
    QObject::connect(
        qApp, &QGuiApplication::focusWindowChanged, this,
        [this] {
            // After the message has been shown with none behind it the timer is idle; starting it
            // then would run Show on an empty waiting_.
            if (timer_.isActive())
                timer_.start(0);
        },
        Qt::SingleShotConnection);
}

void Announce(const QWidget& form, const QString& text)
{
    if (Announcer* announcer = Announcer::Of(form))
        announcer->Say(text);
}

void AnnounceMessage(const QWidget& form, const QString& text)
{
    if (Announcer* announcer = Announcer::Of(form)) {
        // Ends what was said before, so that it stays a message of its own and is not joined to
        // this text.
        announcer->EndMessage();
        announcer->Say(text);
        announcer->EndMessage();
    }
}

void AnnounceOnceFocusMoves(const QWidget& form, const QString& text)
{
    if (Announcer* announcer = Announcer::Of(form))
        announcer->SayOnceFocusMoves(text);
}

void Announcer::Show()
{
    said_ = waiting_.takeFirst();
    ++times_;
    // Shown again, even with the same text: a text changed while it stays
    // shown is not spoken.
    hide();
    show();
    shown_.start();
    repeat_ = false;
    if (!waiting_.isEmpty())
        timer_.start(kGap);
}

} // namespace common
