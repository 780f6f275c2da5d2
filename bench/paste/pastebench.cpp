// A huge paste into a program's field, then a click on the button that
// reads it: how long the paste takes, whether the field keeps it, how busy
// the window is and how late it answers while the field has the focus, and
// when the error box is painted, with its size and its OK button against the
// screen. On the real window and its real error box, on the X server in
// DISPLAY.
//
//   pastebench_<program> CHARS [LIMIT_SECONDS]
//
// One executable for each program whose folder has a bench/paste.h
// (KT_PASTE_HEADER: the field, pastebench::kField, and the button,
// pastebench::kButton), built with the program's window (KT_FORM_HEADER,
// KT_FORM). Prints one "row" line; where a step does not end within the
// limit (default 120 s) it says which and ends.
#include KT_FORM_HEADER
#include KT_PASTE_HEADER

#include "common/start.h"

#include "formtest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <thread>

namespace {

std::atomic<const char*> step{"start"};

double CpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

long PeakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Runs the event loop for `ms` with a 10 ms timer; returns the worst
// lateness of its ticks, and the CPU time spent, in ms.
std::pair<double, double> Idle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    const double cpu = CpuMs();
    double worst = 0;
    qint64 last = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        worst = std::max(worst, (now - last) / 1e6 - 10);
        last = now;
    });
    tick.start(10);
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return {worst, CpuMs() - cpu};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: pastebench_" KT_PROGRAM " CHARS [LIMIT_SECONDS]\n");
        return 2;
    }
    const long chars = std::atol(argv[1]);
    const int limit = argc > 2 ? std::atoi(argv[2]) : 120;
    std::thread([chars, limit] {
        std::this_thread::sleep_for(std::chrono::seconds(limit));
        std::printf("row | %ld | no end of \"%s\" within %d s | peak %ld MiB |\n", chars, step.load(), limit, PeakMiB());
        std::fflush(stdout);
        std::_Exit(0);
    }).detach();

    int count = 1;
    QApplication application(count, argv);
    common::StartApplication();
    KT_FORM form;
    form.show();
    // No window manager on the bench's server: the window takes the focus itself.
    if (!QTest::qWaitForWindowExposed(&form) || (form.activateWindow(), !QTest::qWaitForWindowActive(&form))) {
        std::fprintf(stderr, "pastebench_" KT_PROGRAM ": the window did not become active\n");
        return 1;
    }
    auto& field = formtest::Find<QLineEdit>(form, QLatin1String(pastebench::kField));
    auto& ok = formtest::Find<QPushButton>(form, QLatin1String(pastebench::kButton));
    field.setFocus();
    field.clear();
    QApplication::clipboard()->setText(QString(qsizetype(chars), QLatin1Char('a')));
    QApplication::processEvents();

    step = "paste";
    QElapsedTimer clock;
    QString said;
    double saidMs = -1;
    QTimer refusal;
    QObject::connect(&refusal, &QTimer::timeout, [&] {
        auto* modal = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!modal || !modal->isVisible() || !said.isEmpty())
            return;
        said = modal->text();
        if (!QTest::qWaitForWindowExposed(modal))
            std::fprintf(stderr, "pastebench_" KT_PROGRAM ": the refusal was never exposed\n");
        QApplication::processEvents();
        saidMs = clock.nsecsElapsed() / 1e6;
        modal->done(QDialog::Accepted);
    });
    refusal.start(0);
    clock.start();
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    const double pasteMs = clock.nsecsElapsed() / 1e6;
    QApplication::processEvents();
    refusal.stop();
    const qsizetype held = field.text().size();

    step = "idle with the focus";
    const auto [lateMs, cpuMs] = Idle(2000);
    const double busy = cpuMs / 2000 * 100;

    step = "OK to the painted box";
    double boxMs = -1;
    QRect box, button, available;
    QDialog* shown = nullptr;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal || !modal->isVisible())
            return;
        if (!shown) {
            // Its first paint is over once the loop comes round again.
            shown = modal;
            if (!QTest::qWaitForWindowExposed(modal))
                std::fprintf(stderr, "pastebench_" KT_PROGRAM ": the box was never exposed\n");
            QApplication::processEvents();
            boxMs = clock.nsecsElapsed() / 1e6;
            box = modal->frameGeometry();
            // The box's one button: OK.
            const QAbstractButton* okButton = modal->findChild<QAbstractButton*>();
            button = QRect(okButton->mapToGlobal(QPoint(0, 0)), okButton->size());
            available = modal->screen()->availableGeometry();
            modal->done(QDialog::Accepted);
        }
    });
    poll.start(0);
    clock.restart();
    QTest::mouseClick(&ok, Qt::LeftButton);
    poll.stop();

    const bool reachable = available.contains(button.center()) && available.contains(box);
    if (!said.isEmpty())
        std::printf("  the paste was refused, the box saying so after %.0f ms: %s\n", saidMs, qPrintable(said));
    std::printf("row | %ld | paste %.1f ms | field holds %lld | busy %.0f%% of a core, worst tick %.1f ms late | "
                "box %.0f ms, %dx%d at (%d,%d), OK at (%d,%d) %s | peak %ld MiB |\n",
                chars, pasteMs, static_cast<long long>(held), busy, lateMs, boxMs, box.width(), box.height(), box.x(),
                box.y(), button.center().x(), button.center().y(), reachable ? "on screen" : "OFF SCREEN", PeakMiB());
    std::fflush(stdout);
    std::_Exit(0);
}
