#include "common/announce.h"

#include <QAccessible>
#include <QAccessibleWidget>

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
    timer_.setInterval(kDelay);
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
    pending_ << text;
    timer_.start();
}

void Announce(const QWidget& form, const QString& text)
{
    if (Announcer* announcer = Announcer::Of(form))
        announcer->Say(text);
}

void Announcer::Show()
{
    said_ = pending_.join(QLatin1Char(' '));
    pending_.clear();
    ++times_;
    // Shown again, even with the same text: a text changed while it stays
    // shown is not spoken.
    hide();
    show();
}

} // namespace common
