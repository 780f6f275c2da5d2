#include "shot.h"

#include "common/start.h"

#include <QAbstractButton>
#include <QCursor>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <cstdio>
#include <stdexcept>

namespace shots {

namespace {

[[noreturn]] void Fail(const QString& message) { throw std::runtime_error(message.toStdString()); }

} // namespace

Session::Session(int& argc, char** argv, const QString& folder) : application_(argc, argv), folder_(folder)
{
    common::StartApplication();
    if (!QDir().mkpath(folder_))
        Fail(QStringLiteral("cannot make the folder ") + folder_);
}

void Session::Show(QWidget& form)
{
    // The pointer in the screen's far corner, off the window, so that no
    // control is drawn hovered.
    QCursor::setPos(form.screen()->geometry().bottomRight());
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowExposed(&form) || !QTest::qWaitForWindowActive(&form))
        Fail(QStringLiteral("the window was not shown and active within 5 seconds"));
}

void Session::Save(QWidget& form, const QString& picture)
{
    if (boxes_.count() > 0)
        Fail(picture + QStringLiteral(": the window showed the error box \"") + boxes_.last().text + '"');
    // No control keeps the keyboard focus, as in a window not yet typed
    // into: no text cursor (it blinks) and no button drawn as the default.
    if (QWidget* focus = QApplication::focusWidget())
        focus->clearFocus();
    QCoreApplication::processEvents();
    for (const QWidget* control : form.findChildren<QWidget*>()) {
        if (control->underMouse())
            Fail(picture + QStringLiteral(": the pointer is over ") + control->objectName());
    }

    const QPixmap pixmap = form.grab();
    QString name = picture;
    if (pixmap.devicePixelRatio() != 1)
        name += '@' + QString::number(pixmap.devicePixelRatio()) + 'x';
    // Stored as small as it goes without losing a pixel: grey where it is
    // all grey, at the strongest compression.
    QImage image = pixmap.toImage();
    if (image.allGray())
        image = image.convertToFormat(QImage::Format_Grayscale8);
    const QString file = QDir(folder_).filePath(name + QStringLiteral(".png"));
    QImageWriter writer(file, "png");
    writer.setQuality(0);
    if (!writer.write(image))
        Fail(QStringLiteral("cannot write ") + file + QStringLiteral(": ") + writer.errorString());
    std::printf("%s\n", qPrintable(file));
}

int Run(int argc, char** argv, const std::function<void(Session&)>& shoot)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <picture folder>\n", argv[0]);
        return 2;
    }
    try {
        Session session(argc, argv, QString::fromLocal8Bit(argv[1]));
        shoot(session);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}

void Press(const QWidget& form, const QString& name)
{
    if (!formtest::Find<QAbstractButton>(form, name).isEnabled())
        Fail(name + QStringLiteral(" is not enabled"));
    formtest::Click(form, name);
}

void Type(const QWidget& form, const QString& name, const QString& text)
{
    formtest::TypeInto(form, name, text);
    if (formtest::Text(form, name) != text)
        Fail(name + QStringLiteral(" shows \"") + formtest::Text(form, name) + QStringLiteral("\", not \"") + text +
             '"');
}

} // namespace shots
