// What the paste benchmark pastes into, and the button it presses after:
// the first input field and "OK".
#pragma once

namespace pastebench {

inline constexpr const char* kField = "Edit1";
inline constexpr const char* kButton = "Button2";

} // namespace pastebench
