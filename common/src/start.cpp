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
#include <cstddef>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <new>
#include <string>
#include <utility>

#include <dlfcn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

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
    InstallFieldInterfaces();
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

// A start needs a few file descriptors (the display's connection, the
// event loops' wake-ups, fonts); fewer than this is too few.
constexpr rlim_t kFewestDescriptors = 8;
// Address space a start that failed for want of memory cannot find.
constexpr size_t kSomeMemory = size_t(32) << 20;

// What the process lacks where it lacks what a start needs: file
// descriptors or memory; empty where it lacks neither.
QByteArray Shortage()
{
    rlimit descriptors{};
    const bool limited = getrlimit(RLIMIT_NOFILE, &descriptors) == 0;
    const int spare = dup(STDERR_FILENO);
    const bool exhausted = spare < 0 && (errno == EMFILE || errno == ENFILE);
    if (spare >= 0)
        close(spare);
    if (exhausted || (limited && descriptors.rlim_cur < kFewestDescriptors))
        return limited ? QByteArrayLiteral("too few file descriptors: the limit is ") +
                             QByteArray::number(qulonglong(descriptors.rlim_cur)) + QByteArrayLiteral(" (ulimit -n)")
                       : QByteArrayLiteral("too few file descriptors");
    void* room = mmap(nullptr, kSomeMemory, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED)
        return QByteArrayLiteral("too little memory");
    munmap(room, kSomeMemory);
    return {};
}

// Claims the end of the process for the calling thread: another thread
// ending it meanwhile (a failing event loop beside the start) waits for
// the exit, so that the cause is the last line.
void ClaimTheEnd()
{
    static std::atomic_flag claimed = ATOMIC_FLAG_INIT;
    thread_local bool mine = false;
    if (mine)
        return;
    if (claimed.test_and_set())
        for (;;)
            pause();
    mine = true;
}

[[noreturn]] void EndWith(const QByteArray& cause)
{
    ClaimTheEnd();
    std::fprintf(stderr, "%s: %s\n", TheStart().program.c_str(), cause.constData());
    std::fflush(stderr);
    std::_Exit(1);
}

// The cause of a failed start said in a message: what the process lacks,
// else the message's first line that says something.
QByteArray Cause(const QString& text)
{
    if (const QByteArray shortage = Shortage(); !shortage.isEmpty())
        return shortage;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            return line.trimmed().toLocal8Bit();
    return QByteArrayLiteral("the toolkit cannot start");
}

// GLib, which the toolkit's event loops run on, ends the process on its own
// errors (with SIGTRAP); such an error ends it the way every failed start
// ends, also where it comes from a thread the start began (an event loop
// that cannot get its wake-up for want of file descriptors). GLib is the
// toolkit's, looked up where it is loaded: the program does not link it.
// Its messages come through its writer (structured) or its default
// handler; the others go on as before.
constexpr int kGLibFatal = 1 << 1;
constexpr int kGLibError = 1 << 2;
struct GLibField {
    const char* key;
    const void* value;
    std::ptrdiff_t length;
};
using GLibWriter = int (*)(int level, const GLibField* fields, size_t count, void* data);
using GLibLogFunction = void (*)(const char* domain, int level, const char* message, void* data);
struct GLibLog {
    GLibWriter writer = nullptr;
    GLibLogFunction handler = nullptr;
};
GLibLog& TheGLibLog()
{
    static GLibLog log;
    return log;
}

bool EndsTheProcess(int level) { return (level & (kGLibFatal | kGLibError)) != 0; }

[[noreturn]] void EndWithGLibError(const QByteArray& domain, const QByteArray& message)
{
    ClaimTheEnd();
    std::fprintf(stderr, "%s-ERROR **: %s\n", domain.isEmpty() ? "GLib" : domain.constData(), message.constData());
    const QByteArray shortage = Shortage();
    EndWith(shortage.isEmpty() ? (domain.isEmpty() ? QByteArrayLiteral("GLib") : domain) + ": " + message : shortage);
}

QByteArray GLibFieldText(const GLibField& field)
{
    const auto* text = static_cast<const char*>(field.value);
    return text ? (field.length < 0 ? QByteArray(text) : QByteArray(text, qsizetype(field.length))) : QByteArray();
}

int GLibWrite(int level, const GLibField* fields, size_t count, void* data)
{
    if (EndsTheProcess(level)) {
        QByteArray domain, message;
        for (size_t i = 0; i < count; ++i) {
            if (qstrcmp(fields[i].key, "GLIB_DOMAIN") == 0)
                domain = GLibFieldText(fields[i]);
            else if (qstrcmp(fields[i].key, "MESSAGE") == 0)
                message = GLibFieldText(fields[i]);
        }
        EndWithGLibError(domain, message);
    }
    return TheGLibLog().writer(level, fields, count, data);
}

void GLibMessage(const char* domain, int level, const char* message, void* data)
{
    if (EndsTheProcess(level))
        EndWithGLibError(domain, message);
    if (TheGLibLog().handler)
        TheGLibLog().handler(domain, level, message, data);
}

void HoldGLibErrors()
{
    using SetWriter = void (*)(GLibWriter, void*, void (*)(void*));
    using SetDefault = GLibLogFunction (*)(GLibLogFunction, void*);
    auto* setWriter = reinterpret_cast<SetWriter>(dlsym(RTLD_DEFAULT, "g_log_set_writer_func"));
    auto* standardWriter = reinterpret_cast<GLibWriter>(dlsym(RTLD_DEFAULT, "g_log_writer_default"));
    auto* setDefault = reinterpret_cast<SetDefault>(dlsym(RTLD_DEFAULT, "g_log_set_default_handler"));
    if (!setWriter || !standardWriter || !setDefault || TheGLibLog().writer)
        return;
    // Once per process: GLib takes one writer.
    TheGLibLog().writer = standardWriter;
    setWriter(GLibWrite, nullptr, nullptr);
    TheGLibLog().handler = setDefault(GLibMessage, nullptr);
}

// An exception nothing caught during the start (the toolkit's std::bad_alloc
// where memory runs out) ends it the way every failed start ends.
[[noreturn]] void UncaughtAtStart()
{
    QByteArray cause = QByteArrayLiteral("the start ended with an exception nothing caught");
    try {
        if (const std::exception_ptr error = std::current_exception())
            std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        cause = QByteArrayLiteral("too little memory");
    } catch (const std::exception& error) {
        cause = error.what();
    } catch (...) {
    }
    EndWith(cause);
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
        // own words, the held ones first, and a last line naming it.
        if (const QByteArray shortage = Shortage(); shortage.isEmpty() && NoDisplay(text))
            EndWith(QByteArrayLiteral("cannot open a display; start it in a desktop session, or under xvfb-run"));
        ClaimTheEnd();
        PrintHeld();
        Print(type, context, text);
        EndWith(Cause(text));
    case Phase::Showing:
        if (ends)
            EndWith(Cause(text));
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
    HoldGLibErrors();
    const std::terminate_handler terminate = std::set_terminate(UncaughtAtStart);
    QApplication application(count, arguments);
    TheStart().phase = Phase::Showing;
    PrintHeld();
    StartApplication();

    const std::unique_ptr<QWidget> form = createForm();
    form->show();
    TheStart().phase = Phase::Running;
    std::set_terminate(terminate);
    return application.exec();
}

} // namespace common
