// What the early card program says after each click, for a player who
// does not see the screen: the cards shown and hidden and, after the
// scoring's clicks, the winners and the score. Each text is a function of
// the state before and after the click, plain C++.
#pragma once

#include "kartenprobe/rules.h"

#include "common/runtime.h"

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

// The table of the clicks both builds have and what is said after each; the
// scoring's two (scoring.h) say their own.
extern const std::array<Ansage, 3> kAnsagen;

std::string AnsageNach(Zug zug, const Zustand& vorher, const Zustand& nachher);

// The viewed player and the cards shown, said on demand.
std::string Stand(const Zustand& zustand);

// Where a text does not convert: the field it came from, then the message.
std::string FehlerNach(Zug zug, const Zustand& nachher, const common::ConversionError& fehler);

} // namespace kartenprobe
