// Support for the randomised-play tests: a seeded generator whose seed is
// printed (and can be given back through KT_RANDOM_SEED to replay a run),
// the number of steps (KT_RANDOM_STEPS), and random texts of the kinds users
// type: digits, signs, hex prefixes, blanks, letters, umlauts, markup, very
// long text.
#pragma once

#include "formtest.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QTest>
#include <QWidget>

#include <optional>

#include <cstdint>
#include <random>

class QLineEdit;
class QWidget;

namespace randomplay {

class Play {
public:
    // Reads KT_RANDOM_SEED (else a fixed default) and prints the seed.
    Play();

    std::uint64_t seed() const { return seed_; }
    // Steps to run: KT_RANDOM_STEPS, else `standard`.
    static int Steps(int standard);

    // A whole number in [low, high].
    int Between(int low, int high);
    // True with the given chance in percent.
    bool Chance(int percent);
    // Text a user might type into a number field.
    QString Text();

private:
    std::uint64_t seed_;
    std::mt19937_64 generator_;
};

// The value TextToInteger gives the text, or nothing when it does not convert.
std::optional<std::int32_t> Converted(const QString& text);

// The object name of a push button, empty for any other control.
QString ButtonName(const QWidget& control);

// After a click on the control named `clicked`, for a window whose controls
// are always on: the window shows exactly the expected texts, and no
// control is disabled or hidden. QVERIFY.. as it goes.
void CheckTextsWithAllControlsOn(const QWidget& form, const formtest::Texts& expected, const QString& clicked,
                                 const QByteArray& where);

// Random play on a program's window, the one driver of every program's test.
// Each step the program makes the user's moves (typing, ticks) and names the
// control to click, or none; before the click it says which typed text, if
// any, the click must find not converting; after it, it checks what it
// must. The driver clicks, and checks that the error box came exactly for
// that text, titled with the program's name:
//
//   struct Program {
//       QWidget* Step(Play& play);                           // the control to click, or nullptr
//       std::optional<QString> Before(const QWidget& target); // the text that must fail
//       void After(const QWidget& target, const QByteArray& where); // QVERIFY.. as it goes
//   };
template <class Program>
void Run(Program& program, int standardSteps = 20000)
{
    Play play;
    formtest::ErrorBoxRecorder boxes;
    const QString title = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    const int steps = Play::Steps(standardSteps);
    for (int step = 0; step < steps; ++step) {
        const QByteArray where = "step " + QByteArray::number(step) + ", seed " + QByteArray::number(play.seed());
        QWidget* target = program.Step(play);
        if (!target)
            continue;
        const std::optional<QString> failing = program.Before(*target);
        boxes.clear();

        QTest::mouseClick(target, Qt::LeftButton);

        QVERIFY2(boxes.count() == (failing ? 1 : 0), where.constData());
        if (failing) {
            QCOMPARE(boxes.last().title, title);
            QCOMPARE(boxes.last().text, QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(*failing));
        }
        program.After(*target, where);
        if (QTest::currentTestFailed())
            QFAIL(where.constData());
    }
}

} // namespace randomplay
