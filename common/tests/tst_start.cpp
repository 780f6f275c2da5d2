// The program's start as main runs it: the toolkit gets no option from the
// command line, and the window is what the form makes of itself.
#include "common/start.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStringList>
#include <QTimer>

#include <cstdio>

namespace {

int failures = 0;

void Check(bool holds, const char* what)
{
    std::printf("%s: %s\n", holds ? "PASS" : "FAIL", what);
    failures += holds ? 0 : 1;
}

} // namespace

int main(int, char** argv)
{
    // Options the toolkit would act on: a mirrored layout, a geometry, a
    // style sheet file that is not there, another platform.
    char reverse[] = "-reverse";
    char geometry[] = "-qwindowgeometry";
    char rect[] = "200x200+0+0";
    char stylesheet[] = "-stylesheet";
    char sheet[] = "/nonexistent.qss";
    char platform[] = "-platform";
    char vnc[] = "vnc";
    char* arguments[] = {argv[0], reverse, geometry, rect, stylesheet, sheet, platform, vnc, nullptr};
    const int status = common::RunWindow(8, arguments, [] {
        auto form = std::make_unique<QWidget>();
        form->setProperty("framePosition", QPoint(40, 30));
        form->resize(300, 200);
        common::StartWindow(*form);
        QTimer::singleShot(0, [form = form.get()] {
            Check(QCoreApplication::arguments().size() == 1, "the toolkit gets the program's name alone");
            Check(QGuiApplication::layoutDirection() == Qt::LeftToRight, "-reverse leaves the layout left to right");
            Check(form->geometry().size() == QSize(300, 200) && form->pos() == QPoint(40, 30),
                  "-qwindowgeometry leaves the window's place and size");
            Check(qApp->styleSheet().isEmpty(), "-stylesheet reads no file");
            Check(QGuiApplication::platformName() == QStringLiteral("offscreen"),
                  "-platform is not taken; the environment's platform is");
            QCoreApplication::exit(failures);
        });
        return form;
    });
    std::printf("%d passed, %d failed\n", 5 - failures, failures);
    return status;
}
