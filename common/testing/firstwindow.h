// What the first-window check (firstwindow.cpp) is told of a program: the
// backgrounds its layout names, one row per widget with a colour of its own
// (the window, Form1, first), each colour by the layout's name for it. Each
// program's tests/backgrounds.h holds its rows as kBackgrounds.
#pragma once

namespace firstwindow {

struct Background {
    const char* widget;
    const char* colour; // "clActiveBorder" (the desktop's window colour) or "clBtnFace" (its button face)
};

} // namespace firstwindow
