// What the number list says after each click, for a user who does not see
// the screen: the result a button wrote where the focus is not, the numbers
// "random" wrote, what "OK" read. Each text is a function of the state
// before and after the click, plain C++.
#pragma once

#include "zahlenliste/rules.h"

#include "common/runtime.h"

#include <array>
#include <string>

namespace zahlenliste {

// The clicks, by the buttons' captions.
enum class Zug { Random, Ok, Maximum, Mittelwert, Minimum, Vierzehn, GeradeZahlen, Sort };

struct Ansage {
    Zug zug;
    const char* knopf; // the button's caption
    std::string (*text)(const Zustand& vorher, const Zustand& nachher);
};

// The one table: every click and what is said after it.
extern const std::array<Ansage, 8> kAnsagen;

std::string AnsageNach(Zug zug, const Zustand& vorher, const Zustand& nachher);

// The list as it stands, said on demand: the ten entries "OK" or "random"
// stored last.
std::string Stand(const Zustand& zustand);

// Where a text does not convert: the field it came from, then the message.
std::string FehlerNach(Zug zug, const Zustand& nachher, const common::ConversionError& fehler);

} // namespace zahlenliste
