/*
 * Drives the real window through its buttons and fields and compares what the fields show with
 * what the list holds. Each test makes its own state and hands it to the form, which works on that
 * same object, so a test can read the list after a click or set it behind the form's back. Fields
 * and list are separate: "OK" carries the fields into the list, "random" fills both, and the other
 * buttons write one result field each. Error boxes are recorded in a member shared by all tests,
 * and one left over at the end of a test fails it.
 */
#include "zahlenliste/window.h"

#include "common/fields.h"
#include "common/look.h"
#include "common/runtime.h"
#include "formtest.h"
#include "layouttest.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QLineEdit>
#include <QTest>

#include <array>
#include <clocale>
#include <string>

using layouttest::Kind;
using namespace zahlenliste;

namespace {

// Takes the field's number from 1 to 10. Edit11 to Edit16 hold results and are not inputs.
QString Eingabe(int i) { return QStringLiteral("Edit%1").arg(i); }

QList<int> Eintraege(const Zustand& liste)
{
    QList<int> werte;
    for (int i = 1; i <= Zustand::kAnzahl; ++i)
        werte << liste.Liste[i];
    return werte;
}

QStringList Eingaben(const TForm1& form)
{
    QStringList texte;
    for (int i = 1; i <= Zustand::kAnzahl; ++i)
        texte << formtest::Text(form, Eingabe(i));
    return texte;
}

// Sets the entries without touching the fields, so the form goes on showing its old texts. Needs
// at least ten values.
void SetzeListe(Zustand& liste, const QList<int>& werte)
{
    for (int i = 1; i <= Zustand::kAnzahl; ++i)
        liste.Liste[i] = werte.at(i - 1);
}

// These texts come from the window's layout. The list itself starts with ten zeros, so the two
// differ until "OK" is clicked.
const QStringList kEingabenAmStart{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void start();
    void layout_data();
    void layout();
    void window();
    void resultButtonsWriteOnlyTheirField();
    void listTakesTheFieldsOnlyOnOk();
    void randomFills();
    void okStopsAtTheFieldThatFails_data();
    void okStopsAtTheFieldThatFails();
    void sortThenOkRestoresTheFieldOrder();
    void meanWithDecimalComma();
    void longPastesAreHeldWholeOrRefusedWhole_data();
    void longPastesAreHeldWholeOrRefusedWhole();

private:
    // Lives as long as the test object, across all its tests. A test that expects a box must call
    // clear() before it ends, or cleanup() fails it.
    formtest::ErrorBoxRecorder boxes_;
};

void WindowTest::init()
{
    boxes_.clear();
}

// Qt runs this after each test and each data row, so an unexpected box fails the very case that
// raised it.
void WindowTest::cleanup() { QCOMPARE(boxes_.count(), 0); }

void WindowTest::start()
{
    Zustand liste;
    TForm1 form{liste};
    formtest::CheckStart(form, QPoint(192, 109), QSize(862, 613), common::SystemColour::BtnFace);
}

void WindowTest::layout_data()
{
    layouttest::AddColumns();
    // The inputs stand 32 pixels apart: Edit1 at 24, Edit2 at 56, down to Edit10 at 24 + 32 * 9 =
    // 312. Each shows its own number.
    for (int i = 1; i <= 10; ++i) {
        const std::string name = "Edit" + std::to_string(i);
        const std::string text = std::to_string(i);
        layouttest::AddRow(name.c_str(), Kind::Edit, {16, 24 + 32 * (i - 1), 97, 21}, text.c_str(), true);
    }
    layouttest::AddRow("Button1", Kind::Button, {16, 360, 97, 25}, "random", true);
    layouttest::AddRow("Button2", Kind::Button, {16, 416, 97, 25}, "OK", true);
    layouttest::AddRow("Button3", Kind::Button, {240, 24, 97, 25}, "Mittelwert", true);
    // The field numbers do not follow the order down the window: the mean goes to Edit12 and the
    // maximum below it to Edit11.
    layouttest::AddRow("Edit12", Kind::Edit, {368, 24, 97, 21}, "0", true);
    layouttest::AddRow("Button4", Kind::Button, {240, 88, 97, 25}, "Maximum", true);
    layouttest::AddRow("Edit11", Kind::Edit, {368, 88, 97, 21}, "0", true);
    layouttest::AddRow("Button5", Kind::Button, {240, 152, 97, 25}, "Minimum", true);
    layouttest::AddRow("Edit13", Kind::Edit, {368, 152, 97, 21}, "0", true);
    layouttest::AddRow("Button7", Kind::Button, {240, 216, 97, 25}, "14 in Liste?", true);
    layouttest::AddRow("Edit14", Kind::Edit, {368, 216, 97, 21}, "0", true);
    layouttest::AddRow("Button6", Kind::Button, {240, 280, 97, 25}, "gerade Zahlen", true);
    layouttest::AddRow("Edit15", Kind::Edit, {368, 280, 185, 21}, "0", true);
    layouttest::AddRow("Button8", Kind::Button, {240, 344, 97, 25}, "sort", true);
    layouttest::AddRow("Edit16", Kind::Edit, {368, 344, 185, 21}, "0", true);
}

void WindowTest::layout()
{
    Zustand liste;
    TForm1 form{liste};
    layouttest::CheckRow(form);
}

// The names a screen reader reads out are checked with the accessibility
// tree, in tst_desktop.
void WindowTest::window()
{
    Zustand liste;
    TForm1 form{liste};
    QCOMPARE(form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(form.size(), QSize(862, 613));
    QCOMPARE(form.pos(), QPoint(192, 109));
    QCOMPARE(form.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
    // The controls and the announcer; besides them only the state key's shortcut.
    QCOMPARE(form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 24 + 1);
    QCOMPARE(form.children().size(), 24 + 1 + 1);

    // The Tab order is not the order on screen: the six result fields come before their buttons,
    // and "Maximum" (Button4) before "Mittelwert" (Button3), which stands above it.
    QCOMPARE(layouttest::TabChain(form),
             QStringList({"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8",
                          "Edit9", "Edit10", "Button1", "Button2", "Edit12", "Edit11", "Edit13",
                          "Edit14", "Edit15", "Edit16", "Button4", "Button3", "Button5", "Button7",
                          "Button6", "Button8"}));

    // The focus widget is only set once the window is active, hence the wait before asking for it.
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), &formtest::Find<QLineEdit>(form, "Edit1"));
}

void WindowTest::resultButtonsWriteOnlyTheirField()
{
    Zustand liste;
    TForm1 form{liste};
    // Goes straight into the list, without "OK". The inputs still show 1 to 10, which lets the
    // check at the end prove that no result button refreshes them.
    SetzeListe(liste, {-3, -4, 0, 5, -1, 2, -8, 14, 3, 1});
    const QStringList felder{"Edit12", "Edit11", "Edit13", "Edit14", "Edit15", "Edit16"};
    // Typed text in an output field is never read and stays until its own
    // button overwrites it.
    for (const QString& name : felder)
        formtest::TypeInto(form, name, QStringLiteral("xyz"));

    struct Schritt {
        const char* button;
        const char* feld;
        const char* text;
    };
    // "sort" has to come last: it reorders the list, and the even numbers before it are expected
    // in the original order. The mean is 9 / 10 = 0.9.
    const std::array<Schritt, 6> schritte{{
        {"Button4", "Edit11", "14, 5, 3"},
        {"Button3", "Edit12", "0.9"},
        {"Button5", "Edit13", "-8"},
        {"Button7", "Edit14", "Ja"},
        {"Button6", "Edit15", "-4, 0, 2, -8, 14"},
        {"Button8", "Edit16", "-8, -4, -3, -1, 0, 1, 2, 3, 5, 14"},
    }};
    // Holds what all six fields should show. Each step changes one entry and then compares every
    // field, so a button that writes into a neighbour's field is caught at once.
    QMap<QString, QString> erwartet;
    for (const QString& name : felder)
        erwartet[name] = QStringLiteral("xyz");
    for (const Schritt& schritt : schritte) {
        formtest::Click(form, schritt.button);
        erwartet[QString::fromLatin1(schritt.feld)] = QString::fromUtf8(schritt.text);
        for (const QString& name : felder)
            QCOMPARE(formtest::Text(form, name), erwartet[name]);
    }
    QCOMPARE(Eingaben(form), kEingabenAmStart);
    QCOMPARE(Eintraege(liste), QList<int>({-8, -4, -3, -1, 0, 1, 2, 3, 5, 14}));
}

void WindowTest::listTakesTheFieldsOnlyOnOk()
{
    Zustand liste;
    TForm1 form{liste};
    // The fields show 1 to 10, the list still holds ten zeros.
    formtest::Click(form, "Button3");
    // The mean of the ten zeros; the mean of the numbers on screen would be 5.5.
    QCOMPARE(formtest::Text(form, "Edit12"), QStringLiteral("0"));
    formtest::Click(form, "Button8");
    QCOMPARE(formtest::Text(form, "Edit16"), QStringLiteral("0, 0, 0, 0, 0, 0, 0, 0, 0, 0"));

    formtest::Click(form, "Button2");
    QCOMPARE(Eintraege(liste), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    QCOMPARE(Eingaben(form), kEingabenAmStart);
    formtest::Click(form, "Button3");
    QCOMPARE(formtest::Text(form, "Edit12"), QStringLiteral("5.5"));
    // "OK" has changed the list since, but the sorted text stays as "sort" left it.
    QCOMPARE(formtest::Text(form, "Edit16"), QStringLiteral("0, 0, 0, 0, 0, 0, 0, 0, 0, 0"));

    // Hexadecimal and blanks before the digits, as TextToInteger reads them.
    formtest::TypeInto(form, "Edit2", QStringLiteral(" -7"));
    // Hexadecimal with a leading dollar sign: 1 * 16 + 15 = 31.
    formtest::TypeInto(form, "Edit9", QStringLiteral("$1F"));
    formtest::Click(form, "Button2");
    QCOMPARE(Eintraege(liste), QList<int>({1, -7, 3, 4, 5, 6, 7, 8, 31, 10}));
    QCOMPARE(formtest::Text(form, "Edit2"), QStringLiteral(" -7")); // as typed
    QCOMPARE(formtest::Text(form, "Edit9"), QStringLiteral("$1F"));
}

void WindowTest::randomFills()
{
    Zustand liste;
    TForm1 form{liste};
    // The generator's state is kept with the list, so the second click carries on the sequence
    // instead of repeating the first fill.
    const QList<QList<int>> fuellungen{{0, 3, 86, 20, 27, 67, 31, 16, 37, 42},
                                       {8, 47, 7, 84, 5, 29, 91, 36, 77, 32}};
    for (const QList<int>& fuellung : fuellungen) {
        formtest::Click(form, "Button1");
        QCOMPARE(Eintraege(liste), fuellung);
        QStringList texte;
        for (const int wert : fuellung)
            texte << QString::number(wert);
        QCOMPARE(Eingaben(form), texte);
    }
    // Output fields are left alone.
    QCOMPARE(formtest::Text(form, "Edit12"), QStringLiteral("0"));
}

// A field in the middle, the first and the last. 2147483648 is one more than the largest 32-bit
// integer.
void WindowTest::okStopsAtTheFieldThatFails_data()
{
    QTest::addColumn<int>("feld");
    QTest::addColumn<QString>("text");
    QTest::newRow("letters in Edit4") << 4 << "abc";
    QTest::newRow("empty Edit1") << 1 << "";
    QTest::newRow("too large in Edit10") << 10 << "2147483648";
}

void WindowTest::okStopsAtTheFieldThatFails()
{
    QFETCH(int, feld);
    QFETCH(QString, text);

    Zustand liste;
    TForm1 form{liste};
    // None of these values occurs in the fields, so an entry taken over by "OK" can be told from
    // one that was kept.
    const QList<int> vorher{91, 92, 93, 94, 95, 96, 97, 98, 99, 100};
    SetzeListe(liste, vorher);
    formtest::TypeInto(form, Eingabe(feld), text);
    QStringList eingaben = kEingabenAmStart;
    eingaben[feld - 1] = text;

    formtest::Click(form, "Button2");
    QCOMPARE(boxes_.count(), 1);
    QCOMPARE(boxes_.last().title, QStringLiteral("tst_zahlenliste_window"));
    // The box shows the message with a full stop but without the field's number, which only the
    // announcement gives.
    QCOMPARE(boxes_.last().text, QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(text));
    // With field 4 failing, entries 1 to 3 become 1, 2, 3 and the rest stay 94 to 100. With field
    // 1 failing the loop does not run and the list is unchanged.
    QList<int> erwartet = vorher;
    for (int i = 1; i < feld; ++i)
        erwartet[i - 1] = i;
    QCOMPARE(Eintraege(liste), erwartet);
    // The text that failed stays in its field for the user to correct.
    QCOMPARE(Eingaben(form), eingaben);
    QCOMPARE(formtest::Text(form, "Edit12"), QStringLiteral("0"));

    // The window runs on.
    formtest::TypeInto(form, Eingabe(feld), QString::number(feld));
    formtest::Click(form, "Button2");
    // Still the one box from before: the recorder was not cleared, so a second box would make the
    // count 2.
    QCOMPARE(boxes_.count(), 1);
    QCOMPARE(Eintraege(liste), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Without this, cleanup() would fail on the box that was expected here.
    boxes_.clear();
}

void WindowTest::sortThenOkRestoresTheFieldOrder()
{
    Zustand liste;
    TForm1 form{liste};
    formtest::Click(form, "Button1");
    // Kept to show that sorting leaves the inputs in the order "random" gave them.
    const QStringList gefuellt = Eingaben(form);

    formtest::Click(form, "Button8");
    QCOMPARE(formtest::Text(form, "Edit16"), QStringLiteral("0, 3, 16, 20, 27, 31, 37, 42, 67, 86"));
    QCOMPARE(Eintraege(liste), QList<int>({0, 3, 16, 20, 27, 31, 37, 42, 67, 86}));
    QCOMPARE(Eingaben(form), gefuellt); // not refreshed

    // The fields still hold the unsorted numbers, so reading them again undoes the sort.
    formtest::Click(form, "Button2");
    QCOMPARE(Eintraege(liste), QList<int>({0, 3, 86, 20, 27, 67, 31, 16, 37, 42}));
}

void WindowTest::meanWithDecimalComma()
{
    // A null locale only asks for the current one. The answer is copied into a string, because a
    // later setlocale() may overwrite the buffer it points to.
    const std::string vorher = std::setlocale(LC_NUMERIC, nullptr);
    // On failure setlocale() leaves the locale as it was, so skipping here needs no restoring.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        QSKIP("no de_DE.UTF-8 locale on this machine");
    Zustand liste;
    TForm1 form{liste};
    formtest::Click(form, "Button2");
    formtest::Click(form, "Button3");
    const QString mittelwert = formtest::Text(form, "Edit12");
    // 70 / 10 is a whole number, so no separator may appear.
    SetzeListe(liste, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7});
    formtest::Click(form, "Button3");
    const QString ganz = formtest::Text(form, "Edit12");
    // Restored before the comparisons: a failing QCOMPARE leaves the function at once, and the
    // comma would then carry over into later tests.
    std::setlocale(LC_NUMERIC, vorher.c_str());
    QCOMPARE(mittelwert, QStringLiteral("5,5"));
    QCOMPARE(ganz, QStringLiteral("7"));
}

void WindowTest::longPastesAreHeldWholeOrRefusedWhole_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("length");
    const int longest = common::kLongestFieldText;
    for (const char* way : {"Ctrl+V", "Shift+Insert", "context menu", "drop", "typed at the end"}) {
        // Typing gets only the row that goes one past the limit. The other ways are also tried
        // with exactly the longest text and with ten million characters.
        if (QByteArray(way) != "typed at the end") {
            QTest::addRow("%s, the longest", way) << way << longest;
            QTest::addRow("%s, 10^7", way) << way << 10000000;
        }
        QTest::addRow("%s, one more", way) << way << longest + 1;
    }
}

// A text up to the limit is held whole, however it comes; one past it is
// refused whole: the field keeps its text and one box says so.
void WindowTest::longPastesAreHeldWholeOrRefusedWhole()
{
    QFETCH(QString, way);
    QFETCH(int, length);
    Zustand liste;
    TForm1 form{liste};
    auto& field = formtest::Find<QLineEdit>(form, Eingabe(3));
    // "3" stays in front; the text comes in after it.
    const QString text = QString(length - 1, QLatin1Char('7'));
    // Puts the cursor behind the "3" with nothing selected, so the text is added and not
    // exchanged. "3" and length - 1 sevens make exactly the length asked for.
    field.setCursorPosition(1);

    if (way == QLatin1String("typed at the end")) {
        // Filled directly up to the limit; the single key press then brings the one character too
        // many. end(false) moves without selecting, so the key would append and not replace.
        field.setText(QString(length - 1, QLatin1Char('7')));
        field.end(false);
        QTest::keyClick(&field, '7');
    } else if (way == QLatin1String("drop")) {
        // As the toolkit delivers a drag from another program: enter, move, drop.
        form.show();
        formtest::Drop(field, text);
    } else {
        QGuiApplication::clipboard()->setText(text);
        if (way == QLatin1String("Ctrl+V")) {
            QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        } else if (way == QLatin1String("Shift+Insert")) {
            QTest::keyClick(&field, Qt::Key_Insert, Qt::ShiftModifier);
        } else {
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), field.mapToGlobal(QPoint(5, 5)));
            // The line edit opens its menu without waiting for a choice, so the call returns with
            // the menu still up and it can be found as the active popup.
            QApplication::sendEvent(&field, &event);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QAction* paste = nullptr;
            // Compares only the start, as Qt may put the shortcut behind the action's name.
            for (QAction* action : menu->actions())
                if (action->text().startsWith(QLatin1String("&Paste")))
                    paste = action;
            QVERIFY(paste);
            paste->trigger();
            menu->close();
        }
    }
    // Lets queued events run before the field and the boxes are looked at.
    QApplication::processEvents();

    // What a refusal must leave behind: the full run of sevens when typing, otherwise the "3" the
    // field began with.
    const QString before = way == QLatin1String("typed at the end") ? text : QStringLiteral("3");
    if (length <= common::kLongestFieldText) {
        QCOMPARE(field.text().size(), qsizetype(length));
        QCOMPARE(boxes_.count(), 0);
    } else {
        // Reports only the length on failure, as the text itself may run to millions of
        // characters.
        QVERIFY2(field.text() == before, qPrintable(QString::number(field.text().size())));
        QCOMPARE(boxes_.count(), 1);
        QCOMPARE(boxes_.last().title, QStringLiteral("tst_zahlenliste_window"));
        QCOMPARE(boxes_.last().text, QStringLiteral("Der Text ist zu lang und wurde nicht übernommen: ein Feld "
                                                    "hält höchstens 250000 Zeichen."));
        boxes_.clear();
    }
}

KT_TEST_MAIN(WindowTest)
#include "tst_window.moc"
