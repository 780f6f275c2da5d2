// The message a window manager sends when the user clicks a window's close
// box: WM_DELETE_WINDOW, through WM_PROTOCOLS. Header only, for the smoke
// tests' close box and the start-up benchmark.
#pragma once

#include <X11/Xlib.h>

namespace closemessage {

inline void Send(Display* display, Window window, Atom protocols, Atom deleteWindow)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
}

} // namespace closemessage
