// What the early card program says after each click, for a player who
// does not see the screen: the cards shown and hidden and, after the
// scoring's clicks, the winners and the score. Each text is a function of
// the state before and after the click, plain C++.
#pragma once

#include "kartenprobe/rules.h"

#include <array>
#include <string>

namespace kartenprobe {

enum class Zug {
    SpielerNummer,
    NeueKarten,
    Verstecke,
    Sieger,  // kartenrichter only
    Bewerte, // kartenrichter only
};

struct Ansage {
    Zug zug;
    const char* knopf; // the button's caption
    std::string (*text)(const Zustand& vorher, const Zustand& nachher);
};

// The one table: every click and what is said after it.
extern const std::array<Ansage, 5> kAnsagen;

std::string AnsageNach(Zug zug, const Zustand& vorher, const Zustand& nachher);

} // namespace kartenprobe
