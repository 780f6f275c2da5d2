#include "common/identity.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QResource>
#include <QSet>
#include <QTranslator>

#ifndef KT_APP_ID_PREFIX
#error "KT_APP_ID_PREFIX, the application-id prefix, is set by the top-level CMakeLists.txt"
#endif

namespace common {

QString ProgramName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString DesktopFileName(const QString& program)
{
    return QStringLiteral(KT_APP_ID_PREFIX) + QLatin1Char('.') + program;
}

QIcon ProgramIcon()
{
    // The pixels as they are kept, read in place: no image reader (whose
    // first use reads the metadata of every image-format plugin) and no
    // PNG decoding at start.
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QResource pixels(QStringLiteral(":/icon/%1.argb").arg(size));
        if (!pixels.isValid() || pixels.compressionAlgorithm() != QResource::NoCompression ||
            pixels.size() != qint64(size) * size * 4)
            continue;
        const QImage image(pixels.data(), size, size, size * 4, QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

void ApplyDesktopIdentity()
{
    QGuiApplication::setDesktopFileName(DesktopFileName());
    if (const QIcon icon = ProgramIcon(); !icon.isNull())
        QApplication::setWindowIcon(icon);
}

void LoadToolkitTranslations()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

namespace {

// The forms started so far, each until its destruction begins.
QSet<const QObject*>& StartedForms()
{
    static QSet<const QObject*> forms;
    return forms;
}

// A form being destroyed gets no interface: its destructor still sends
// events after the cache has let go of it.
QAccessibleInterface* FormInterface(const QString& /*className*/, QObject* object)
{
    if (!StartedForms().contains(object))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

} // namespace

void InstallAccessibleForms() { QAccessible::installFactory(FormInterface); }

void StartAccessibleWindow(QWidget& form)
{
    if (StartedForms().contains(&form))
        return;
    StartedForms().insert(&form);
    QObject::connect(&form, &QObject::destroyed, [](QObject* gone) { StartedForms().remove(gone); });
    // An interface asked for while the form was made (a screen reader is
    // told of its caption) is the toolkit's; the next one is ours.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&form); made && made->role() != QAccessible::Window)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace common
