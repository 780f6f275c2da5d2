// What the card table says after each click, for a player who does not see
// the screen: what changed where the focus is not, in the captions' words,
// numbers as the fields show them. Each text is a function of the table
// before and after the click, plain C++.
#pragma once

#include "kartentisch/rules.h"

#include "common/runtime.h"

#include <array>
#include <string>

namespace kartentisch {

// The clicks that change what the window shows.
enum class Zug { ClearKapital, NeueKarten, SpielerNummer, Ok, AlleTauschen, AlleFertig, Setzen, Sehen, Passen };

struct Ansage {
    Zug zug;
    const char* knopf; // the button's caption
    std::string (*text)(const Zustand& vorher, const Zustand& nachher);
};

// The one table: every click and what is said after it.
extern const std::array<Ansage, 9> kAnsagen;

// The text said after `zug`, which turned `vorher` into `nachher`
// (the payout and the high scores included).
std::string AnsageNach(Zug zug, const Zustand& vorher, const Zustand& nachher);

// What is said after "Neue Karten" besides: the seat that looks first, the
// one the seat-number field names (`genannt`, as typed), or that it names none.
std::string ZuerstSieht(int genannt);

// The table as it stands, said on demand: the phase and what comes next,
// whose turn, the bet, the pot and the seats in the hand while bets are
// made, and every seat's points.
std::string Stand(const Zustand& t);

// Where a text does not convert: the field it came from, then the message.
std::string FehlerNach(Zug zug, const Zustand& nachher, const common::ConversionError& fehler);

} // namespace kartentisch
