// Random play on the number list's rules: the input read as clicks.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zahlenliste::play {

// Plays the clicks the input names on the list at program start, checking
// the invariants after each; aborts at the first that breaks. Returns the
// number of clicks made.
std::size_t Run(const std::uint8_t* data, std::size_t size);

} // namespace zahlenliste::play
