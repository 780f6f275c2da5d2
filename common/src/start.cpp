#include "common/start.h"

#include "common/announce.h"
#include "common/binding.h"
#include "common/fields.h"
#include "common/identity.h"
#include "common/look.h"
#include "common/placement.h"

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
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
    if (!Announcer::Of(form))
        new Announcer(form);
}

namespace {

// What the toolkit says while it connects to the window system, held back
// until it is clear whether it could.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// Where the program is in its start: the toolkit connecting to the window
// system, the first window being shown, or running.
enum class Phase { Connecting, Showing, Running };

// The start of the program: its name, the toolkit's own message handler,
// the messages held back and the phase.
struct Start {
    std::string program;
    QtMessageHandler toolkitHandler = nullptr;
    QList<HeldMessage> held;
    Phase phase = Phase::Connecting;
};
Start& TheStart()
{
    static Start start;
    return start;
}

// The toolkit's count-down of QT_FATAL_WARNINGS and QT_FATAL_CRITICALS:
// the message that reaches 1 is fatal, and the toolkit ends the program
// after its handler returns. Counted here the same way, to know it first.
int FatalCount(const char* variable)
{
    const QByteArray value = qgetenv(variable);
    if (value.isEmpty())
        return 0;
    bool ok = false;
    const int count = value.toInt(&ok, 0);
    return ok ? count : 1;
}
bool CountDown(std::atomic<int>& count)
{
    int value = count.load();
    while (value != 0 && !count.compare_exchange_weak(value, value - 1)) {
    }
    return value == 1;
}
bool EndsTheProgram(QtMsgType type)
{
    static std::atomic<int> warnings = FatalCount("QT_FATAL_WARNINGS");
    static std::atomic<int> criticals = FatalCount("QT_FATAL_CRITICALS");
    switch (type) {
    case QtFatalMsg:
        return true;
    case QtCriticalMsg:
        return CountDown(criticals);
    case QtWarningMsg:
        return CountDown(warnings);
    default:
        return false;
    }
}

// A message as the toolkit prints it.
void Print(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (TheStart().toolkitHandler)
        TheStart().toolkitHandler(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

void PrintHeld()
{
    for (const HeldMessage& message : std::exchange(TheStart().held, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         message.category.isEmpty() ? nullptr : message.category.constData());
        Print(message.type, context, message.text);
    }
}

[[noreturn]] void EndWith(const QByteArray& cause)
{
    std::fprintf(stderr, "%s: %s\n", TheStart().program.c_str(), cause.constData());
    std::fflush(stderr);
    std::_Exit(1);
}

// Whether the toolkit failed for want of a display: the window system
// could not be reached, or none is named and no other platform asked for.
bool NoDisplay(const QString& text)
{
    const auto names = [](const QString& message) {
        return message.contains(QLatin1String("could not connect to display")) ||
               message.contains(QLatin1String("Failed to create wl_display"));
    };
    bool noDisplay = names(text) || (qEnvironmentVariableIsEmpty("DISPLAY") &&
                                     qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                                     qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"));
    for (const HeldMessage& message : TheStart().held)
        noDisplay = noDisplay || names(message.text);
    return noDisplay;
}

void StartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const bool ends = EndsTheProgram(type);
    switch (TheStart().phase) {
    case Phase::Connecting:
        if (!ends) {
            TheStart().held.append({type, QByteArray(context.category), text});
            return;
        }
        // No window system to show a window on: one line and a failure
        // instead of the toolkit's abort. Any other cause in the toolkit's
        // own words, the held ones first.
        if (NoDisplay(text))
            EndWith(QByteArrayLiteral("cannot open a display; start it in a desktop session, or under xvfb-run"));
        PrintHeld();
        Print(type, context, text);
        std::fflush(stderr);
        std::_Exit(1);
    case Phase::Showing:
        if (ends)
            EndWith(text.section(QLatin1Char('\n'), 0, 0).toLocal8Bit());
        Print(type, context, text);
        return;
    case Phase::Running:
        // A fatal one ends the program as the toolkit ends it.
        Print(type, context, text);
        return;
    }
}

// The program's name for the toolkit and for the lines above: argv[0], or
// where that is empty the executable's own.
std::string ProgramPath(int argc, char** argv)
{
    if (argc > 0 && argv[0] && *argv[0])
        return argv[0];
    std::error_code error;
    const std::string executable = std::filesystem::read_symlink("/proc/self/exe", error).string();
    return executable.empty() ? std::string(KT_PROJECT_NAME) : executable;
}

} // namespace

int RunWindow(int argc, char** argv, const std::function<std::unique_ptr<QWidget>()>& createForm)
{
    // The programs read no command line: the toolkit gets the program's name
    // alone, so none of its own options (style, geometry, platform, ...)
    // apply. Its environment variables work as usual.
    static std::string path;
    path = ProgramPath(argc, argv);
    int count = 1;
    char* arguments[] = {path.data(), nullptr};
    TheStart().program = path.substr(path.find_last_of('/') + 1);

    TheStart().toolkitHandler = qInstallMessageHandler(StartMessage);
    QApplication application(count, arguments);
    TheStart().phase = Phase::Showing;
    PrintHeld();
    StartApplication();

    const std::unique_ptr<QWidget> form = createForm();
    form->show();
    TheStart().phase = Phase::Running;
    return application.exec();
}

} // namespace common
