// Where a form's window goes on the screen, and its client scrolling where
// the screen or the window is too small for the layout.
#pragma once

#include <QPoint>
#include <QWidget>

namespace common {

// Places the frame at the given outer position where the available area of
// the screen there holds the whole frame, as the layout has it. Elsewhere
// the frame goes whole onto the screen nearest to the position whose
// available area holds it, as near the position as that area lets it.
// Only where no screen holds it is the window made as large as the area of
// the screen at the position (else the primary one) and its client
// scrolls, every control keeping its place on it. A window the user makes
// smaller than its layout gets such a client then (the control taking the
// focus scrolled whole into view); at the layout's size the controls stay
// the form's.
void PlaceOnScreen(QWidget& form, QPoint framePosition);

// The widget that holds the form's controls: the form itself, or the client
// that scrolls inside it on a screen or in a window too small for the layout.
QWidget& ClientOf(QWidget& form);

} // namespace common
