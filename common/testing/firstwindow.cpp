// Linked into a program's own main: once the event loop runs, with the first
// window shown by the program's real start in a fresh process, checks its
// labels, prints one line per check and ends the process with the number
// of failed checks as its status.
//   - the window's font is the look's, 11 pixels high;
//   - every label is exactly as wide and as high as its caption in the
//     window's font;
//   - no label's rectangle overlaps another control's.
#include "common/placement.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QtMath>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

int failures = 0;

void Check(bool holds, const QString& what)
{
    std::printf("%s: %s\n", holds ? "PASS" : "FAIL", qPrintable(what));
    failures += holds ? 0 : 1;
}

QWidget* ShownWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowTitle() == QLatin1String("Form1"))
            return widget;
    return nullptr;
}

void CheckFirstWindow()
{
    QWidget* form = ShownWindow();
    Check(form != nullptr, QStringLiteral("the program shows its window Form1"));
    if (!form) {
        QCoreApplication::exit(failures);
        return;
    }
    const QFont font = form->font();
    Check(font.pixelSize() == 11, QStringLiteral("the window's font is 11 pixels high: %1").arg(font.toString()));
    // The caption's extent in the window's font, in whole pixels.
    const QFontMetricsF metrics(font);
    const QWidget& client = common::ClientOf(*form);
    const QList<QWidget*> controls = client.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    int labels = 0;
    for (const QWidget* control : controls) {
        const auto* label = qobject_cast<const QLabel*>(control);
        if (!label)
            continue;
        ++labels;
        const QSize caption(qCeil(metrics.horizontalAdvance(label->text())), qCeil(metrics.height()));
        Check(label->size() == caption, QStringLiteral("%1 \"%2\" is %3x%4, its caption %5x%6")
                                            .arg(label->objectName(), label->text())
                                            .arg(label->width())
                                            .arg(label->height())
                                            .arg(caption.width())
                                            .arg(caption.height()));
        for (const QWidget* other : controls) {
            if (other != control && other->isVisibleTo(form) && label->geometry().intersects(other->geometry()))
                Check(false, QStringLiteral("%1 overlaps %2").arg(label->objectName(), other->objectName()));
        }
    }
    std::printf("%d labels checked, %d failures\n", labels, failures);
    std::fflush(stdout);
    QCoreApplication::exit(failures);
}

// Runs while the application object is made, before the program's start;
// the check waits for the event loop.
void Arm() { QTimer::singleShot(0, CheckFirstWindow); }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Arm)
