// How the forms' edit fields show and hold their texts.
#pragma once

#include <QWidget>

namespace common {

// Every edit field of the form shows a text the program writes from its
// start, as the layouts' edit fields do: a text longer than the field is cut
// at its end, not scrolled to it. Text the user types scrolls as usual.
void ShowTextsFromStart(QWidget& form);

// Every edit field of the form holds a text of any length, typed or pasted,
// instead of cutting it at the toolkit's default limit.
void HoldWholeTexts(QWidget& form);

} // namespace common
