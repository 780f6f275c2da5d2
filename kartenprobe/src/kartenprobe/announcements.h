// What the early card program says after each click, for a player who
// does not see the screen: the cards shown and hidden and, with the
// scoring, the winners and the score. Each text is a function of the state
// before and after the click, plain C++.
#pragma once

#include "kartenprobe/rules.h"

#include <array>
#include <string>

namespace kartenprobe {

enum class Zug {
    SpielerNummer,
    NeueKarten,
    Verstecke,
#if KARTENPROBE_MIT_BEWERTUNG
    Sieger,
    Bewerte,
#endif
};

struct Ansage {
    Zug zug;
    const char* knopf; // the button's caption
    std::string (*text)(const Zustand& vorher, const Zustand& nachher);
};

// The one table: every click and what is said after it.
extern const std::array<Ansage, KARTENPROBE_MIT_BEWERTUNG ? 5 : 3> kAnsagen;

std::string AnsageNach(Zug zug, const Zustand& vorher, const Zustand& nachher);

} // namespace kartenprobe
