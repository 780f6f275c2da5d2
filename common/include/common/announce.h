// Says what changes where the focus is not. A screen reader reads what has
// the focus; news elsewhere (cards shown, whose turn, a result) reaches it
// through a notification object the window shows: it takes no place and no
// tab stop, draws nothing and is no control of the layout.
#pragma once

#include <QElapsedTimer>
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

    // Says `text` once the current handler has returned. What one handler
    // says is one message, its texts joined in order; each message is shown
    // once, on its own, in order, never joined to another. A message the
    // same as the one waiting is that one; the same as the one just shown
    // is shown once more only once it stops coming (a held key). An empty
    // text says nothing.
    void Say(const QString& text);
    // Ends the message of the running handler and shows it at once, unless
    // another waits before it: what is said next is another message, even
    // before the handler returns.
    void EndMessage();
    // Says `text` as a message of its own once the focus has gone to
    // another window (the box a failed click shows), at the latest kGap
    // from now: a screen reader stops speaking news when a window comes.
    void SayOnceFocusMoves(const QString& text);

    // The message shown last, how many were shown, and whether one waits.
    const QString& Said() const { return said_; }
    int Times() const { return times_; }
    bool Pending() const { return !open_.isEmpty() || !waiting_.isEmpty(); }

    // How long, in milliseconds, after a message is shown the next one
    // waiting is; how long a repeated one waits for the key to stop
    // repeating (longer than the desktop's slowest repeat); and how long
    // after a message is shown the same one counts as said again while it
    // is still spoken.
    static constexpr int kGap = 300;
    static constexpr int kQuiet = 150;
    static constexpr int kSpoken = 1500;

private:
    void Show();

    QStringList open_;     // what the running handler said
    QStringList waiting_;  // the handlers' messages, oldest first
    bool repeat_ = false;  // the last one waiting repeats the one shown
    QTimer timer_;
    QElapsedTimer shown_;
    QString said_;
    int times_ = 0;
};

// Says `text` through the form's announcer (StartWindow makes it).
void Announce(const QWidget& form, const QString& text);
// The same as a message of its own, joined to nothing said before or after,
// shown at once where no other waits.
void AnnounceMessage(const QWidget& form, const QString& text);
// A message of its own, shown once the focus has gone to another window
// (Announcer::SayOnceFocusMoves).
void AnnounceOnceFocusMoves(const QWidget& form, const QString& text);

} // namespace common
