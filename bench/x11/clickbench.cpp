// Click-latency benchmark: the real window on one X server, its baseline on
// another, both driven with synthetic mouse input. A click is timed from the
// release of the button to the last damage report of the repaint it causes
// (the moment the server has the last pixels); the end is known by pinging
// the program through its own event loop until it is quiet. Before each
// release the pointer move and the press are settled the same way, so only
// the click's own repaint is timed.
//
// The program plays its hands (or fills) in cycles; after each cycle the
// baseline gets the same clicks on the same buttons, each rewriting the
// fields that the program's handler writes. The buttons' places and names
// come from the program's form (window.ui).
//
//   clickbench_<program> [--cycles N] PROGRAM BASELINE
//
// One executable for the first program of each folder with a bench/clicks.h
// (KT_CLICKS_HEADER, its clickbench::kScenario), built with the program's
// name (KT_PROGRAM) and form (KT_FORM_FILE). BASELINE is the baseline
// executable of the same window. The program runs
// on the server DISPLAY names, the baseline on the one XBENCH_BASELINE_DISPLAY
// names (bench.sh starts both with common/testing/with-xvfb).

// Qt before Xlib, whose macros (Bool, Status) Qt's headers cannot take.
#include <QFile>
#include <QRect>
#include <QString>
#include <QXmlStreamReader>

#include "stats.h"
#include "xsession.h"

#include KT_CLICKS_HEADER

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

using namespace xbench;
using clickbench::Scenario;
using clickbench::Step;

namespace {

// A push button of a form: object name, caption, place in the client area.
struct Button {
    std::string name;
    std::string caption;
    QRect place;
};

QRect ReadRect(QXmlStreamReader& xml)
{
    QRect rect;
    if (!xml.readNextStartElement())
        return rect;
    while (xml.readNextStartElement()) {
        const int value = xml.readElementText().toInt();
        if (xml.name() == QLatin1String("x"))
            rect.moveLeft(value);
        else if (xml.name() == QLatin1String("y"))
            rect.moveTop(value);
        else if (xml.name() == QLatin1String("width"))
            rect.setWidth(value);
        else if (xml.name() == QLatin1String("height"))
            rect.setHeight(value);
    }
    xml.skipCurrentElement(); // the property
    return rect;
}

QString ReadString(QXmlStreamReader& xml)
{
    QString text;
    if (xml.readNextStartElement())
        text = xml.readElementText();
    xml.skipCurrentElement(); // the property
    return text;
}

// The push buttons of a Designer form, their places relative to the
// window's client area.
std::vector<Button> ButtonsOf(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the form " + path);
    struct Open {
        QString type, name, text;
        QPoint parentOrigin;
        QRect geometry;
    };
    std::vector<Open> open; // the widgets being read, the root first
    std::vector<Button> buttons;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("widget")) {
            QPoint origin; // where the children's coordinates start: the root's client area
            if (open.size() > 1)
                origin = open.back().parentOrigin + open.back().geometry.topLeft();
            open.push_back({xml.attributes().value(QLatin1String("class")).toString(),
                            xml.attributes().value(QLatin1String("name")).toString(), {}, origin, {}});
        } else if (xml.isStartElement() && xml.name() == QLatin1String("property") && !open.empty()) {
            const auto property = xml.attributes().value(QLatin1String("name"));
            if (property == QLatin1String("geometry"))
                open.back().geometry = ReadRect(xml);
            else if (property == QLatin1String("text"))
                open.back().text = ReadString(xml);
            else
                xml.skipCurrentElement();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("widget")) {
            const Open& widget = open.back();
            if (widget.type == QLatin1String("QPushButton"))
                buttons.push_back({widget.name.toStdString(), widget.text.toStdString(),
                                   widget.geometry.translated(widget.parentOrigin)});
            open.pop_back();
        }
    }
    if (xml.hasError())
        throw std::runtime_error(path + ": " + xml.errorString().toStdString());
    return buttons;
}

const Button& ButtonCaptioned(const std::vector<Button>& buttons, const char* caption)
{
    for (const Button& button : buttons)
        if (button.caption == caption)
            return button;
    throw std::runtime_error(std::string("the form has no button ") + caption);
}

// One window on its own server, clicked by caption.
class Clicker {
public:
    Clicker(const std::string& display, const std::vector<Button>& buttons, const std::vector<std::string>& command)
        : session_(display), buttons_(buttons)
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
        const QRect& place = ButtonCaptioned(buttons_, caption).place;
        return session_.ScreenPoint(window_, place.x() + place.width() / 2, place.y() + place.height() / 2);
    }

    Session session_;
    const std::vector<Button>& buttons_;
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
    if (argc - i != 2) {
        std::fprintf(stderr, "usage: clickbench_" KT_PROGRAM " [--cycles N] PROGRAM BASELINE\n");
        return 2;
    }
    Scenario scenario = clickbench::kScenario;
    if (cycles > 0)
        scenario.cycles = cycles;

    const std::vector<Button> buttons = ButtonsOf(KT_FORM_FILE);
    std::vector<std::string> baselineCommand{argv[i + 1]};
    for (const Step& step : scenario.cycle)
        if (step.measured) {
            baselineCommand.emplace_back("--writes");
            baselineCommand.push_back(ButtonCaptioned(buttons, step.caption).name + "=" + step.fields);
        }

    const std::string programDisplay = DisplayFrom(), baselineDisplay = DisplayFrom("XBENCH_BASELINE_DISPLAY");
    if (programDisplay == baselineDisplay)
        throw std::runtime_error("the program and its baseline need a server each");
    Clicker program(programDisplay, buttons, {argv[i]});
    Clicker floor(baselineDisplay, buttons, baselineCommand);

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
                KT_PROGRAM, scenario.cycles);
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
        std::printf("row\t%s\t%s\t%s\t%zu\t%.2f\t%.2f\t%.2f\t%.2f\t%.3f [%.3f, %.3f]\n", KT_PROGRAM, step.caption,
                    step.what, a.size(), Median(a), Percentile(a, 99), Median(b), Percentile(b, 99),
                    Median(a) / Median(b), low, high);
    }
    if (missed[0] || missed[1])
        std::printf("  clicks without a repaint: program %d, baseline %d\n", missed[0], missed[1]);
    return 0;
}
