// Says what changes where the focus is not. A screen reader reads what has
// the focus; news elsewhere (cards shown, whose turn, a result) reaches it
// through a notification object the window shows: it takes no place and no
// tab stop, draws nothing and is no control of the layout.
#pragma once

#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace common {

class Announcer : public QWidget {
public:
    // Made 0x0 inside the form, at its top left corner, shown with it.
    explicit Announcer(QWidget& form);

    // The announcer of a form, null where it has none.
    static Announcer* Of(const QWidget& form);

    // Says `text` a moment after the current handler has returned: a
    // screen reader drops news shown while many other events are queued,
    // as after a handler that rewrites many fields. Texts said before the
    // moment comes are said together, in order; an empty text says nothing.
    void Say(const QString& text);

    // The text said last, how often something was said, and whether a text
    // waits for its moment.
    const QString& Said() const { return said_; }
    int Times() const { return times_; }
    bool Pending() const { return timer_.isActive(); }

    // How long after a handler the news is shown, in milliseconds.
    static constexpr int kDelay = 300;

private:
    void Show();

    QTimer timer_;
    QStringList pending_;
    QString said_;
    int times_ = 0;
};

// Says `text` through the form's announcer (StartWindow makes it).
void Announce(const QWidget& form, const QString& text);

} // namespace common
