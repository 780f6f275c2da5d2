// The first window's backgrounds as the layout names them.
#pragma once

#include "firstwindow.h"

namespace firstwindow {

inline constexpr Background kBackgrounds[] = {{"Form1", "clActiveBorder"}, {"Label9", "clActiveBorder"}};

} // namespace firstwindow
