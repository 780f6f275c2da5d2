/*
 * Starts programs on an X server and learns from the event stream when they have painted, then
 * closes them and collects their resource usage. Waiting methods pull events through Next and pass
 * them to Handle, which alone updates the damage counter, the last damage time, the last ping
 * answer and the list of top-level windows. The waits compare those fields with values noted
 * beforehand instead of inspecting events themselves. A measured run goes through Start,
 * WaitFirstPaint and Close in that order, and Close drains leftover events so that they do not
 * count towards the next run.
 */
#include "xsession.h"

#include "closemessage.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace xbench {

// Keeps the fraction: 1,234,567 ns becomes 1.234567.
double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

std::string DisplayFrom(const char* variable)
{
    const char* const display = std::getenv(variable);
    if (!display || !*display)
        throw std::runtime_error(std::string(variable) +
                                 " names no X server; run under common/testing/with-xvfb, as bench.sh does");
    return display;
}

namespace {

// X errors come from windows that vanish while we look at them; they are
// expected and harmless here.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// Starts argv[0], looked up through PATH, with exactly the environment given. The pointer arrays
// borrow the strings of argv and env, which therefore must stay unchanged until the spawn call
// returns. argv must not be empty.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, bool quiet)
{
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    // Both arrays need a closing null pointer, since the spawn call receives no lengths.
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        // Descriptors 1 and 2 are replaced in the child only; the benchmark's own output is
        // unaffected.
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = -1;
    const int error = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number instead of setting errno, so that result is what
    // strerror gets.
    if (error != 0)
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(error));
    return pid;
}

// Only the presence of the variable counts: set to an empty value, it still lets the programs'
// output through.
bool Quiet() { return std::getenv("XBENCH_VERBOSE") == nullptr; }

std::vector<std::string> CurrentEnvironment()
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    return env;
}

} // namespace

Session::Session(const std::string& display) : display_(display)
{
    // The handler applies to the whole process. Xlib's default one would exit on the first error,
    // for example when a window is gone before XDamageCreate reaches it.
    XSetErrorHandler(IgnoreXError);
    dpy_ = XOpenDisplay(display.c_str());
    if (!dpy_)
        throw std::runtime_error("cannot open display " + display);
    int damageError = 0, major = 0, minor = 0, xtestEvent = 0, xtestError = 0;
    // Stores the extension's event base, to which Handle adds XDamageNotify to recognise reports.
    if (!XDamageQueryExtension(dpy_, &damageEvent_, &damageError))
        throw std::runtime_error("the X server has no DAMAGE extension");
    if (!XTestQueryExtension(dpy_, &xtestEvent, &xtestError, &major, &minor))
        throw std::runtime_error("the X server has no XTEST extension");
    root_ = DefaultRootWindow(dpy_);
    // SubstructureNotifyMask on the root brings the CreateNotify of new top-level windows, and
    // also the ping answers, which clients send to the root window.
    XSelectInput(dpy_, root_, SubstructureNotifyMask | StructureNotifyMask);
    wmProtocols_ = XInternAtom(dpy_, "WM_PROTOCOLS", False);
    wmDelete_ = XInternAtom(dpy_, "WM_DELETE_WINDOW", False);
    netWmPing_ = XInternAtom(dpy_, "_NET_WM_PING", False);
    XSync(dpy_, False);
}

Session::~Session()
{
    // A region is still held here if the last WaitFirstPaint gave up early.
    if (damagedRegion_)
        XDestroyRegion(static_cast<Region>(damagedRegion_));
    XCloseDisplay(dpy_);
}

Process Session::Start(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv)
{
    // The trailing "=" makes each entry match one whole name. "DISPLAY=" does not match
    // "WAYLAND_DISPLAY=...", hence the separate entry.
    static const char* const kDropped[] = {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=",
                                           "QT_QPA_PLATFORMTHEME=", "XDG_CURRENT_DESKTOP=",
                                           "XDG_SESSION_DESKTOP=", "DESKTOP_SESSION=", "KDE_FULL_SESSION="};
    std::vector<std::string> env = CurrentEnvironment();
    std::erase_if(env, [](const std::string& e) {
        return std::any_of(std::begin(kDropped), std::end(kDropped),
                           [&e](const char* prefix) { return e.starts_with(prefix); });
    });
    env.push_back("DISPLAY=" + display_);
    // Added after the filter, so a dropped name such as QT_QPA_PLATFORM can still be given to the
    // program on purpose.
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    // Lets the server finish earlier requests before the clock starts, so their cost is not
    // charged to the program.
    XSync(dpy_, False);
    Process process;
    // Taken before the spawn, so the cost of creating the process is part of the measured time.
    process.started = Clock::now();
    process.pid = Spawn(argv, env, Quiet());
    return process;
}

// Fetches one event, or returns false once the deadline has passed with nothing queued. Queued
// events win over the deadline, so a deadline already past still works as a poll.
bool Session::Next(XEvent& event, Clock::time_point deadline)
{
    for (;;) {
        // Must come before the poll: XPending flushes our requests and finds events Xlib has
        // already read, for which the socket would no longer become readable.
        if (XPending(dpy_) > 0) {
            XNextEvent(dpy_, &event);
            return true;
        }
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero())
            return false;
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
        // Splits the rest into seconds and nanoseconds: 1.5 s gives 1 and 500000000. An early
        // wake-up or a signal does no harm, as the loop computes the remainder again.
        timespec wait{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
        pollfd fd{ConnectionNumber(dpy_), POLLIN, 0};
        ::ppoll(&fd, 1, &wait, nullptr);
    }
}

void Session::Handle(const XEvent& event)
{
    // Damage is dated by its arrival here, on the same clock as Process::started, so the two can
    // be subtracted. Events left waiting in the queue would get too late a time.
    const Clock::time_point now = Clock::now();
    if (event.type == damageEvent_ + XDamageNotify) {
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        ++damageReports_;
        lastDamage_ = now;
        lastDamaged_ = damage.drawable;
        // The first window to report damage while a region is held becomes the one being watched;
        // damage to others still counts as a report but does not enter the region.
        if (damagedRegion_ && !regionWindow_)
            regionWindow_ = damage.drawable;
        if (damagedRegion_ && damage.drawable == regionWindow_) {
            XRectangle area = damage.area;
            XUnionRectWithRegion(&area, static_cast<Region>(damagedRegion_), static_cast<Region>(damagedRegion_));
        }
        return;
    }
    switch (event.type) {
    case CreateNotify:
        if (event.xcreatewindow.parent == root_) {
            const Window w = event.xcreatewindow.window;
            // Raw rectangles are reported for every drawing operation, without the damage having
            // to be subtracted between reports.
            const Damage damage = XDamageCreate(dpy_, w, XDamageReportRawRectangles);
            watched_.push_back({w, damage, event.xcreatewindow.width, event.xcreatewindow.height});
        }
        break;
    // Keeps the size current, since WaitFirstPaint compares the painted region with it and a
    // window may be resized after creation.
    case ConfigureNotify:
        for (Watched& w : watched_)
            if (w.window == event.xconfigure.window) {
                w.width = event.xconfigure.width;
                w.height = event.xconfigure.height;
            }
        break;
    case DestroyNotify:
        std::erase_if(watched_, [&](const Watched& w) { return w.window == event.xdestroywindow.window; });
        break;
    case ClientMessage:
        // A client answers a ping by sending the same message back with the window field set to
        // the root, which tells the answer from other protocol messages.
        if (event.xclient.window == root_ && event.xclient.message_type == wmProtocols_ &&
            static_cast<Atom>(event.xclient.data.l[0]) == netWmPing_) {
            ++pingsAnswered_;
            // Element 1 carries the serial that Ping put there, so a waiter can tell its own
            // answer from a late one.
            lastPingAnswer_ = event.xclient.data.l[1];
        }
        break;
    default:
        break;
    }
}

// Sends a _NET_WM_PING that the program answers from its event loop. The protocol's timestamp
// field carries our serial, which comes back unchanged.
void Session::Ping(Window window, long serial)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = wmProtocols_;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(netWmPing_);
    event.xclient.data.l[1] = serial;
    event.xclient.data.l[2] = static_cast<long>(window);
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    XSendEvent(dpy_, window, False, NoEventMask, &event);
    XFlush(dpy_);
}

FirstPaint Session::WaitFirstPaint(const Process& process, Clock::duration timeout)
{
    FirstPaint paint;
    const auto deadline = Clock::now() + timeout;
    // Reports are counted relative to this value, because the counter runs on over the whole
    // session.
    const long before = damageReports_;
    if (damagedRegion_)
        XDestroyRegion(static_cast<Region>(damagedRegion_));
    damagedRegion_ = XCreateRegion();
    regionWindow_ = 0;
    XEvent event;
    while (damageReports_ == before) {
        // Waiting in slices of 50 ms lets the loop check the process in between, so a program that
        // exits without painting does not use up the full timeout.
        if (!Next(event, std::min(deadline, Clock::now() + std::chrono::milliseconds(50)))) {
            if (Clock::now() >= deadline || ::waitpid(process.pid, nullptr, WNOHANG) == process.pid)
                return paint;
            continue;
        }
        Handle(event);
    }
    paint.window = regionWindow_;
    // Starts far above the serials of Settle, which begin at 1, so an answer to one is not taken
    // for the other.
    static long serial = 1'000'000;
    const long mine = ++serial;
    Ping(paint.window, mine);
    // Damage that arrives before the answer still goes through Handle, moving lastDamage_ and
    // growing the region; the first flush is thus taken to its end and not just to its first
    // rectangle.
    while (lastPingAnswer_ != mine) {
        if (!Next(event, deadline))
            return paint;
        Handle(event);
    }
    paint.seen = true;
    paint.end = lastDamage_;
    paint.reports = static_cast<int>(damageReports_ - before);
    for (const Watched& w : watched_) {
        // Damage areas are relative to the window, so the test starts at 0, 0. If an 800x600
        // window was painted only down to row 590, the result is RectanglePart and coversWindow
        // stays false.
        if (w.window == paint.window)
            paint.coversWindow = XRectInRegion(static_cast<Region>(damagedRegion_), 0, 0,
                                               static_cast<unsigned>(w.width),
                                               static_cast<unsigned>(w.height)) == RectangleIn;
    }
    XDestroyRegion(static_cast<Region>(damagedRegion_));
    // A null region stops Handle from collecting areas outside a first-paint wait.
    damagedRegion_ = nullptr;
    regionWindow_ = 0;
    return paint;
}

Usage Session::Close(const Process& process, Window window, Clock::duration timeout)
{
    closemessage::Send(dpy_, window, wmProtocols_, wmDelete_);
    XFlush(dpy_);

    Usage usage;
    const auto deadline = Clock::now() + timeout;
    int status = 0;
    rusage ru{};
    for (;;) {
        // wait4 reaps the child and yields the usage of that child alone, not a sum over all
        // children so far.
        const pid_t done = ::wait4(process.pid, &status, WNOHANG, &ru);
        if (done == process.pid) {
            // A crash, a signal or a nonzero exit status leaves ended false, even if the process
            // went away in time.
            usage.ended = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            break;
        }
        if (Clock::now() >= deadline) {
            ::kill(process.pid, SIGKILL);
            ::wait4(process.pid, &status, 0, &ru);
            break;
        }
        XEvent ignored;
        // Also serves as the pause between checks, so an exit is noticed after about 1 ms while
        // events keep being handled.
        if (Next(ignored, Clock::now() + std::chrono::milliseconds(1)))
            Handle(ignored);
    }
    // User and system time are added: 120000 and 30000 microseconds give 150 ms.
    usage.cpuMs = (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1e3 + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e3;
    usage.peakRssKiB = ru.ru_maxrss;
    // Drain what the closing window left behind.
    XSync(dpy_, False);
    XEvent rest;
    while (XPending(dpy_) > 0) {
        XNextEvent(dpy_, &rest);
        Handle(rest);
    }
    return usage;
}

std::pair<int, int> Session::ScreenPoint(Window window, int x, int y)
{
    int sx = 0, sy = 0;
    Window child = 0;
    XTranslateCoordinates(dpy_, window, root_, x, y, &sx, &sy, &child);
    return {sx, sy};
}

void Session::MoveTo(int x, int y)
{
    // Screen -1 means the screen the pointer is on. CurrentTime is 0, which XTEST reads as no
    // delay.
    XTestFakeMotionEvent(dpy_, -1, x, y, CurrentTime);
    XFlush(dpy_);
}

// Holds button 1 down until Release is called.
void Session::Press()
{
    XTestFakeButtonEvent(dpy_, 1, True, CurrentTime);
    XFlush(dpy_);
}

void Session::Release()
{
    XTestFakeButtonEvent(dpy_, 1, False, CurrentTime);
    XFlush(dpy_);
}

// Reports handled before the call do not count, but one still waiting in the queue does.
bool Session::WaitDamage(Clock::duration timeout)
{
    const auto deadline = Clock::now() + timeout;
    const long before = damageReports_;
    XEvent event;
    while (damageReports_ == before) {
        if (!Next(event, deadline))
            return false;
        Handle(event);
    }
    return true;
}

std::optional<Clock::time_point> Session::Settle(Window window, Clock::time_point since, Clock::duration timeout)
{
    const auto deadline = Clock::now() + timeout;
    static long serial = 0;
    int clean = 0;
    XEvent event;
    // Damage during the first ping and none during the next two means three pings in all. Any
    // damage sets the count back to 0.
    while (clean < 2) {
        const long before = damageReports_;
        const long mine = ++serial;
        Ping(window, mine);
        while (lastPingAnswer_ != mine) {
            if (!Next(event, deadline))
                return std::nullopt;
            Handle(event);
        }
        clean = damageReports_ == before ? clean + 1 : 0;
    }
    // An empty result has two causes: the ping went unanswered until the deadline, or the window
    // is quiet and nothing was drawn after since.
    if (lastDamage_ > since)
        return lastDamage_;
    return std::nullopt;
}

} // namespace xbench
