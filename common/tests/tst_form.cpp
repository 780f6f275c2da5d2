#include "common/announce.h"
#include "common/look.h"
#include "common/identity.h"
#include "common/errorbox.h"
#include "common/fields.h"
#include "common/binding.h"
#include "common/start.h"
#include "common/placement.h"
#include "common/runtime.h"
#include "common/texts.h"
#include "formtest.h"

#include <QAccessible>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// A window whose handler changes something and then fails to convert.
class FailingForm : public QWidget {
public:
    FailingForm()
    {
        button = new QPushButton(QStringLiteral("Go"), this);
        button->setObjectName(QStringLiteral("Button1"));
        button->setGeometry(10, 10, 80, 25);
        common::BindClick(button, this, &FailingForm::Button1Click);
    }
    void Button1Click(QObject* sender)
    {
        lastSender = sender;
        ++before;
        common::TextToInteger(input);
        ++after;
    }
    QPushButton* button;
    QObject* lastSender = nullptr;
    std::string input;
    int before = 0;
    int after = 0;
};

// A window whose handler rewrites many fields, as the card table's do, and
// has news to tell.
class NewsForm : public QWidget {
public:
    NewsForm()
    {
        setWindowTitle(QStringLiteral("Form1"));
        setProperty("framePosition", QPoint(0, 0));
        resize(400, 300);
        button = new QPushButton(QStringLiteral("Go"), this);
        button->setObjectName(QStringLiteral("Button1"));
        button->setGeometry(10, 10, 80, 25);
        for (int i = 0; i < 24; ++i) {
            auto* field = new QLineEdit(this);
            field->setGeometry(100 + i % 4 * 70, 10 + i / 4 * 30, 60, 25);
            fields << field;
        }
        common::BindClick(button, this, &NewsForm::Button1Click);
        common::StartWindow(*this);
    }
    void Button1Click(QObject*)
    {
        ++clicks;
        for (QLineEdit* field : fields)
            field->setText(QString::number(clicks));
        common::Announce(*this, QStringLiteral("Pott %1.").arg(clicks));
        common::Announce(*this, QStringLiteral("Spieler 2 ist dran."));
        common::Announce(*this, QString());
    }
    QPushButton* button;
    QList<QLineEdit*> fields;
    int clicks = 0;
};

} // namespace

class FormTest : public QObject {
    Q_OBJECT

private slots:
    void clickErrorShowsBoxAndWindowRunsOn();
    void realBoxIsPlainTextWithErrorIcon();
    void errorBoxIsCentredOnItsWindow();
    void shrunkWindowScrolls();
    void errorBoxIsHeard();
    void startedFormIsAWindow();
    void newsIsShownOnceTheHandlerHasReturned();
    void eachClicksNewsOnItsOwnAndOnce();
    void writesOnlyWhatDiffers();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void startPlacesTheFrameAndKeepsTheLayoutsSize();
    void toolkitSpeaksTheDesktopsLanguage();
    void fallbackFontFitsCaptions_data();
    void fallbackFontFitsCaptions();
    void systemColours_data();
    void systemColours();
    void fieldsKeepTheLimit_data();
    void fieldsKeepTheLimit();
    void captionsKeepTheirColourInAnInactiveWindow();
    void formSharesTheDesktopsPalette();
};

void FormTest::clickErrorShowsBoxAndWindowRunsOn()
{
    formtest::ErrorBoxRecorder box;
    FailingForm form;
    form.input = "<b>x</b>";
    QTest::mouseClick(form.button, Qt::LeftButton);
    QCOMPARE(box.count(), 1);
    QCOMPARE(box.last().title, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    QCOMPARE(box.last().title, QStringLiteral("tst_form"));
    QCOMPARE(box.last().text, QStringLiteral("'<b>x</b>' ist kein gültiger Integerwert."));
    QCOMPARE(form.before, 1); // what the handler did before the error stays
    QCOMPARE(form.after, 0);  // the rest is skipped
    QCOMPARE(form.lastSender, form.button);

    form.input = "12"; // the window runs on
    QTest::mouseClick(form.button, Qt::LeftButton);
    QCOMPARE(box.count(), 1);
    QCOMPARE(form.after, 1);
}

void FormTest::realBoxIsPlainTextWithErrorIcon()
{
    QString seen;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->standardButtons(), QMessageBox::Ok);
        seen = box->windowTitle() + QLatin1Char('|') + box->text();
        box->accept();
    });
    common::ShowErrorBox(QStringLiteral("title"), QStringLiteral("<i>text</i>."));
    QCOMPARE(seen, QStringLiteral("title|<i>text</i>."));
}

// Far from the screen's middle, the box stands in the middle of its window.
void FormTest::errorBoxIsCentredOnItsWindow()
{
    FailingForm form;
    form.input = "x";
    form.setGeometry(40, 60, 400, 300);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QPoint centre;
    QTimer::singleShot(0, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            centre = box->frameGeometry().center();
            box->close();
        }
    });
    QTest::mouseClick(form.button, Qt::LeftButton);
    QVERIFY2((centre - QPoint(240, 210)).manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
}

// Made smaller than its layout, the window scrolls its client: every
// control keeps its place on it and can be scrolled into view whole, the
// focus stays where it was. At the layout's size and larger the controls
// are the form's own.
void FormTest::shrunkWindowScrolls()
{
    QWidget form;
    form.resize(300, 200);
    form.setProperty("framePosition", QPoint(20, 20));
    auto* first = new QLineEdit(&form);
    first->setGeometry(10, 10, 80, 21);
    auto* last = new QPushButton(QStringLiteral("Last"), &form);
    last->setGeometry(210, 165, 80, 25);
    common::StartWindow(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    last->setFocus();
    form.resize(400, 260);
    QCOMPARE(&common::ClientOf(form), &form);
    form.resize(300, 200);
    QCOMPARE(&common::ClientOf(form), &form);

    form.resize(150, 90);
    QWidget& client = common::ClientOf(form);
    QVERIFY(&client != &form);
    QCOMPARE(client.size(), QSize(300, 200));
    QCOMPARE(last->parentWidget(), &client);
    QCOMPARE(last->geometry(), QRect(210, 165, 80, 25));
    QCOMPARE(first->geometry(), QRect(10, 10, 80, 21));
    QVERIFY(last->isVisible() && first->isVisible());
    QCOMPARE(QApplication::focusWidget(), last);
    auto* area = form.findChild<QScrollArea*>(QStringLiteral("ClientArea"));
    QVERIFY(area);
    QCOMPARE(area->geometry(), form.rect());
    for (QWidget* control : {static_cast<QWidget*>(last), static_cast<QWidget*>(first)}) {
        const QRect place = control->geometry();
        area->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 1, place.height() / 2 + 1);
        const QRect shown(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
        QVERIFY2(area->viewport()->rect().contains(shown), qPrintable(control->metaObject()->className()));
    }
}

namespace {

// The accessible nodes under `node`, depth first.
QList<QAccessibleInterface*> Descendants(QAccessibleInterface* node)
{
    QList<QAccessibleInterface*> found;
    for (int i = 0; node && i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i)) {
            found << child;
            found << Descendants(child);
        }
    }
    return found;
}

} // namespace

// The box a failed handler shows, as a screen reader meets it: an alert or
// dialog whose message is read out, closed with its OK button pressed
// through the accessibility interface.
void FormTest::errorBoxIsHeard()
{
    FailingForm form;
    form.input = "x";
    const QString message = QStringLiteral("'x' ist kein gültiger Integerwert.");
    QAccessible::Role role = QAccessible::NoRole;
    QString title;
    QStringList heard;
    QStringList buttons;
    bool pressed = false;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        QAccessibleInterface* node = box ? QAccessible::queryAccessibleInterface(box) : nullptr;
        if (!node)
            return;
        role = node->role();
        title = node->text(QAccessible::Name);
        heard << node->text(QAccessible::Value) << node->text(QAccessible::Description);
        QAccessibleInterface* ok = nullptr;
        for (QAccessibleInterface* child : Descendants(node)) {
            if (child->role() == QAccessible::StaticText)
                heard << child->text(QAccessible::Name) << child->text(QAccessible::Value);
            if (child->role() == QAccessible::Button && !child->state().invisible) {
                buttons << child->text(QAccessible::Name);
                ok = child;
            }
        }
        if (buttons.size() == 1 && ok->actionInterface() &&
            ok->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction())) {
            ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            pressed = true;
        }
    });
    // Whatever the checks find, the box does not stay open.
    QTimer::singleShot(100, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    QTest::mouseClick(form.button, Qt::LeftButton);

    QVERIFY2(role == QAccessible::AlertMessage || role == QAccessible::Dialog, qPrintable(QString::number(role)));
    QCOMPARE(title, QStringLiteral("tst_form"));
    QVERIFY2(heard.contains(message), qPrintable(heard.join(QLatin1Char('|'))));
    QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
    QVERIFY(pressed);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(form.after, 0);
}

// Asked for while the form is made and again once it is started, the form's
// node is the toolkit's client area first, then a window named by its
// caption; destroyed, it leaves none behind.
void FormTest::startedFormIsAWindow()
{
    auto form = std::make_unique<QWidget>();
    form->setWindowTitle(QStringLiteral("Form1"));
    form->setProperty("framePosition", QPoint(0, 0));
    QCOMPARE(QAccessible::queryAccessibleInterface(form.get())->role(), QAccessible::Client);
    common::StartWindow(*form);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Form1"));
    QCOMPARE(QAccessible::queryAccessibleInterface(form.get()), window);

    // A control of the form stays what it is.
    auto* child = new QWidget(form.get());
    QCOMPARE(QAccessible::queryAccessibleInterface(child)->role(), QAccessible::Client);
    QCOMPARE(QAccessible::queryAccessibleInterface(child)->parent(), window);

    const QAccessible::Id id = QAccessible::uniqueId(window);
    form->show();
    form.reset();
    QVERIFY(!QAccessible::accessibleInterface(id));
    // Another top-level widget, maybe at the same address, is not started.
    QWidget other;
    QCOMPARE(QAccessible::queryAccessibleInterface(&other)->role(), QAccessible::Client);
}

// The news is shown once the handler has returned, after the events its
// writes sent, once for the click, with all it said. (Shown under the real
// screen reader, it is heard: the screen-reader tests.)
void FormTest::newsIsShownOnceTheHandlerHasReturned()
{
    NewsForm form;
    common::Announcer* announcer = common::Announcer::Of(form);
    QVERIFY(announcer);
    QCOMPARE(announcer->size(), QSize(0, 0));
    QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
    QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->role(), QAccessible::Notification);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    for (int click = 1; click <= 2; ++click) {
        QTest::mouseClick(form.button, Qt::LeftButton);
        QCOMPARE(announcer->Times(), click - 1);
        QTRY_COMPARE(announcer->Times(), click);
        QVERIFY(announcer->isVisible());
        QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->text(QAccessible::Name),
                 QStringLiteral("Pott %1. Spieler 2 ist dran.").arg(click));
        QTest::qWait(2 * common::Announcer::kQuiet);
        QCOMPARE(announcer->Times(), click);
    }
}

// Messages of different clicks are shown one by one, in order, never
// joined; one the same as the one waiting is that one; the same as the one
// just shown comes once more, after it stops coming (a held key).
void FormTest::eachClicksNewsOnItsOwnAndOnce()
{
    NewsForm form;
    common::Announcer& announcer = *common::Announcer::Of(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QStringList shown;
    const auto watcher = formtest::OnShow(announcer, [&] { shown << announcer.Said(); });

    // Two clicks of two messages before either is shown.
    common::AnnounceMessage(form, QStringLiteral("Spieler 1 setzt 1."));
    common::AnnounceMessage(form, QStringLiteral("Spieler 2 passt."));
    QTRY_COMPARE(shown, (QStringList{"Spieler 1 setzt 1.", "Spieler 2 passt."}));
    QTRY_VERIFY(!announcer.Pending());

    // A key held on one button: the same message 40 times, 20 ms apart.
    for (int press = 0; press < 40; ++press) {
        common::AnnounceMessage(form, QStringLiteral("Spieler 1: 1, 6, 7, 8, 9."));
        QTest::qWait(20);
    }
    QTRY_VERIFY(!announcer.Pending());
    QTest::qWait(2 * common::Announcer::kQuiet);
    QCOMPARE(shown.mid(2), (QStringList{"Spieler 1: 1, 6, 7, 8, 9.", "Spieler 1: 1, 6, 7, 8, 9."}));
}

// A field written with what it shows already is left as it is: the
// toolkit would tell the screen reader of a new text, and the caret would
// leave where the player put it.
void FormTest::writesOnlyWhatDiffers()
{
    QWidget form;
    auto* field = new QLineEdit(QStringLiteral("998"), &form);
    field->setCursorPosition(1);
    common::Write(*field, QStringLiteral("998"));
    QCOMPARE(field->cursorPosition(), 1);
    common::Write(*field, QStringLiteral("999"));
    QCOMPARE(field->text(), QStringLiteral("999"));
    QCOMPARE(field->cursorPosition(), 3);
}

void FormTest::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void FormTest::enterPressesTheFocusedButton()
{
    QFETCH(int, key);
    FailingForm form;
    form.input = "1";
    QPushButton* other = new QPushButton(QStringLiteral("Other"), &form);
    other->setGeometry(10, 50, 80, 25);
    common::PressOnEnter(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.button->setFocus();
    QTest::keyClick(form.button, Qt::Key(key));
    QCOMPARE(form.after, 1);
    other->setFocus(); // only the focused button is pressed
    QTest::keyClick(other, Qt::Key(key));
    QCOMPARE(form.after, 1);
}

void FormTest::startPlacesTheFrameAndKeepsTheLayoutsSize()
{
    // The layout file gives the client size and the frame's place.
    QWidget window;
    window.resize(665, 560);
    window.setProperty("framePosition", QPoint(359, 116));
    window.setProperty("background", QStringLiteral("clActiveBorder"));
    common::StartWindow(window);
    QCOMPARE(window.size(), QSize(665, 560));
    QCOMPARE(window.minimumSize(), QSize(0, 0)); // resizing is the toolkit's default
    QCOMPARE(window.pos(), QPoint(359, 116));
    QVERIFY(window.autoFillBackground());
}

// Run under C (as every test) and again under de_DE (CMakeLists.txt).
void FormTest::toolkitSpeaksTheDesktopsLanguage()
{
    QWidget window;
    window.setProperty("framePosition", QPoint(0, 0));
    common::StartWindow(window);
    QLineEdit field(&window);
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QVERIFY(!menu->actions().isEmpty());
    const QString undo = menu->actions().first()->text().section(QLatin1Char('\t'), 0, 0);
    if (QLocale::system().language() != QLocale::German) {
        QCOMPARE(undo, QStringLiteral("&Undo"));
        return;
    }
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm")))
        QSKIP("the toolkit's German translations are not installed (qt6-translations-l10n)");
    QCOMPARE(undo, QStringLiteral("&Rückgängig"));
    // The programs' own texts stay as they are.
    QCOMPARE(common::ProgramName(), QStringLiteral("tst_form"));
}

void FormTest::fallbackFontFitsCaptions_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("width");
    // The widest button captions in 121- and 97-pixel buttons.
    QTest::newRow("Spieler Nummer") << "Spieler Nummer" << 121 - 12;
    QTest::newRow("Clear Kapital") << "Clear Kapital" << 121 - 12;
    QTest::newRow("gerade Zahlen") << "gerade Zahlen" << 97 - 12;
    QTest::newRow("14 in Liste?") << "14 in Liste?" << 97 - 12;
}

void FormTest::fallbackFontFitsCaptions()
{
    QFETCH(QString, caption);
    QFETCH(int, width);
    QCOMPARE(QApplication::font().pixelSize(), 11);
    QPushButton button(caption);
    QVERIFY2(button.fontMetrics().horizontalAdvance(caption) <= width,
             qPrintable(QString::number(button.fontMetrics().horizontalAdvance(caption))));
}

void FormTest::systemColours_data()
{
    QTest::addColumn<QString>("background");
    QTest::addColumn<QColor>("colour");
    // The colours of the desktop below.
    QTest::newRow("clBtnFace") << "clBtnFace" << QColor(0xc0, 0xc0, 0xc1);
    QTest::newRow("clActiveBorder") << "clActiveBorder" << QColor(0xd4, 0xd0, 0xc9);
    QTest::newRow("clWindowText") << "clWindowText" << QColor(0x00, 0x00, 0x81);
}

// On a desktop whose window, button, base and text colours all differ, a
// form and a control are painted in the colour their layout names.
void FormTest::systemColours()
{
    QFETCH(QString, background);
    QFETCH(QColor, colour);
    const QPalette before = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    QPalette desktop;
    desktop.setColor(QPalette::Window, QColor(0xd4, 0xd0, 0xc9));
    desktop.setColor(QPalette::Button, QColor(0xc0, 0xc0, 0xc1));
    desktop.setColor(QPalette::Base, QColor(0xff, 0xff, 0xfe));
    desktop.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x81));
    desktop.setColor(QPalette::Text, QColor(0x00, 0x80, 0x00));
    desktop.setColor(QPalette::ButtonText, QColor(0x80, 0x00, 0x00));
    QApplication::setPalette(desktop);

    QWidget form;
    form.resize(120, 60);
    form.setProperty("framePosition", QPoint(0, 0));
    form.setProperty("background", background);
    auto* control = new QLabel(QString(), &form);
    control->setObjectName(QStringLiteral("Label1"));
    control->setGeometry(60, 10, 40, 40);
    control->setProperty("background", background);
    common::StartWindow(form);
    for (const QWidget* widget : {static_cast<const QWidget*>(&form), static_cast<const QWidget*>(control)}) {
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(widget->palette().color(group, QPalette::Window), colour);
    }
    const QImage painted = form.grab().toImage();
    QCOMPARE(painted.pixelColor(5, 5), colour);   // the form
    QCOMPARE(painted.pixelColor(80, 30), colour); // the control
}

namespace {

// A started window with one field, holding `text` with the part from
// `selected` to its end selected.
struct FieldForm {
    FieldForm(const QString& text, qsizetype selected)
    {
        form.resize(300, 100);
        form.setProperty("framePosition", QPoint(20, 20));
        field = new QLineEdit(&form);
        field->setGeometry(10, 10, 200, 21);
        common::StartWindow(form);
        form.show();
        field->setText(text);
        field->setSelection(int(selected), int(text.size() - selected));
    }
    QWidget form;
    QLineEdit* field;
};

} // namespace

void FormTest::fieldsKeepTheLimit_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("taken");
    const int longest = common::kLongestFieldText;
    // Over a selection, a text that fits once it replaces the selection.
    for (const char* way : {"Ctrl+V", "Shift+Insert"}) {
        QTest::addRow("%s over the selection, fitting", way) << way << longest << 0 << true;
        QTest::addRow("%s over the selection, one more", way) << way << longest + 1 << 0 << false;
        QTest::addRow("%s beside the selection's rest", way) << way << longest << 1 << false;
    }
    // A drop goes in where it is let go, and the selection stays.
    QTest::newRow("drop onto a selection") << "drop" << 1 << 0 << false;
    // As AT-SPI's editable text asks: set the whole text, insert at a place
    // (past the end the toolkit pads with blanks), delete.
    QTest::newRow("accessible set, the longest") << "accessible set" << longest << 0 << true;
    QTest::newRow("accessible set, one more") << "accessible set" << longest + 1 << 0 << false;
    QTest::newRow("accessible insert, one more") << "accessible insert" << longest << 0 << false;
    QTest::newRow("accessible insert far past the end") << "accessible insert far" << 1 << 0 << false;
    QTest::newRow("accessible value, one more") << "accessible value" << longest + 1 << 0 << false;
    // Undo and redo after a refused edit give back only texts it held.
    QTest::newRow("undo and redo after a refused paste") << "undo redo" << longest + 1 << 0 << false;
}

// Every way into a field leaves its text within the limit or refuses the
// whole edit with one box; the field never holds more.
void FormTest::fieldsKeepTheLimit()
{
    QFETCH(QString, way);
    QFETCH(int, length);
    QFETCH(int, selected);
    QFETCH(bool, taken);
    formtest::ErrorBoxRecorder boxes;
    const QString held(common::kLongestFieldText, QLatin1Char('3'));
    FieldForm f(held, selected);
    QVERIFY(QTest::qWaitForWindowExposed(&f.form));
    QLineEdit& field = *f.field;
    const QString incoming(length, QLatin1Char('7'));
    QString expected = held.left(selected) + incoming;
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&field);
    QVERIFY(node && node->editableTextInterface() && node->textInterface());
    QGuiApplication::clipboard()->setText(incoming);
    if (way == QLatin1String("Ctrl+V")) {
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    } else if (way == QLatin1String("Shift+Insert")) {
        QTest::keyClick(&field, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (way == QLatin1String("drop")) {
        const formtest::Dropped dropped = formtest::Drop(field, incoming);
        // Refused at the move already: the source is told so at once.
        QCOMPARE(dropped.moveTaken, taken);
        QCOMPARE(dropped.dropTaken, taken);
        if (!taken)
            QCOMPARE(dropped.told, Qt::IgnoreAction);
    } else if (way == QLatin1String("accessible set")) {
        node->editableTextInterface()->replaceText(0, node->textInterface()->characterCount(), incoming);
        expected = incoming;
    } else if (way == QLatin1String("accessible insert")) {
        node->editableTextInterface()->insertText(1, incoming);
    } else if (way == QLatin1String("accessible insert far")) {
        f.field->setText(QStringLiteral("3"));
        node->editableTextInterface()->insertText(common::kLongestFieldText + 5, incoming);
    } else if (way == QLatin1String("accessible value")) {
        node->setText(QAccessible::Value, incoming);
    } else if (way == QLatin1String("undo redo")) {
        field.setText(QStringLiteral("3"));
        field.end(false);
        QTest::keyClicks(&field, QStringLiteral("45"));
        field.selectAll();
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
        QCOMPARE(field.text(), QStringLiteral("345"));
        field.undo();
        QCOMPARE(field.text(), QStringLiteral("3"));
        field.redo();
        QCOMPARE(field.text(), QStringLiteral("345"));
    }
    QApplication::processEvents();
    const QString before = field.text() == QStringLiteral("345") || way == QLatin1String("accessible insert far")
                             ? field.text()
                             : held;
    QVERIFY2(field.text().size() <= common::kLongestFieldText, qPrintable(QString::number(field.text().size())));
    if (taken) {
        QVERIFY2(field.text() == expected, qPrintable(QString::number(field.text().size())));
        QCOMPARE(boxes.count(), 0);
    } else {
        QVERIFY2(field.text() == before, qPrintable(QString::number(field.text().size())));
        QCOMPARE(boxes.count(), 1);
    }
}

// On a desktop whose palette dims the text of inactive windows, the
// captions keep their colour when the window loses the focus.
void FormTest::captionsKeepTheirColourInAnInactiveWindow()
{
    const QPalette before = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    QPalette desktop = before;
    const QColor text(0x00, 0x00, 0x81);
    desktop.setColor(QPalette::Active, QPalette::WindowText, text);
    desktop.setColor(QPalette::Inactive, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    QApplication::setPalette(desktop);
    common::ApplyLook();

    QWidget form;
    form.resize(200, 60);
    form.setProperty("framePosition", QPoint(0, 0));
    auto* caption = new QLabel(QStringLiteral("Spieler Nummer"), &form);
    caption->setObjectName(QStringLiteral("Label1"));
    caption->move(10, 10);
    common::StartWindow(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QWidget other;
    other.setGeometry(400, 400, 100, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!form.isActiveWindow());
    QCOMPARE(caption->palette().color(QPalette::Inactive, QPalette::WindowText), text);
    // Painted so: the caption's darkest pixel is the text's colour.
    const QImage painted = caption->grab().toImage();
    QColor darkest = Qt::white;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            if (painted.pixelColor(x, y).lightness() < darkest.lightness())
                darkest = painted.pixelColor(x, y);
    QCOMPARE(darkest, text);
}

// Where the desktop's colours are those the layout names (the toolkit's
// own palette paints buttons in the window's colour), the form and its
// controls keep the desktop's own palette, and the style draws their
// buttons once for all, from its cache. Run in a process of its own
// (tst_form_palette): a palette set by another test is not the desktop's.
void FormTest::formSharesTheDesktopsPalette()
{
    const QPalette desktop = QApplication::palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        if (desktop.color(group, QPalette::Button) != desktop.color(group, QPalette::Window) ||
            desktop.color(QPalette::Active, QPalette::WindowText) != desktop.color(QPalette::Inactive, QPalette::WindowText))
            QSKIP("needs a desktop whose colours are the layout's");
    QWidget form;
    form.resize(200, 60);
    form.setProperty("framePosition", QPoint(0, 0));
    form.setProperty("background", QStringLiteral("clBtnFace"));
    auto* button = new QPushButton(QStringLiteral("OK"), &form);
    button->setObjectName(QStringLiteral("Button1"));
    button->setGeometry(10, 10, 80, 25);
    button->setProperty("background", QStringLiteral("clActiveBorder"));
    auto* other = new QPushButton(QStringLiteral("Passen"), &form);
    other->setObjectName(QStringLiteral("Button2"));
    other->setGeometry(100, 10, 80, 25);
    common::StartWindow(form);
    for (const QWidget* widget : {static_cast<const QWidget*>(&form), static_cast<const QWidget*>(button),
                                  static_cast<const QWidget*>(other)}) {
        QVERIFY2(!widget->testAttribute(Qt::WA_SetPalette), qPrintable(widget->objectName()));
        // One palette for all: the style caches a button's look by it.
        QCOMPARE(widget->palette().cacheKey(), QApplication::palette().cacheKey());
    }
}

KT_TEST_MAIN(FormTest)
#include "tst_form.moc"
