// Linked into a program's own main (KT_PROGRAM names it): on a desktop whose
// window, button, base and text colours all differ, once the event loop
// runs with the first window shown by the program's real start in a fresh
// process, checks that window, prints one line per check and ends the
// process with the number of failed checks as its status.
//   - the window and the controls with a background of their own are
//     painted in the colours their layout names, as the program's
//     tests/backgrounds.h gives them (firstwindow.h);
//   - the window's font is the look's, 11 pixels high;
//   - every label is exactly as wide and as high as its caption in the
//     window's font;
//   - no label's rectangle overlaps another control's;
//   - at the layout's size the controls are the window's own; made half as
//     large, the window scrolls its client, every control in its place on
//     it and each one can be scrolled into view whole; there and at 260x180
//     the control that takes the focus (by Tab, Shift+Tab or the program)
//     is scrolled whole into view;
//   - the window and a dialog it shows carry the program's icon as the
//     window manager reads it from the X server: every size, each pixel the
//     value the toolkit makes of the icon's PNG.
#include "backgrounds.h"

#include "common/announce.h"
#include "common/placement.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMap>
#include <QPalette>
#include <QPixmap>
#include <QScrollArea>
#include <QLabel>
#include <QtMath>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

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

// The desktop's colours.
const QColor kWindow(0xd4, 0xd0, 0xc9);
const QColor kButton(0xc0, 0xc0, 0xc1);
const QColor kBase(0xff, 0xff, 0xfe);
const QColor kText(0x00, 0x00, 0x81);

// The layout's colours on this desktop: clActiveBorder is the window's
// colour, clBtnFace the button's.
QColor DesktopColour(const char* layoutColour)
{
    if (qstrcmp(layoutColour, "clActiveBorder") == 0)
        return kWindow;
    if (qstrcmp(layoutColour, "clBtnFace") == 0)
        return kButton;
    return {};
}

void CheckBackgrounds(QWidget& form)
{
    const QImage painted = form.grab().toImage();
    int checked = 0;
    for (const firstwindow::Background& row : firstwindow::kBackgrounds) {
        ++checked;
        const QString name = QLatin1String(row.widget);
        const QColor colour = DesktopColour(row.colour);
        QWidget* widget = form.objectName() == name ? &form : form.findChild<QWidget*>(name);
        if (!colour.isValid() || !widget) {
            Check(false, QStringLiteral("the window has a %1 with the layout's colour %2").arg(name, QLatin1String(row.colour)));
            continue;
        }
        // A pixel of the widget that nothing else covers: the window's top
        // left corner, a control's bottom right one.
        const QPoint pixel = widget == &form ? QPoint(1, 1) : widget->mapTo(&form, widget->rect().bottomRight());
        Check(painted.pixelColor(pixel) == colour,
              QStringLiteral("%1 is painted in %2: %3").arg(name, colour.name(), painted.pixelColor(pixel).name()));
    }
    Check(checked > 0, QStringLiteral("the backgrounds of " KT_PROGRAM " are known"));
}

// Every control that takes the focus, by Tab, Shift+Tab or setFocus(), is
// whole in the scrolled view then.
void CheckFocusInView(QWidget& form, const QScrollArea& area)
{
    // Asked again until it holds: a request made before the window can
    // take the focus is lost.
    for (int i = 0; i < 100 && !form.isActiveWindow(); ++i) {
        form.activateWindow();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    const QString size = QStringLiteral("%1x%2").arg(form.width()).arg(form.height());
    QStringList hidden;
    const auto seen = [&](const char* how) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            return;
        const QRect shown(focus->mapTo(area.viewport(), QPoint(0, 0)), focus->size());
        const QString fault = QStringLiteral("%1 (%2)").arg(focus->objectName(), QLatin1String(how));
        if (!area.viewport()->rect().contains(shown) && !hidden.contains(fault))
            hidden << fault;
    };
    QList<QWidget*> stops;
    for (const bool forward : {true, false}) {
        for (int i = 0; i < 100; ++i) {
            QWidget* focus = QApplication::focusWidget();
            if (!focus)
                break;
            QKeyEvent press(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                            forward ? Qt::NoModifier : Qt::ShiftModifier);
            QApplication::sendEvent(focus, &press);
            QCoreApplication::processEvents();
            seen(forward ? "Tab" : "Shift+Tab");
            if (QApplication::focusWidget() && forward && stops.contains(QApplication::focusWidget()))
                break;
            if (QApplication::focusWidget() && forward)
                stops << QApplication::focusWidget();
            if (!forward && i + 1 >= stops.size())
                break;
        }
    }
    for (QWidget* stop : stops) {
        stop->setFocus();
        QCoreApplication::processEvents();
        seen("setFocus");
    }
    Check(!stops.isEmpty() && hidden.isEmpty(),
          QStringLiteral("at %1 the control taking the focus is whole in view (%2 tab stops): not %3")
              .arg(size)
              .arg(stops.size())
              .arg(hidden.join(QStringLiteral(", "))));
}

void CheckShrunk(QWidget& form)
{
    Check(&common::ClientOf(form) == &form, QStringLiteral("at the layout's size the controls are the window's own"));
    QList<QPair<QWidget*, QRect>> places;
    for (QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!dynamic_cast<common::Announcer*>(control)) // no place of its own to scroll to
            places.append({control, control->geometry()});
    const QSize layout = form.size();
    form.resize(layout / 2);
    QCoreApplication::processEvents();
    auto* area = form.findChild<QScrollArea*>(QStringLiteral("ClientArea"));
    Check(area && &common::ClientOf(form) != &form && common::ClientOf(form).size() == layout,
          QStringLiteral("made half as large, the window scrolls a client of the layout's size"));
    if (!area)
        return;
    for (const auto& [control, place] : places) {
        area->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 1, place.height() / 2 + 1);
        const QRect shown(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
        if (control->geometry() != place || !area->viewport()->rect().contains(shown))
            Check(false, QStringLiteral("%1 cannot be scrolled into view in its place").arg(control->objectName()));
    }
    CheckFocusInView(form, *area);
    form.resize(260, 180);
    QCoreApplication::processEvents();
    CheckFocusInView(form, *area);
}

// The icon property of a shown window, read from the X server: the image of
// each size, by width.
QMap<int, QImage> WindowIconImages(const QWidget& window)
{
    QMap<int, QImage> images;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* const connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return images;
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, 12, "_NET_WM_ICON"), nullptr), &std::free);
    if (!atom)
        return images;
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, xcb_window_t(window.winId()), atom->atom,
                                                XCB_ATOM_CARDINAL, 0, 1U << 24),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32)
        return images;
    const auto* values = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    const qsizetype count = xcb_get_property_value_length(reply.get()) / 4;
    for (qsizetype at = 0; at + 2 <= count;) {
        const int width = int(values[at]);
        const int height = int(values[at + 1]);
        if (width <= 0 || height <= 0 || at + 2 + qsizetype(width) * height > count)
            break;
        QImage image(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            std::memcpy(image.scanLine(y), values + at + 2 + qsizetype(y) * width, size_t(width) * 4);
        images.insert(width, image);
        at += 2 + qsizetype(width) * height;
    }
    return images;
}

void CheckIcon(const QWidget& window, const QString& what)
{
    const QMap<int, QImage> images = WindowIconImages(window);
    const QList<int> sizes{16, 22, 24, 32, 48, 64, 128, 256};
    QStringList widths;
    for (const int width : images.keys())
        widths << QString::number(width);
    Check(images.keys() == sizes, QStringLiteral("%1 carries the icon's eight sizes: %2").arg(what, widths.join(QLatin1Char(' '))));
    for (const int size : sizes) {
        const QString png = QStringLiteral(KT_SOURCE_DIR "/packaging/icons/%1x%1/" KT_PROGRAM ".png").arg(size);
        const QImage wanted = QImage(png)
                                  .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                  .convertToFormat(QImage::Format_ARGB32);
        if (images.contains(size))
            Check(images.value(size) == wanted, QStringLiteral("%1's %2-pixel icon is the PNG's").arg(what).arg(size));
    }
}

void CheckIcons(QWidget& form)
{
    CheckIcon(form, QStringLiteral("the window"));
    QDialog dialog(&form);
    dialog.show();
    while (!dialog.windowHandle() || !dialog.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    CheckIcon(dialog, QStringLiteral("a dialog"));
}

void CheckFirstWindow()
{
    QWidget* form = ShownWindow();
    Check(form != nullptr, QStringLiteral("the program shows its window Form1"));
    if (!form) {
        QCoreApplication::exit(failures);
        return;
    }
    CheckBackgrounds(*form);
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
    CheckShrunk(*form);
    CheckIcons(*form);
    std::printf("%d labels checked, %d failures\n", labels, failures);
    std::fflush(stdout);
    QCoreApplication::exit(failures);
}

// Runs while the application object is made, before the program's start:
// the desktop's colours; the check waits for the event loop.
void Arm()
{
    QPalette desktop;
    desktop.setColor(QPalette::Window, kWindow);
    desktop.setColor(QPalette::Button, kButton);
    desktop.setColor(QPalette::Base, kBase);
    desktop.setColor(QPalette::WindowText, kText);
    QApplication::setPalette(desktop);
    QTimer::singleShot(0, CheckFirstWindow);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Arm)
