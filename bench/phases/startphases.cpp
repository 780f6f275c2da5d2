// Where a program's start spends its time: the program's own start, step
// by step, each step timed in this process, to the window's first paint.
// One line per step, "<step>\t<milliseconds>"; bench.sh runs it in fresh
// processes and takes the medians. KT_FORM names the window's class,
// KT_FORM_HEADER its header.
#include KT_FORM_HEADER

#include "common/identity.h"
#include "common/look.h"
#include "common/start.h"

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWindow>

#include <cstdio>
#include <memory>

namespace {

QElapsedTimer clock_;
qint64 last_ = 0;

void Step(const char* name)
{
    const qint64 now = clock_.nsecsElapsed();
    // Not printf: the application has set the C locale's decimal separator.
    std::printf("%s\t%s\n", name, QByteArray::number(double(now - last_) / 1e6, 'f', 3).constData());
    last_ = now;
}

} // namespace

int main(int argc, char** argv)
{
    clock_.start();
    int count = 1;
    QApplication application(count, argv);
    Step("application object");
    common::ApplyLook();
    Step("look (font, palette)");
    common::ApplyDesktopIdentity();
    Step("desktop identity and icon");
    common::LoadToolkitTranslations();
    Step("toolkit translations");
    common::InstallAccessibleForms();
    Step("accessibility factory");
    common::StartApplication(); // marks the application started; its steps are done
    const auto form = std::make_unique<KT_FORM>();
    Step("form made and started");
    form->show();
    Step("shown");
    while (!form->windowHandle() || !form->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    Step("exposed and painted");
    std::printf("total\t%s\n", QByteArray::number(double(clock_.nsecsElapsed()) / 1e6, 'f', 3).constData());
    (void)argc;
    return 0;
}
