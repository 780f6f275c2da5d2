// Where a form's window goes on the screen, and its client scrolling where
// the screen or the window is too small for the layout.
#pragma once

#include <QPoint>
#include <QWidget>

namespace common {

// Places the frame at the given outer position where the frame fits the
// available area of the screen there, as the layout has it. Elsewhere the
// frame is moved inside that area, and where it is larger the window is
// made as large as the area and its client scrolls, every control keeping
// its place on it. The screen is the one at the position; where no screen
// is there, the nearest whose available area holds the frame, else the
// primary one. A window the user makes smaller than its layout gets such a
// client then; at the layout's size the controls stay the form's.
void PlaceOnScreen(QWidget& form, QPoint framePosition);

// The widget that holds the form's controls: the form itself, or the client
// that scrolls inside it on a screen or in a window too small for the layout.
QWidget& ClientOf(QWidget& form);

} // namespace common
