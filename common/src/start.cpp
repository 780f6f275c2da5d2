#include "common/start.h"

#include "common/binding.h"
#include "common/fields.h"
#include "common/identity.h"
#include "common/look.h"
#include "common/placement.h"

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace common {

namespace {

// The application object that went through the start.
const QCoreApplication*& StartedApplication()
{
    static const QCoreApplication* started = nullptr;
    return started;
}

} // namespace

void StartApplication()
{
    // Once per application object: the look and the identity are its own.
    if (StartedApplication() == QCoreApplication::instance())
        return;
    StartedApplication() = QCoreApplication::instance();
    qAddPostRoutine([] { StartedApplication() = nullptr; });
    ApplyLook();
    ApplyDesktopIdentity();
    LoadToolkitTranslations();
    InstallAccessibleForms();
}

void StartWindow(QWidget& form)
{
    // A form made before the look measures its labels in another font.
    if (!QCoreApplication::instance() || StartedApplication() != QCoreApplication::instance())
        qFatal("%s: a window is started before its application", qPrintable(form.objectName()));
    StartAccessibleWindow(form);
    ApplyBackgrounds(form);
    AutoSizeLabels(form);
    PlaceOnScreen(form, form.property("framePosition").toPoint());
    ShowTextsFromStart(form);
    HoldWholeTexts(form);
    PressOnEnter(form);
}

namespace {

// What the toolkit says while it connects to the window system, held back
// until it is clear whether it could.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// The start of the program: its name, the toolkit's own message handler
// and the messages held back.
struct Start {
    const char* program = "";
    QtMessageHandler toolkitHandler = nullptr;
    QList<HeldMessage> held;
};
Start& TheStart()
{
    static Start start;
    return start;
}

void HoldStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        TheStart().held.append({type, QByteArray(context.category), text});
        return;
    }
    // No window system to show a window on: say so in one line and end
    // with a failure instead of the toolkit's abort.
    bool noDisplay = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    for (const HeldMessage& message : TheStart().held)
        noDisplay = noDisplay || message.text.contains(QLatin1String("could not connect to display"));
    const QByteArray cause = noDisplay
        ? QByteArrayLiteral("cannot open a display; start it in a desktop session, or under xvfb-run")
        : text.section(QLatin1Char('\n'), 0, 0).toLocal8Bit();
    std::fprintf(stderr, "%s: %s\n", TheStart().program, cause.constData());
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

int RunWindow(int argc, char** argv, const std::function<std::unique_ptr<QWidget>()>& createForm)
{
    // The programs read no command line: the toolkit gets the program's name
    // alone, so none of its own options (style, geometry, platform, ...)
    // apply. Its environment variables work as usual.
    static char unnamed[] = "";
    char* program = argc > 0 && argv[0] ? argv[0] : unnamed;
    int count = 1;
    char* arguments[] = {program, nullptr};
    const char* slash = std::strrchr(program, '/');
    TheStart().program = slash ? slash + 1 : program;

    TheStart().toolkitHandler = qInstallMessageHandler(HoldStartMessage);
    QApplication application(count, arguments);
    qInstallMessageHandler(TheStart().toolkitHandler);
    for (const HeldMessage& message : std::exchange(TheStart().held, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         message.category.isEmpty() ? nullptr : message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    StartApplication();

    const std::unique_ptr<QWidget> form = createForm();
    form->show();
    return application.exec();
}

} // namespace common
