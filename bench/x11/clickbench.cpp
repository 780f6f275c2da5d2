// Click-latency benchmark: the real window on one private Xvfb server, its
// baseline on another, both driven with synthetic mouse input. A click is
// timed from the release of the button to the last damage report of the
// repaint it causes (the moment the server has the last pixels); the end is
// known by pinging the program through its own event loop until it is
// quiet. Before each release the pointer move and the press are settled the
// same way, so only the click's own repaint is timed.
//
// The program plays its hands (or fills) in cycles; after each cycle the
// baseline gets the same clicks on the same buttons, each rewriting the
// fields that the program's handler writes.
//
//   clickbench [--cycles N] kartentisch|kartenrichter|zahlenliste PROGRAM BASELINE
//
// BASELINE is the baseline executable of the same window.
#include "layouts.h"
#include "stats.h"
#include "xsession.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

using namespace xbench;

namespace {

struct Step {
    const char* caption;
    bool measured;
    const char* fields; // the fields the handler writes, for the baseline
    const char* what;
};

struct Scenario {
    const char* name;
    const char* layout;
    std::span<const baseline::Control> controls;
    std::vector<Step> setup;
    std::vector<Step> cycle;
    int cycles;
};

// What the card table's writeKapital writes, and at the end of a hand.
#define SCORE_FIELDS "Edit10,Edit16,Edit13,Edit15,Edit9,Edit14,Edit11,Edit12,Edit18,Edit17,Edit19"
#define HAND_END_FIELDS SCORE_FIELDS ",Edit20,Edit21,Edit22,Edit23,Edit24"

Scenario Choose(const std::string& name)
{
    using namespace baseline;
    if (name == "kartentisch")
        return {"kartentisch",
                "kartentisch",
                kKartentisch,
                {{"Clear Kapital", false, "", ""}},
                {{"Neue Karten", false, "", ""},
                 {"Spieler Nummer", true, "Edit1,Edit2,Edit3,Edit4,Edit5", "5 fields, 5 boxes"},
                 {"OK", false, "", ""},
                 {"Alle Tauschen", false, "", ""},
                 {"alle fertig", true, SCORE_FIELDS, "11 fields, 4 labels"},
                 {"Setzen", true, SCORE_FIELDS, "11 fields, 4 labels"},
                 {"Setzen", true, SCORE_FIELDS, "11 fields, 4 labels"},
                 {"Sehen", true, HAND_END_FIELDS, "16 fields, ends the hand"}},
                1000};
    if (name == "kartenrichter")
        return {"kartenrichter",
                "kartenprobe",
                kKartenprobe,
                {},
                {{"Neue Karten", false, "", ""},
                 {"Spieler Nummer", true, "Edit1,Edit2,Edit3,Edit4,Edit5", "5 fields"},
                 {"Sieger?", true, "Edit7", "1 field"}},
                1500};
    if (name == "zahlenliste")
        return {"zahlenliste",
                "zahlenliste",
                kZahlenliste,
                {},
                {{"random", true, "Edit1,Edit2,Edit3,Edit4,Edit5,Edit6,Edit7,Edit8,Edit9,Edit10", "10 fields"},
                 {"sort", true, "Edit16", "1 field"}},
                1500};
    throw std::runtime_error("unknown scenario " + name);
}

// One window on its own server, clicked by caption.
class Clicker {
public:
    Clicker(std::span<const baseline::Control> controls, const std::vector<std::string>& command)
        : session_(server_.display()), controls_(controls)
    {
        process_ = session_.Start(command, {});
        const FirstPaint paint = session_.WaitFirstPaint(process_, std::chrono::seconds(20));
        if (!paint.seen)
            throw std::runtime_error(command[0] + ": no window");
        window_ = paint.window;
        session_.Settle(window_, Clock::now(), std::chrono::seconds(2));
    }
    ~Clicker() { session_.Close(process_, window_, std::chrono::seconds(5)); }

    // Clicks the button; returns the release-to-repaint time in ms, or a
    // negative value when no repaint came.
    double Click(const char* caption)
    {
        const auto [x, y] = Centre(caption);
        if (x != pointerX_ || y != pointerY_) {
            session_.MoveTo(x, y);
            pointerX_ = x;
            pointerY_ = y;
            session_.Settle(window_, Clock::now(), std::chrono::seconds(2));
        }
        session_.Press();
        session_.WaitDamage(std::chrono::milliseconds(100));
        session_.Settle(window_, Clock::now(), std::chrono::seconds(2));

        const Clock::time_point released = Clock::now();
        session_.Release();
        if (!session_.WaitDamage(std::chrono::seconds(1)))
            return -1;
        const auto end = session_.Settle(window_, released, std::chrono::seconds(2));
        return end ? Milliseconds(*end - released) : -1;
    }

private:
    std::pair<int, int> Centre(const char* caption)
    {
        for (const baseline::Control& c : controls_)
            if (c.kind == baseline::Kind::Button && std::strcmp(c.text, caption) == 0)
                return session_.ScreenPoint(window_, c.x + c.width / 2, c.y + c.height / 2);
        throw std::runtime_error(std::string("no button ") + caption);
    }

    Xvfb server_;
    Session session_;
    std::span<const baseline::Control> controls_;
    Process process_;
    Window window_ = 0;
    int pointerX_ = -1, pointerY_ = -1;
};

} // namespace

int main(int argc, char** argv)
{
    int cycles = -1;
    int i = 1;
    if (i + 1 < argc && std::strcmp(argv[i], "--cycles") == 0) {
        cycles = std::atoi(argv[i + 1]);
        i += 2;
    }
    if (argc - i != 3) {
        std::fprintf(stderr, "usage: clickbench [--cycles N] kartentisch|kartenrichter|zahlenliste PROGRAM BASELINE\n");
        return 2;
    }
    Scenario scenario = Choose(argv[i]);
    if (cycles > 0)
        scenario.cycles = cycles;

    std::vector<std::string> baselineCommand{argv[i + 2]};
    for (const Step& step : scenario.cycle)
        if (step.measured) {
            baselineCommand.emplace_back("--writes");
            baselineCommand.push_back(std::string(step.caption) + "=" + step.fields);
        }

    Clicker program(scenario.controls, {argv[i + 1]});
    Clicker floor(scenario.controls, baselineCommand);

    std::map<std::string, std::vector<double>> times[2];
    int missed[2] = {0, 0};
    for (const Step& step : scenario.setup)
        program.Click(step.caption);
    for (int c = 0; c < scenario.cycles; ++c) {
        for (const Step& step : scenario.cycle) {
            const double ms = program.Click(step.caption);
            if (!step.measured)
                continue;
            if (ms < 0)
                ++missed[0];
            else
                times[0][step.caption].push_back(ms);
        }
        for (const Step& step : scenario.cycle) {
            if (!step.measured)
                continue;
            const double ms = floor.Click(step.caption);
            if (ms < 0)
                ++missed[1];
            else
                times[1][step.caption].push_back(ms);
        }
    }

    std::printf("click to repaint, %s, %d cycles (ms; the baseline rewrites the same number of fields)\n",
                scenario.name, scenario.cycles);
    std::printf("  %-16s %-26s %6s %8s %8s %8s %8s %8s %22s\n", "button", "writes", "clicks", "median", "p99",
                "max", "base med", "base p99", "ratio (95% interval)");
    std::vector<std::string> done;
    for (const Step& step : scenario.cycle) {
        if (!step.measured || std::find(done.begin(), done.end(), step.caption) != done.end())
            continue;
        done.emplace_back(step.caption);
        const std::vector<double>& a = times[0][step.caption];
        const std::vector<double>& b = times[1][step.caption];
        const auto [low, high] = MedianRatioInterval(a, b);
        std::printf("  %-16s %-26s %6zu %8.2f %8.2f %8.2f %8.2f %8.2f %8.3f [%.3f, %.3f]\n", step.caption, step.what,
                    a.size(), Median(a), Percentile(a, 99), Percentile(a, 100), Median(b), Percentile(b, 99),
                    Median(a) / Median(b), low, high);
        std::printf("row\t%s\t%s\t%s\t%zu\t%.2f\t%.2f\t%.2f\t%.2f\t%.3f [%.3f, %.3f]\n", scenario.name, step.caption,
                    step.what, a.size(), Median(a), Percentile(a, 99), Median(b), Percentile(b, 99),
                    Median(a) / Median(b), low, high);
    }
    if (missed[0] || missed[1])
        std::printf("  clicks without a repaint: program %d, baseline %d\n", missed[0], missed[1]);
    return 0;
}
