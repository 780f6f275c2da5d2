// Shared by the soak runs: the application with its clicks and counted error
// boxes, resident memory from /proc and the report of its course over a long
// run of clicks.
#pragma once

#include "formtest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace soak {

// Resident set size of this process in KiB.
inline long ResidentKiB()
{
    long pages = 0, resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The application a soak runs in: offscreen unless a platform is named, and
// error boxes counted instead of shown; started as the programs start theirs.
class Session {
public:
    Session(int& argc, char** argv) : application_(Offscreen(argc), argv) { common::StartApplication(); }

    // A left click on the button and the repaint it causes.
    void Click(QAbstractButton& button)
    {
        QTest::mouseClick(&button, Qt::LeftButton);
        QApplication::processEvents();
        // Counted and dropped, so that the record does not grow with the run.
        errors_ += boxes_.count();
        boxes_.clear();
    }

    // Error boxes shown so far.
    long errors() const { return errors_; }

private:
    static int& Offscreen(int& argc)
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return argc;
    }

    QApplication application_;
    formtest::ErrorBoxRecorder boxes_;
    long errors_ = 0;
};

// Records the resident memory at the start and after every tenth of the
// clicks, and prints the course with a verdict: flat when the end is no more
// than the noise (max(512 KiB, 1%)) above the reading after the first tenth.
class Course {
public:
    Course(const char* what, long clicks) : what_(what), clicks_(clicks)
    {
        QApplication::processEvents();
        readings_.push_back(ResidentKiB());
        std::printf("soak %s: %ld clicks\n  start      %8ld KiB\n", what_, clicks_, readings_.back());
        std::fflush(stdout);
    }

    // Call after every click with the count so far.
    void At(long done)
    {
        if (done % (clicks_ / 10) == 0) {
            readings_.push_back(ResidentKiB());
            std::printf("  %3ld%%       %8ld KiB\n", done * 100 / clicks_, readings_.back());
            std::fflush(stdout);
        }
    }

    // Prints the verdict; returns 0 when flat.
    int Finish() const
    {
        if (readings_.size() < 11)
            return 1;
        const long tenth = readings_[1], end = readings_.back();
        const long noise = std::max(512L, tenth / 100);
        const bool flat = end - tenth <= noise;
        std::printf("row\t%s\t%ld\t%ld\t%ld\t%ld\t%s\n", what_, clicks_, readings_[0], tenth, end,
                    flat ? "flat" : "grows");
        std::printf("  start %ld KiB, after 10%% %ld KiB, end %ld KiB: %+ld KiB after the first tenth, %s\n",
                    readings_[0], tenth, end, end - tenth, flat ? "flat" : "GROWS");
        return flat ? 0 : 1;
    }

private:
    const char* what_;
    long clicks_;
    std::vector<long> readings_;
};

// Clicks to run: the first argument, else a million.
inline long Clicks(int argc, char** argv)
{
    const long given = argc > 1 ? std::atol(argv[1]) : 0;
    return given >= 10 ? given / 10 * 10 : 1'000'000;
}

} // namespace soak
