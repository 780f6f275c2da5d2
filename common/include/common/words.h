// Word helpers for the programs' spoken texts. Plain C++.
#pragma once

#include <string>
#include <vector>

namespace common {

// "a", "a und b", "a, b und c"; nothing for no parts.
std::string Aufzaehlung(const std::vector<std::string>& teile);

} // namespace common
