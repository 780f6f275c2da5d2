// Start-up benchmark: a program against its baselines, started in turns
// (A B C A B C ...) on the X server DISPLAY names, one that nothing else
// draws on (bench.sh runs it under common/testing/with-xvfb). Each run is
// timed from the exec to the end of the first flush of the top-level
// window, as the server's damage reports show it; then the window is closed
// and the kernel's figures for the process (CPU time, peak resident memory)
// are taken. The program is compared with each baseline, round by round.
//
//   startbench [--pairs N] [--warmup N] [--env NAME=VALUE]... [--label TEXT]
//              -- PROGRAM [ARGS...] -- BASELINE [ARGS...] [-- BASELINE [ARGS...]]...
#include "stats.h"
#include "xsession.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace xbench;

namespace {

// One timed start of one command. The zeros stand until a step succeeds, so a run whose window was
// never seen keeps startMs at 0 and has to be filtered out through ok before any statistics.
struct Run {
    double startMs = 0;
    double cpuMs = 0;
    double rssMiB = 0;
    bool covered = false;
    // True only when the window was painted and the process then exited with status 0 within the
    // close timeout.
    bool ok = false;
};

// Runs the three Session steps in their required order: Start, WaitFirstPaint, Close. Close comes
// last because it reaps the process, and only then are the CPU and memory figures final.
Run Once(Session& session, const std::vector<std::string>& command, const std::vector<std::string>& env)
{
    Run run;
    const Process process = session.Start(command, env);
    const FirstPaint paint = session.WaitFirstPaint(process, std::chrono::seconds(20));
    if (!paint.seen) {
        std::fprintf(stderr, "%s: no window painted\n", command[0].c_str());
        session.Close(process, 0, std::chrono::milliseconds(100));
        return run;
    }
    run.startMs = Milliseconds(paint.end - process.started);
    run.covered = paint.coversWindow;
    const Usage usage = session.Close(process, paint.window, std::chrono::seconds(10));
    run.cpuMs = usage.cpuMs;
    // The kernel figure is in KiB, so 51200 becomes 50.0 MiB.
    run.rssMiB = static_cast<double>(usage.peakRssKiB) / 1024.0;
    run.ok = usage.ended;
    if (!usage.ended)
        std::fprintf(stderr, "%s: did not end by itself after its window was closed\n", command[0].c_str());
    return run;
}

// Does not return. Status 2 keeps a bad command line apart from status 1, which main returns when
// a baseline had no usable pair.
void Usage_()
{
    std::fprintf(stderr, "usage: startbench [--pairs N] [--warmup N] [--env NAME=VALUE]... [--label TEXT] "
                         "-- PROGRAM [ARGS...] -- BASELINE [ARGS...] [-- BASELINE [ARGS...]]...\n");
    std::exit(2);
}

// Drops the directory of the program but keeps its arguments: "/usr/bin/foo" with "-x" gives "foo
// -x". Without a slash, npos + 1 wraps to 0 and the whole name stays. The command must not be
// empty.
std::string Name(const std::vector<std::string>& command)
{
    std::string name = command[0].substr(command[0].find_last_of('/') + 1);
    for (std::size_t i = 1; i < command.size(); ++i)
        name += " " + command[i];
    return name;
}

} // namespace

int main(int argc, char** argv)
{
    int pairs = 31;
    int warmup = 3;
    std::string label = "plain X server";
    std::vector<std::string> env;
    std::vector<std::vector<std::string>> commands;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Each "--" opens a new command, and from the first one on everything else is an argument
        // of the latest command. "--pairs 5 -- a -x -- b" gives {a, -x} and {b}.
        if (arg == "--") {
            commands.emplace_back();
        } else if (!commands.empty()) {
            commands.back().push_back(arg);
        } else if (arg == "--pairs" && i + 1 < argc) {
            // Text that is not a number becomes 0, which the check on pairs below turns into the
            // usage message.
            pairs = std::atoi(argv[++i]);
        } else if (arg == "--warmup" && i + 1 < argc) {
            warmup = std::atoi(argv[++i]);
        } else if (arg == "--env" && i + 1 < argc) {
            env.emplace_back(argv[++i]);
        } else if (arg == "--label" && i + 1 < argc) {
            label = argv[++i];
        } else {
            Usage_();
        }
    }
    const std::size_t count = commands.size();
    // Command 0 is the program and the others are its baselines, so two is the minimum.
    if (count < 2 || pairs < 1)
        Usage_();
    for (const auto& command : commands)
        if (command.empty())
            Usage_();

    Session session(DisplayFrom());

    // Indexed by command, then by round. Failed runs are stored too, which keeps index i the same
    // round for all commands; the pairing below depends on that.
    std::vector<std::vector<Run>> runs(count);
    for (int i = 0; i < warmup + pairs; ++i) {
        // All commands take their turn within a round, so slow drift of the machine touches them
        // alike.
        for (std::size_t which = 0; which < count; ++which) {
            const Run run = Once(session, commands[which], env);
            if (i >= warmup)
                runs[which].push_back(run);
        }
    }

    // Collects one field over the successful runs of one command. Runs are dropped per command
    // here, not per pair, so these medians can cover rounds that the ratios leave out.
    const auto column = [&](std::size_t which, double Run::*field) {
        std::vector<double> values;
        for (const Run& r : runs[which])
            if (r.ok)
                values.push_back(r.*field);
        return values;
    };

    std::printf("start-up, %s, %d pairs after %d warm-up pairs", label.c_str(), pairs, warmup);
    for (const std::string& e : env)
        std::printf(", %s", e.c_str());
    std::printf("\n");
    std::printf("  %-34s %12s %12s %12s\n", "", "to painted", "CPU", "peak RSS");
    for (std::size_t which = 0; which < count; ++which) {
        std::printf("  %-34s %9.1f ms %9.1f ms %8.1f MiB\n", Name(commands[which]).c_str(),
                    Median(column(which, &Run::startMs)), Median(column(which, &Run::cpuMs)),
                    Median(column(which, &Run::rssMiB)));
    }
    // With no usable pair this prints "0.000 [0.000, 0.000]", since Median of an empty vector is
    // 0. With a single pair both bounds equal the median.
    const auto ratio = [](const std::vector<double>& r) {
        const auto [low, high] = MedianInterval(r);
        char text[64];
        std::snprintf(text, sizeof text, "%.3f [%.3f, %.3f]", Median(r), low, high);
        return std::string(text);
    };
    // Counts the baselines for which not one pair was usable.
    int allFailed = 0;
    for (std::size_t other = 1; other < count; ++other) {
        std::vector<double> startRatio, cpuRatio, rssRatio;
        int failed = 0, uncovered = 0;
        for (std::size_t i = 0; i < static_cast<std::size_t>(pairs); ++i) {
            const Run& a = runs[0][i];
            const Run& b = runs[other][i];
            // One failed run discards the pair, as a ratio needs both values from the same round.
            if (!a.ok || !b.ok) {
                ++failed;
                continue;
            }
            // Adds 0, 1 or 2 per pair. The program's own runs are counted afresh for each
            // baseline.
            uncovered += (a.covered ? 0 : 1) + (b.covered ? 0 : 1);
            // Below 1 the program was quicker: 80 ms against 100 ms gives 0.8.
            startRatio.push_back(a.startMs / b.startMs);
            cpuRatio.push_back(a.cpuMs / b.cpuMs);
            rssRatio.push_back(a.rssMiB / b.rssMiB);
        }
        allFailed += failed == pairs ? 1 : 0;
        std::printf("  against %s\n", Name(commands[other]).c_str());
        std::printf("  %-34s %s\n", "ratio, start-up (95% interval)", ratio(startRatio).c_str());
        std::printf("  %-34s %s\n", "ratio, CPU", ratio(cpuRatio).c_str());
        std::printf("  %-34s %s\n", "ratio, peak RSS", ratio(rssRatio).c_str());
        if (failed)
            std::printf("  %d pairs left out: a program did not end cleanly\n", failed);
        if (uncovered)
            std::printf("  %d runs whose first flush did not cover the whole window\n", uncovered);
        // One line for the README table.
        std::printf("row\t%s\t%s\t%s\t%.1f\t%.1f\t%s\t%.1f\t%.1f\t%s\t%s\n", label.c_str(),
                    Name(commands[0]).c_str(), Name(commands[other]).c_str(), Median(column(0, &Run::startMs)),
                    Median(column(other, &Run::startMs)), ratio(startRatio).c_str(), Median(column(0, &Run::rssMiB)),
                    Median(column(other, &Run::rssMiB)), ratio(rssRatio).c_str(), ratio(cpuRatio).c_str());
    }
    return allFailed > 0 ? 1 : 0;
}
