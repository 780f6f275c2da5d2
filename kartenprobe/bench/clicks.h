// The click benchmark's cycle on the early card program (kartenrichter, the
// folder's first program): a deal, a hand shown, the winners named.
#pragma once

#include "clickscenario.h"

namespace clickbench {

inline const Scenario kScenario{{},
                                {{"Neue Karten", false, "", ""},
                                 {"Spieler Nummer", true, "Edit1,Edit2,Edit3,Edit4,Edit5", "5 fields"},
                                 {"Sieger?", true, "Edit7", "1 field"}},
                                1500};

} // namespace clickbench
