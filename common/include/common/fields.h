// How the forms' edit fields show and hold their texts.
#pragma once

#include <QWidget>

namespace common {

// The longest text an edit field holds: far above anything typed, and short
// enough that the field and the error box showing it stay quick.
constexpr int kLongestFieldText = 250000;

// Every edit field of the form shows a text the program writes from its
// start, as the layouts' edit fields do: a text longer than the field is cut
// at its end, not scrolled to it. Text the user types scrolls as usual.
void ShowTextsFromStart(QWidget& form);

// Every edit field of the form holds a text up to kLongestFieldText
// characters whole, however it comes: typed, pasted (by key, middle button
// or context menu), dropped, undone or redone, set or inserted through the
// accessibility interface. An edit that would make it longer is refused
// whole (the field keeps its text) and an error box says so; a drag of
// such a text is refused while it is dragged, so that its source is told
// nothing was taken.
void HoldWholeTexts(QWidget& form);

// Every line edit's accessibility interface is the toolkit's, but for the
// limit HoldWholeTexts sets (a text set or inserted through it is measured
// first), for the word or sentence at the end of the text, which the
// toolkit's never answers, and for the run of its text's attributes, which
// spans the whole text. A line edit taking the focus reports it before the
// selection it makes of its text. Once per application, before any window.
void InstallFieldInterfaces();

} // namespace common
