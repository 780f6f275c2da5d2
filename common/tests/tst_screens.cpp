// What the screens' sizes and places decide: where a window goes, and the
// error box on a screen too small for its text.
#include "common/errorbox.h"
#include "common/fields.h"
#include "common/placement.h"
#include "testmain.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Shows the error box with `text` and hands it, once shown, to `inspect`;
// a box left open closes itself after a second. False where none showed.
bool InspectErrorBox(const QString& text, const std::function<void(QDialog&)>& inspect)
{
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box)
            return;
        QTimer::singleShot(1000, box, &QWidget::close); // never left open
        seen = true;
        inspect(*box);
    });
    common::ShowErrorBox(QStringLiteral("Titel"), text);
    return seen;
}

} // namespace

class ScreensTest : public QObject {
    Q_OBJECT

private slots:
    void frameInAGapGoesToTheNearestScreenThatHoldsIt();
    void wholeFrameFirst_data();
    void wholeFrameFirst();
    void scrollingBoxIsCentredOnItsWindow();
    void scrollingBoxFitsItsText_data();
    void scrollingBoxFitsItsText();
    void errorBoxStaysOnTheScreen_data();
    void errorBoxStaysOnTheScreen();
};

// A small primary screen at the left, a large one beyond a gap
// (cmake/screens/gap.json).
void ScreensTest::frameInAGapGoesToTheNearestScreenThatHoldsIt()
{
    if (QGuiApplication::screens().size() != 2 ||
        QGuiApplication::primaryScreen()->geometry() != QRect(0, 0, 320, 100))
        QSKIP("needs the small primary screen beside the large one");
    QWidget form;
    form.resize(400, 300);
    // In the gap, nearer to the small screen, which cannot hold the frame.
    common::PlaceOnScreen(form, QPoint(330, 10));
    QCOMPARE(form.size(), QSize(400, 300));
    QVERIFY(!form.findChild<QWidget*>(QStringLiteral("ClientArea")));
    QCOMPARE(form.pos(), QPoint(400, 10));

    // Where no screen holds it, the primary one does as before: the client scrolls.
    QWidget huge;
    huge.resize(2000, 1200);
    common::PlaceOnScreen(huge, QPoint(330, 10));
    QVERIFY(huge.findChild<QWidget*>(QStringLiteral("ClientArea")));
    QCOMPARE(huge.pos(), QPoint(0, 0));
}

void ScreensTest::wholeFrameFirst_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QPoint>("placed");
    // The number list's window at its layout's place: too high for the
    // small screen, whole on the large one beside it, as near as it lets.
    QTest::newRow("too high for the screen there") << QSize(862, 613) << QPoint(192, 109) << QPoint(1024, 109);
    QTest::newRow("held where the layout puts it") << QSize(665, 560) << QPoint(192, 10) << QPoint(192, 10);
    QTest::newRow("sticking out of the screen that holds it") << QSize(665, 560) << QPoint(700, 30) << QPoint(351, 13);
    QTest::newRow("too wide for the small screen") << QSize(1500, 500) << QPoint(10, 10) << QPoint(1024, 10);
    QTest::newRow("on the large screen, low") << QSize(862, 613) << QPoint(2000, 900) << QPoint(2000, 440);
}

// A small primary screen with a large one beside it
// (cmake/screens/side.json): the window keeps its layout's size and goes
// whole onto a screen that holds it, never scrolling there.
void ScreensTest::wholeFrameFirst()
{
    QFETCH(QSize, client);
    QFETCH(QPoint, position);
    QFETCH(QPoint, placed);
    if (QGuiApplication::screens().size() != 2 ||
        QGuiApplication::primaryScreen()->geometry() != QRect(0, 0, 1024, 600))
        QSKIP("needs the small primary screen beside the large one");
    QWidget form;
    form.resize(client);
    common::PlaceOnScreen(form, position);
    QCOMPARE(form.size(), client);
    QVERIFY(!form.findChild<QWidget*>(QStringLiteral("ClientArea")));
    QCOMPARE(form.pos(), placed);
}

void ScreensTest::errorBoxStaysOnTheScreen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("label");
    QTest::newRow("a conversion error") << QStringLiteral("'abc' ist kein gültiger Integerwert.") << true;
    QString prose;
    while (prose.size() < 2000)
        prose += QStringLiteral("Die Karte liegt offen auf dem Tisch, und keiner sieht hin. ");
    QTest::newRow("2000 characters of prose") << prose << true;
    while (prose.size() < 10000)
        prose += QStringLiteral("Die Karte liegt offen auf dem Tisch, und keiner sieht hin. ");
    QTest::newRow("10000 characters of prose") << prose << false;
    // One word wider than the label: the box wraps it anywhere and it fits.
    QTest::newRow("3000 characters, no space") << QString(3000, QLatin1Char('a')) << true;
    // In a sentence it is cut at the label's end: the text goes to the field.
    QTest::newRow("3000 digits not converted")
        << QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(QString(3000, QLatin1Char('9'))) << false;
    QTest::newRow("lines and long lines") << QStringLiteral("kurz\r\n") + QString(9000, QLatin1Char('b')) +
                                                     QStringLiteral("\n\n") + QChar(QChar::ParagraphSeparator) +
                                                     QString(30000, QLatin1Char('c')) + QStringLiteral("\nEnde\n")
                                          << false;
    QTest::newRow("10^7 characters, no space") << QString(10000000, QLatin1Char('a')) << false;
}

// Far from the screen's middle, the scrolling box stands in the middle of
// the window that was active.
void ScreensTest::scrollingBoxIsCentredOnItsWindow()
{
    QWidget form;
    form.setGeometry(430, 520, 600, 400);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QPoint centre;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (box && box->findChild<QPlainTextEdit*>())
            centre = box->frameGeometry().center();
        if (box)
            box->close();
    });
    common::ShowErrorBox(QStringLiteral("Titel"), QStringLiteral("'%1' ist kein gültiger Integerwert.")
                                                      .arg(QString(3000, QLatin1Char('9'))));
    const QPoint wanted = form.frameGeometry().center();
    QVERIFY2((centre - wanted).manhattanLength() <= 4, qPrintable(QStringLiteral("%1,%2, not %3,%4")
                                                                     .arg(centre.x()).arg(centre.y())
                                                                     .arg(wanted.x()).arg(wanted.y())));
}

void ScreensTest::scrollingBoxFitsItsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("scrolls");
    const auto notConverted = [](qsizetype digits) {
        return QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(QString(digits, QLatin1Char('9')));
    };
    QTest::newRow("333 characters, a word wider than the box") << notConverted(298) << false;
    QTest::newRow("1000 digits not converted") << notConverted(1000) << false;
    QTest::newRow("3000 digits not converted") << notConverted(3000) << false;
    QTest::newRow("the longest field not converted") << notConverted(common::kLongestFieldText) << true;
    QTest::newRow("10^6 characters, no space") << QString(1000000, QLatin1Char('a')) << true;
}

// On 1280x1024: the scrolling box is as high as its text needs, up to the
// screen; it shows (and tells a screen reader) the message exactly, with
// no line break the message does not have.
void ScreensTest::scrollingBoxFitsItsText()
{
    QFETCH(QString, text);
    QFETCH(bool, scrolls);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(InspectErrorBox(text, [&](QDialog& box) {
        auto* field = box.findChild<QPlainTextEdit*>();
        QVERIFY(field);
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(field);
        QVERIFY(node && node->textInterface());
        const QString heard = node->textInterface()->text(0, node->textInterface()->characterCount());
        QVERIFY2(heard == text, qPrintable(QStringLiteral("%1 characters heard, %2 line breaks")
                                               .arg(heard.size())
                                               .arg(heard.count(QLatin1Char('\n')))));
        QCOMPARE(field->document()->blockCount(), 1);
        const QScrollBar* bar = field->verticalScrollBar();
        const QString size = QStringLiteral("a %1x%2 text in a %3x%4 box").arg(field->width()).arg(field->height())
                                 .arg(box.width()).arg(box.height());
        if (scrolls) {
            // As high as the screen lets it.
            QVERIFY2(bar->maximum() > 0 && box.frameGeometry().height() >= available.height() - 80, qPrintable(size));
        } else {
            // Every line in view, and no room left below the last.
            QVERIFY2(bar->maximum() == 0, qPrintable(size));
            const int lines = field->document()->documentLayout()->documentSize().height();
            const int line = field->fontMetrics().height() + 1; // a line of the layout, at most
            const int needed = lines * line + 2 * int(field->document()->documentMargin()) + 2 * field->frameWidth();
            QVERIFY2(field->height() < needed + line,
                     qPrintable(size + QStringLiteral(", %1 lines").arg(lines)));
        }
        QVERIFY(available.contains(box.frameGeometry()));
        box.accept();
    }));
}

// On 1280x1024 (cmake/screens/1280x1024.json): a message that fits is the
// message box with its label; a longer one shows whole in a scrolling,
// selectable text, and the box and its OK stay on the screen, OK taking a
// mouse click.
void ScreensTest::errorBoxStaysOnTheScreen()
{
    QFETCH(QString, text);
    QFETCH(bool, label);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(InspectErrorBox(text, [&](QDialog& box) {
        QCOMPARE(box.windowTitle(), QStringLiteral("Titel"));
        const QList<QAbstractButton*> buttons = box.findChildren<QAbstractButton*>();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons[0]->text(), QStringLiteral("OK"));
        auto* messageBox = qobject_cast<QMessageBox*>(&box);
        QCOMPARE(messageBox != nullptr, label);
        if (label) {
            QCOMPARE(messageBox->text(), text);
            QCOMPARE(messageBox->textFormat(), Qt::PlainText);
            QCOMPARE(messageBox->icon(), QMessageBox::Critical);
        } else {
            auto* field = box.findChild<QPlainTextEdit*>();
            QVERIFY(field);
            QVERIFY(field->isReadOnly());
            QVERIFY(field->textInteractionFlags() & Qt::TextSelectableByMouse);
            // Read and copied whole.
            field->selectAll();
            field->copy();
            QVERIFY(QGuiApplication::clipboard()->text() == text);
        }
        QVERIFY2(available.contains(box.frameGeometry()), qPrintable(QStringLiteral("%1x%2 at %3,%4")
                     .arg(box.frameGeometry().width()).arg(box.frameGeometry().height())
                     .arg(box.frameGeometry().x()).arg(box.frameGeometry().y())));
        const QRect ok(buttons[0]->mapToGlobal(QPoint(0, 0)), buttons[0]->size());
        QVERIFY(available.contains(ok));
        QTest::mouseClick(buttons[0], Qt::LeftButton);
    }));
    QVERIFY(!QApplication::activeModalWidget());
}

KT_TEST_MAIN(ScreensTest)
#include "tst_screens.moc"
