// The click benchmark's cycle on the number list: a random fill, sorted.
#pragma once

#include "clickscenario.h"

namespace clickbench {

inline const Scenario kScenario{
    {},
    {{"random", true, "Edit1,Edit2,Edit3,Edit4,Edit5,Edit6,Edit7,Edit8,Edit9,Edit10", "10 fields"},
     {"sort", true, "Edit16", "1 field"}},
    1500};

} // namespace clickbench
