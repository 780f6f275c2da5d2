#include "common/form.h"

#include "common/runtime.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QStyle>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#ifndef KT_APP_ID_PREFIX
#error "KT_APP_ID_PREFIX, the application-id prefix, is set by the top-level CMakeLists.txt"
#endif

namespace common {

QPalette::ColorRole RoleOf(SystemColour colour)
{
    switch (colour) {
    case SystemColour::BtnFace:
        return QPalette::Button;
    case SystemColour::ActiveBorder:
        return QPalette::Window;
    case SystemColour::WindowText:
        return QPalette::WindowText;
    }
    return QPalette::Window;
}

namespace {

// Paints the widget's background in the given system colour.
void SetBackground(QWidget& widget, SystemColour colour)
{
    QPalette palette = widget.palette();
    const QPalette desktop = QApplication::palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Window, desktop.color(group, RoleOf(colour)));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

} // namespace

void ApplyLook()
{
    // Liberation Sans at 11 pixels comes closest to the widths the layouts
    // were drawn for; DejaVu Sans is wider and clips some button captions.
    const QString wanted = QStringLiteral("MS Sans Serif");
    const QStringList substitutes{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                  QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(wanted, substitutes);
    // Name the first installed family directly: looking up a family that is
    // missing costs the font database a round through its aliases.
    QString family = wanted;
    const QStringList installed = QFontDatabase::families();
    for (const QString& candidate : QStringList{wanted} + substitutes) {
        if (installed.contains(candidate)) {
            family = candidate;
            break;
        }
    }
    QFont font(family);
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);

    QPalette palette = QApplication::palette();
    const QColor text = palette.color(RoleOf(SystemColour::WindowText));
    palette.setColor(QPalette::Active, QPalette::WindowText, text);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, text);
    QApplication::setPalette(palette);
}

namespace {

// Sizes every label of the form to its caption, keeping its position.
void AutoSizeLabels(QWidget& form)
{
    for (QLabel* label : form.findChildren<QLabel*>())
        label->resize(label->sizeHint());
}

// Every edit field of the form shows a text the program writes from its
// start, as the layouts' edit fields do: a text longer than the field is cut
// at its end, not scrolled to it. Text the user types scrolls as usual.
void ShowTextsFromStart(QWidget& form)
{
    for (QLineEdit* edit : form.findChildren<QLineEdit*>()) {
        QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] {
            // setText() clears the modified flag; typing sets it.
            if (!edit->isModified())
                edit->setCursorPosition(0);
        });
    }
}

// Every edit field of the form holds a text of any length, typed or pasted,
// instead of cutting it at the toolkit's default limit.
void HoldWholeTexts(QWidget& form)
{
    for (QLineEdit* edit : form.findChildren<QLineEdit*>())
        edit->setMaxLength(std::numeric_limits<int>::max());
}

} // namespace

void PressOnEnter(QWidget& form)
{
    // Outside a dialog an auto-default button only takes Return and Enter.
    for (QPushButton* button : form.findChildren<QPushButton*>())
        button->setAutoDefault(true);
}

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
    // Read as PNG by name: a reader left to guess the format loads every
    // image-format plugin to ask it first.
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImageReader reader(QStringLiteral(":/icon/%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        if (const QImage image = reader.read(); !image.isNull())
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

namespace {

// The system colour a layout names: "clBtnFace", "clActiveBorder" or
// "clWindowText"; false for any other name.
bool SystemColourNamed(const QString& name, SystemColour& colour)
{
    static const std::pair<const char*, SystemColour> kNames[] = {{"clBtnFace", SystemColour::BtnFace},
                                                                   {"clActiveBorder", SystemColour::ActiveBorder},
                                                                   {"clWindowText", SystemColour::WindowText}};
    for (const auto& [text, value] : kNames) {
        if (name == QLatin1String(text)) {
            colour = value;
            return true;
        }
    }
    return false;
}

// The background a layout names on a widget, where it names one.
void ApplyBackground(QWidget& widget)
{
    const QVariant name = widget.property("background");
    if (!name.isValid())
        return;
    SystemColour colour{};
    if (!SystemColourNamed(name.toString(), colour))
        qFatal("%s: unknown background colour \"%s\"", qPrintable(widget.objectName()), qPrintable(name.toString()));
    SetBackground(widget, colour);
}

// The toolkit's own texts (the fields' context menu, the error box's
// button) in the desktop's language, where its translations are installed.
// The programs' captions and messages are German in every language.
void LoadToolkitTranslations()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

// The forms started so far, each until its destruction begins.
QSet<const QObject*>& StartedForms()
{
    static QSet<const QObject*> forms;
    return forms;
}

// A started form is a window to assistive technology, named by its caption;
// the toolkit makes a plain widget a client area. A form being destroyed
// gets no interface: its destructor still sends events after the cache has
// let go of it.
QAccessibleInterface* FormInterface(const QString& /*className*/, QObject* object)
{
    if (!StartedForms().contains(object))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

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

void StartApplication()
{
    // Once per application object: the look and the identity are its own.
    static const QCoreApplication* started = nullptr;
    if (started == QCoreApplication::instance())
        return;
    started = QCoreApplication::instance();
    ApplyLook();
    ApplyDesktopIdentity();
    LoadToolkitTranslations();
    QAccessible::installFactory(FormInterface);
}

// The frame around the client, as the layouts count it: a 4-pixel border on
// each side and a 19-pixel title.
constexpr QMargins kFrame(4, 4 + 19, 4, 4);

// Keeps a scroll area over the whole client of its form.
class FillClient : public QObject {
public:
    FillClient(QWidget& form, QWidget& area) : QObject(&form), area_(area) { form.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            area_.setGeometry(static_cast<QWidget*>(watched)->rect());
        return false;
    }

private:
    QWidget& area_;
};

// Moves the form's controls, in tab order, onto a client of the layout's
// size that scrolls inside the form.
void ScrollClient(QWidget& form)
{
    QList<QWidget*> controls;
    for (QWidget* w = form.nextInFocusChain(); w && w != &form; w = w->nextInFocusChain())
        if (w->parentWidget() == &form)
            controls << w;
    for (QWidget* w : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!controls.contains(w))
            controls << w;

    auto* client = new QWidget;
    client->setObjectName(QStringLiteral("Client"));
    client->resize(form.size());
    for (QWidget* control : controls) {
        const QRect geometry = control->geometry();
        const bool hidden = control->isHidden();
        control->setParent(client);
        control->setGeometry(geometry);
        control->setHidden(hidden);
    }
    auto* area = new QScrollArea(&form);
    area->setObjectName(QStringLiteral("ClientArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setBackgroundRole(QPalette::Window);
    area->setWidget(client);
    area->setGeometry(form.rect());
    new FillClient(form, *area);
}

// Places the frame at the given outer position where the frame fits the
// available area of the screen there, as the layout has it. Elsewhere the
// frame is moved inside that area, and where it is larger the window is
// made as large as the area and its client scrolls, every control keeping
// its place on it.
void PlaceOnScreen(QWidget& form, QPoint framePosition)
{
    QScreen* screen = QGuiApplication::screenAt(framePosition);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect frame(framePosition, form.size().grownBy(kFrame));
    const QRect available = screen ? screen->availableGeometry() : frame;
    if (available.contains(frame)) {
        // move() on a top-level widget places its frame.
        form.move(framePosition);
        return;
    }
    QSize fitted = frame.size().boundedTo(available.size());
    if (fitted != frame.size()) {
        // Room for the scroll bars where the screen has it.
        const int bar = form.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &form);
        const QSize bars(fitted.height() < frame.height() ? bar : 0, fitted.width() < frame.width() ? bar : 0);
        fitted = (frame.size() + bars).boundedTo(available.size());
        ScrollClient(form);
        form.resize(fitted.shrunkBy(kFrame));
    }
    form.move(std::clamp(framePosition.x(), available.left(), available.right() + 1 - fitted.width()),
              std::clamp(framePosition.y(), available.top(), available.bottom() + 1 - fitted.height()));
}

} // namespace

QWidget& ClientOf(QWidget& form)
{
    auto* area = form.findChild<QScrollArea*>(QStringLiteral("ClientArea"), Qt::FindDirectChildrenOnly);
    return area && area->widget() ? *area->widget() : form;
}

void StartWindow(QWidget& form)
{
    StartApplication();
    StartAccessibleWindow(form);
    ApplyBackground(form);
    for (QWidget* control : form.findChildren<QWidget*>())
        ApplyBackground(*control);
    AutoSizeLabels(form);
    PlaceOnScreen(form, form.property("framePosition").toPoint());
    ShowTextsFromStart(form);
    HoldWholeTexts(form);
    PressOnEnter(form);
}

namespace {

ErrorBox& CurrentBox()
{
    static ErrorBox box;
    return box;
}

void ShowModalBox(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void ShowErrorBox(const QString& title, const QString& text)
{
    if (CurrentBox())
        CurrentBox()(title, text);
    else
        ShowModalBox(title, text);
}

ErrorBox SetErrorBox(ErrorBox box) { return std::exchange(CurrentBox(), std::move(box)); }

namespace {

// The controls of a window that take the Tab key, in tab order, starting
// after `from`.
QList<QWidget*> TabOrderAfter(QWidget& from)
{
    QList<QWidget*> order;
    for (QWidget* w = from.nextInFocusChain(); w && w != &from; w = w->nextInFocusChain()) {
        if (w->window() == from.window() && !w->isWindow() && (w->focusPolicy() & Qt::TabFocus))
            order << w;
    }
    return order;
}

QList<QAbstractButton*> EnabledButtons(const QWidget& window)
{
    QList<QAbstractButton*> enabled;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isEnabled())
            enabled << button;
    return enabled;
}

} // namespace

FocusFollowsPlay::FocusFollowsPlay(QAbstractButton& clicked)
    : clicked_(clicked),
      hadFocus_(clicked.window()->focusWidget() == &clicked),
      enabledBefore_(hadFocus_ ? EnabledButtons(*clicked.window()) : QList<QAbstractButton*>())
{
}

FocusFollowsPlay::~FocusFollowsPlay()
{
    if (!hadFocus_ || clicked_.isEnabled())
        return;
    QWidget& window = *clicked_.window();
    for (QWidget* w : TabOrderAfter(window)) {
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (button && button->isEnabled() && button->isVisibleTo(&window) && !enabledBefore_.contains(button)) {
            button->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    for (QWidget* w : TabOrderAfter(clicked_)) {
        if (w->isEnabled() && w->isVisibleTo(&window)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void ReportError(const std::exception& error)
{
    // A conversion's message holds the typed text whole, NUL characters
    // included; what() would end at the first of them.
    QString message;
    if (const auto* conversion = dynamic_cast<const ConversionError*>(&error))
        message = QString::fromUtf8(conversion->message().data(), qsizetype(conversion->message().size()));
    else
        message = QString::fromUtf8(error.what());
    ShowErrorBox(ProgramName(), message + QLatin1Char('.'));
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

    const std::unique_ptr<QWidget> form = createForm();
    form->show();
    return application.exec();
}

} // namespace common
