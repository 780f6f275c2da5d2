// What the windows take from the toolkit: the start sequence, the look the
// layouts rely on, the program's name and icon on the desktop, click binding
// with the default error handling, and the error box behind a seam that
// tests can replace.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QPalette>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace common {

// System colours the layouts name, each mapped to a palette role of the
// desktop.
enum class SystemColour { BtnFace, ActiveBorder, WindowText };
QPalette::ColorRole RoleOf(SystemColour colour);

// Font "MS Sans Serif" at a character height of 11 pixels, with a fallback
// of close widths where it is missing, in the window-text colour; set as the
// application's font. Call once after the application object exists.
void ApplyLook();

// Every push button of the form is pressed by Return and Enter while it has
// the focus, as by Space.
void PressOnEnter(QWidget& form);

// The widget that holds the form's controls: the form itself, or the client
// that scrolls inside it on a screen too small for the layout.
QWidget& ClientOf(QWidget& form);

// Program file name without extension: the title of the error box.
QString ProgramName();

// The name the desktop knows the program by: the application-id prefix, a
// dot and the program's name. Its desktop entry, icon and metainfo file are
// named so.
QString DesktopFileName(const QString& program = ProgramName());

// The program's icon from the PNGs compiled into it, one per size under
// ":/icon/" ("16.png" to "256.png"); null where the program has none.
QIcon ProgramIcon();

// Names the program's desktop entry to the toolkit (a Wayland desktop finds
// its icon and groups its windows by it) and gives every window the
// program's icon. Call after the application object exists, before the
// first window.
void ApplyDesktopIdentity();

// The start of every window, in this order: the look, the desktop identity
// with the program's icon and the toolkit's translations for the desktop's
// language (once per application), the form made a window to assistive
// technology (a frame named by its caption, not the toolkit's client area), the
// backgrounds, the labels sized to their captions, the place, the fields
// showing texts from their start and holding texts whole, Return and Enter
// pressing buttons.
// The layout file holds the window's facts on its root widget: the client
// size (its geometry), "framePosition" (the frame's outer position) and
// "background" (a system colour's name, e.g. "clBtnFace"); a control
// with a "background" of its own is painted so too.
void StartWindow(QWidget& form);

// The modal error box: error icon, one OK button, plain text.
using ErrorBox = std::function<void(const QString& title, const QString& text)>;
void ShowErrorBox(const QString& title, const QString& text);
// Replaces the box (tests record instead of blocking); returns the previous
// one. An empty function restores the real box.
ErrorBox SetErrorBox(ErrorBox box);

// Default error handling for a handler: an exception ends the handler (what it
// changed stays) and shows its message with a full stop appended.
void ReportError(const std::exception& error);

// Keeps the focus with play: where a click's handler disables the button
// that had the focus, the focus goes on to the first button, in tab order,
// that the handler enabled, or, where it enabled none, to the next enabled
// control after the button in tab order.
class FocusFollowsPlay {
public:
    explicit FocusFollowsPlay(QAbstractButton& clicked);
    ~FocusFollowsPlay();
    FocusFollowsPlay(const FocusFollowsPlay&) = delete;
    FocusFollowsPlay& operator=(const FocusFollowsPlay&) = delete;

private:
    QAbstractButton& clicked_;
    bool hadFocus_;
    QList<QAbstractButton*> enabledBefore_;
};

// Binds a button's click to a handler taking the sender. Exceptions never
// unwind into the toolkit: they are caught here and reported. The focus
// follows play (FocusFollowsPlay).
template <class Form>
void BindClick(QAbstractButton* button, Form* form, void (Form::*handler)(QObject*))
{
    QObject::connect(button, &QAbstractButton::clicked, form, [button, form, handler] {
        const FocusFollowsPlay focus(*button);
        try {
            (form->*handler)(button);
        } catch (const std::exception& error) {
            ReportError(error);
        }
    });
}

// The program: the application object, given the program's name and no
// other argument; the form made by `createForm` (which starts itself with
// StartWindow), shown; the event loop; returns its exit code. Where no
// window system can be reached it prints one line saying so and ends the
// process with status 1.
int RunWindow(int argc, char** argv, const std::function<std::unique_ptr<QWidget>()>& createForm);

// Each program's whole main.
template <class Form>
int RunProgram(int argc, char** argv)
{
    return RunWindow(argc, argv, [] { return std::make_unique<Form>(); });
}

} // namespace common
