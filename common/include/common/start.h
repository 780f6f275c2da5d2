// The start of the program and of its window.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace common {

// The application's own start, once per application object, after it
// exists and before any window is made: the look, the desktop identity with
// the program's icon, the toolkit's translations for the desktop's language
// and the accessibility of started forms. Every window is made in this
// look, so that its labels are measured in the window's font.
void StartApplication();

// The start of every window, after the application's, in this order: the
// form made a window to assistive technology (a frame named by its caption, not the toolkit's client area), the
// backgrounds, the labels sized to their captions, the place, the fields
// showing texts from their start and holding texts whole, Return and Enter
// pressing buttons, and the announcer (announce.h).
// The layout file holds the window's facts on its root widget: the client
// size (its geometry), "framePosition" (the frame's outer position) and
// "background" (a system colour's name, e.g. "clBtnFace"); a control
// with a "background" of its own is painted so too.
void StartWindow(QWidget& form);

// The program: the application object, given the program's name and no
// other argument, and its start; the form made by `createForm` (which starts
// itself with StartWindow), shown; the event loop; returns its exit code.
// Every failure at start ends the process with status 1, its last line
// naming the cause under the program's name: where no window system can be
// reached, that one line; where the toolkit cannot start for another cause,
// its own messages as it prints them first; where the window cannot be
// shown (a fatal message, or a warning made fatal by QT_FATAL_WARNINGS),
// that message's first line. Too few file descriptors or too little memory
// are named as such, GLib's errors (the toolkit's event loops, on any
// thread) and an exception nothing caught during the start included. The
// program's name in these lines is argv[0]'s, or the executable's.
int RunWindow(int argc, char** argv, const std::function<std::unique_ptr<QWidget>()>& createForm);

// Each program's whole main.
template <class Form>
int RunProgram(int argc, char** argv)
{
    return RunWindow(argc, argv, [] { return std::make_unique<Form>(); });
}

} // namespace common
