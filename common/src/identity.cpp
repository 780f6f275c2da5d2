#include "common/identity.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QPointer>
#include <QResource>
#include <QSet>
#include <QTranslator>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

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

namespace {

constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// One size of the program's icon as the window system's icon property holds
// it: width and height, then the pixels (32-bit numbers, ARGB, not
// premultiplied); empty where the program has none of that size.
QByteArrayView IconEntry(int size)
{
    const QResource entry(QStringLiteral(":/icon/%1.argb").arg(size));
    if (!entry.isValid() || entry.compressionAlgorithm() != QResource::NoCompression ||
        entry.size() != (qint64(size) * size + 2) * 4)
        return {};
    quint32 header[2];
    std::memcpy(header, entry.data(), sizeof header);
    if (header[0] != quint32(size) || header[1] != quint32(size))
        return {};
    return {entry.data(), entry.size()};
}

// On X11 the toolkit makes a window's icon property from the icon's pixmaps
// while it creates the window, converting every size, and does so twice.
// The program's windows get the property from the pixels as they are kept
// instead, sent once as they are, when the window is shown.
class X11WindowIcon final : public QObject {
public:
    explicit X11WindowIcon(xcb_connection_t* connection)
        : QObject(QCoreApplication::instance()), connection_(connection),
          request_(xcb_intern_atom(connection, 0, 12, "_NET_WM_ICON"))
    {
    }
    ~X11WindowIcon() override
    {
        if (!asked_)
            xcb_discard_reply(connection_, request_.sequence);
    }
    X11WindowIcon(const X11WindowIcon&) = delete;
    X11WindowIcon& operator=(const X11WindowIcon&) = delete;

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !event->spontaneous() && object->isWidgetType()) {
            const auto* widget = static_cast<const QWidget*>(object);
            // Windows and dialogs; menus and tips are not the window manager's.
            if (widget->isWindow() && (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog) &&
                !widget->testAttribute(Qt::WA_DontShowOnScreen))
                Give(widget->internalWinId());
        }
        return false;
    }

private:
    void Give(WId window)
    {
        if (!window || !Atom())
            return;
        const quint64 longest = quint64(xcb_get_maximum_request_length(connection_)) * 4;
        uint8_t mode = XCB_PROP_MODE_REPLACE;
        for (const int size : kIconSizes) {
            const QByteArrayView entry = IconEntry(size);
            if (entry.isEmpty() || quint64(entry.size()) + sizeof(xcb_change_property_request_t) > longest)
                continue;
            xcb_change_property(connection_, mode, xcb_window_t(window), atom_, XCB_ATOM_CARDINAL, 32,
                                uint32_t(entry.size() / 4), entry.data());
            mode = XCB_PROP_MODE_APPEND;
        }
    }

    xcb_atom_t Atom()
    {
        if (!asked_) {
            asked_ = true;
            if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, request_, nullptr)) {
                atom_ = reply->atom;
                std::free(reply);
            }
        }
        return atom_;
    }

    xcb_connection_t* connection_;
    xcb_intern_atom_cookie_t request_;
    bool asked_ = false;
    xcb_atom_t atom_ = XCB_ATOM_NONE;
};

} // namespace

QIcon ProgramIcon()
{
    QIcon icon;
    for (const int size : kIconSizes) {
        const QByteArrayView entry = IconEntry(size);
        if (entry.isEmpty())
            continue;
        const QImage image(reinterpret_cast<const uchar*>(entry.data()) + 8, size, size, size * 4,
                           QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

void ApplyDesktopIdentity()
{
    QGuiApplication::setDesktopFileName(DesktopFileName());
    if (IconEntry(kIconSizes[0]).isEmpty())
        return;
    // (The offscreen platform answers as X11 too, with no connection.)
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr) {
        // Once per application object, which owns it.
        static QPointer<X11WindowIcon> given;
        if (!given) {
            given = new X11WindowIcon(connection);
            QCoreApplication::instance()->installEventFilter(given);
        }
        return;
    }
    QApplication::setWindowIcon(ProgramIcon());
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
