// The modal error box, behind a seam that tests can replace, and the
// default error handling of a click handler.
#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace common {

// The modal error box: error icon, one OK button, plain text, centred on
// the program's window. A text too long for the screen shows whole in a
// scrolling, selectable field inside a box that stays on the screen.
using ErrorBox = std::function<void(const QString& title, const QString& text)>;
void ShowErrorBox(const QString& title, const QString& text);
// Replaces the box (tests record instead of blocking); returns the previous
// one. An empty function restores the real box.
ErrorBox SetErrorBox(ErrorBox box);

// Default error handling for a handler: an exception ends the handler (what it
// changed stays) and shows its message with a full stop appended, titled
// with the program's name.
void ReportError(const std::exception& error);

} // namespace common
