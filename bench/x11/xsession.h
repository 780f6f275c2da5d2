// What the start-up and click benchmarks need from an X server (the one
// DISPLAY names; bench.sh starts it with common/testing/with-xvfb):
// programs started on it, the server's damage reports (the moment the drawn
// pixels have reached the server), synthetic mouse input, and a round trip
// through the program's own event loop (_NET_WM_PING) to know that a
// repaint is over.
#pragma once

#include <X11/Xlib.h>

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace xbench {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d);

// The display an environment variable names (DISPLAY unless told);
// throws where it is unset or empty.
std::string DisplayFrom(const char* variable = "DISPLAY");

// A started program and what the kernel reported when it ended.
struct Process {
    pid_t pid = -1;
    Clock::time_point started;
};

struct Usage {
    bool ended = false;      // ended by itself after the window was closed
    double cpuMs = 0;        // user + system time
    long peakRssKiB = 0;     // peak resident set size
};

// The first repaint of a program's top-level window.
struct FirstPaint {
    bool seen = false;
    Window window = 0;
    Clock::time_point end;   // the last damage report of the first flush
    int reports = 0;         // damage rectangles in that flush
    bool coversWindow = false;
};

class Session {
public:
    // Connects to the display and watches every new top-level window.
    explicit Session(const std::string& display);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const std::string& display() const { return display_; }

    // Starts argv[0] with the current environment, DISPLAY set to this
    // server, Wayland and platform overrides removed, and `extraEnv`
    // ("NAME=value") added.
    Process Start(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv);

    // Waits for the new top-level window's first flush: the first damage
    // report, then a ping answered by the program after that flush.
    FirstPaint WaitFirstPaint(const Process& process, Clock::duration timeout);

    // Asks the window to close (WM_DELETE_WINDOW) and reaps the process;
    // kills it after the timeout.
    Usage Close(const Process& process, Window window, Clock::duration timeout);

    // Where a point of the window's client area is on the screen.
    std::pair<int, int> ScreenPoint(Window window, int x, int y);

    // Synthetic pointer input through XTEST.
    void MoveTo(int x, int y);
    void Press();
    void Release();

    // Waits until the window is quiet: pings it until two pings in a row
    // come back with no damage report in between. Returns the time of the
    // last damage report seen since `since` (if any).
    std::optional<Clock::time_point> Settle(Window window, Clock::time_point since, Clock::duration timeout);

    // Waits for the first damage report after now; false on timeout.
    bool WaitDamage(Clock::duration timeout);

    // Last damage report received so far.
    Clock::time_point lastDamage() const { return lastDamage_; }

private:
    bool Next(XEvent& event, Clock::time_point deadline);
    void Handle(const XEvent& event);
    void Ping(Window window, long serial);

    std::string display_;
    Display* dpy_ = nullptr;
    Window root_ = 0;
    int damageEvent_ = 0;
    Atom wmProtocols_ = 0;
    Atom wmDelete_ = 0;
    Atom netWmPing_ = 0;

    struct Watched {
        Window window;
        unsigned long damage;
        int width, height;
    };
    std::vector<Watched> watched_;

    // Filled by Handle().
    long pingsAnswered_ = 0;
    long lastPingAnswer_ = 0;
    long damageReports_ = 0;
    Window lastDamaged_ = 0;
    Clock::time_point lastDamage_;
    void* damagedRegion_ = nullptr; // Region of the window being watched for its first paint
    Window regionWindow_ = 0;
};

} // namespace xbench
