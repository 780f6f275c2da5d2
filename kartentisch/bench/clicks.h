// The click benchmark's cycle on the card table: a whole hand.
#pragma once

#include "clickscenario.h"

namespace clickbench {

// What the card table's writeKapital writes, and at the end of a hand.
#define SCORE_FIELDS "Edit10,Edit16,Edit13,Edit15,Edit9,Edit14,Edit11,Edit12,Edit18,Edit17,Edit19"
#define HAND_END_FIELDS SCORE_FIELDS ",Edit20,Edit21,Edit22,Edit23,Edit24"

inline const Scenario kScenario{{{"Clear Kapital", false, "", ""}},
                                {{"Neue Karten", false, "", ""},
                                 {"Spieler Nummer", true, "Edit1,Edit2,Edit3,Edit4,Edit5", "5 fields, 5 boxes"},
                                 {"OK", false, "", ""},
                                 {"Alle Tauschen", false, "", ""},
                                 {"alle fertig", true, SCORE_FIELDS, "11 fields, 4 labels"},
                                 {"Setzen", true, SCORE_FIELDS, "11 fields, 4 labels"},
                                 {"Setzen", true, SCORE_FIELDS, "11 fields, 4 labels"},
                                 {"Sehen", true, HAND_END_FIELDS, "16 fields, ends the hand"}},
                                1000};

} // namespace clickbench
