// The look the layouts rely on: their font, the system colours they name,
// the backgrounds they give the window and its controls, labels sized to
// their captions.
#pragma once

#include <QPalette>
#include <QWidget>

namespace common {

// System colours the layouts name, each mapped to a palette role of the
// desktop.
enum class SystemColour { BtnFace, ActiveBorder, WindowText };
QPalette::ColorRole RoleOf(SystemColour colour);

// Font "MS Sans Serif" at a character height of 11 pixels, with a fallback
// of close widths where it is missing, in the window-text colour; set as the
// application's font. Call once after the application object exists.
void ApplyLook();

// The backgrounds the layout names: "background" on the form and on any
// control holds a system colour's name (e.g. "clBtnFace"); the widget is
// painted in it.
void ApplyBackgrounds(QWidget& form);

// Sizes every label of the form to its caption, keeping its position.
void AutoSizeLabels(QWidget& form);

} // namespace common
