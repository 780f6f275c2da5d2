// What the click benchmark plays on one window: the clicks before the
// cycles, the cycle of clicks and how many cycles, each click by its
// button's caption. A program folder's bench/clicks.h defines its window's
// as clickbench::kScenario.
#pragma once

#include <vector>

namespace clickbench {

struct Step {
    const char* caption;
    bool measured;
    const char* fields; // the fields the handler writes, for the baseline
    const char* what;
};

struct Scenario {
    std::vector<Step> setup;
    std::vector<Step> cycle;
    int cycles;
};

} // namespace clickbench
