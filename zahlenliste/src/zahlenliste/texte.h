// The number list's numbers as its fields show them: the entries and each
// result of the state, for the window and the announcements alike. Plain
// C++ over the runtime services; a list of numbers is joined by ", ".
#pragma once

#include "zahlenliste/rules.h"

#include <string>

namespace zahlenliste {

// Entry i (1..10) as decimal text, as input field i shows it.
std::string EintragText(const Zustand& zustand, int i);

// The ten entries in list order: "0, 3, 86, 20, 27, 67, 31, 16, 37, 42".
std::string EintraegeText(const Zustand& zustand);

// The mean as RealToText writes it: "7", "32.9", "-0.9"; the separator is
// the locale's.
std::string MittelwertText(const Zustand& zustand);

// The three largest entries, largest first: "86, 67, 42", "9, 9, 9".
std::string MaximumText(const Zustand& zustand);

// The smallest entry as decimal text.
std::string MinimumText(const Zustand& zustand);

// "Ja" when some entry is 14, else "Nein".
std::string VierzehnText(const Zustand& zustand);

// The even entries in list order; empty when there is none.
std::string GeradeZahlenText(const Zustand& zustand);

// The sorted entries: "0, 3, 16, 20, 27, 31, 37, 42, 67, 86".
std::string SortiertText(const Zustand& zustand);

} // namespace zahlenliste
