// The scoring of kartenrichter: a hand's score, the winners and the two
// clicks that show them. A unit of its own: kartengeber links none of it.
// Plain C++, like the rules; the window's two handlers of these clicks are
// in scoring_window.cpp.
#pragma once

#include "kartenprobe/rules.h"

#include <string>

#include <array>
#include <cstdint>

namespace kartenprobe {

// The hand's score as every hand is scored (common::HandScore): size of the
// largest group of equal ranks × 100 + its rank; among groups of the same
// size the higher rank counts. An empty hand scores 10.
std::int32_t Bewertung(KartenProWert hand);

// The players with the best score, indexed by player 1..4.
std::array<bool, kSpieler + 1> Sieger(const Zustand& zustand);

// "Sieger?": the players with the best hand into the winner list.
void Button5Click(Zustand& zustand);
// "Bewerte": the viewed hand's score; nothing where no player is viewed.
void Button6Click(Zustand& zustand);

// What is said after them: "Sieger: Spieler 1 und Spieler 4.", the viewed
// player's score "Spieler 4: Bewertung 210.", nothing where no score was
// written.
std::string SiegerAnsage(const Zustand& vorher, const Zustand& nachher);
std::string BewerteAnsage(const Zustand& vorher, const Zustand& nachher);

} // namespace kartenprobe
