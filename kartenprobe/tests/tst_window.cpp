// The window of kartenrichter and kartengeber, offscreen, run on both
// builds' windows (builds.h); the layout rows are the same for both.
#include "kartenprobe/window.h"

#include "builds.h"

#include "common/look.h"
#include "common/runtime.h"
#include "formtest.h"
#include "layouttest.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

using kartenprobe::TForm1;
using kartenprobe::Zustand;
using layouttest::Kind;

namespace {

QString Edit(int n) { return QStringLiteral("Edit%1").arg(n); }

void Click(const TForm1& form, int button) { formtest::Click(form, QStringLiteral("Button%1").arg(button)); }

// "Spieler Nummer" with the given text in Edit6.
void SelectPlayer(const TForm1& form, const QString& nummer)
{
    // The text must be in the field before the click, since the handler reads Edit6 when Button2
    // is pressed. The entry replaces what stood there, which badPlayerNumber relies on when it
    // compares the field afterwards.
    formtest::TypeInto(form, Edit(6), nummer);
    Click(form, 2);
}

// A clock that reads what the test set.
struct Uhr {
    std::uint32_t zeit = 0;
    // The lambda holds a pointer to this Uhr, so the object must stay in place and outlive the
    // form that calls the clock. The tests declare uhr before form, which destroys it after the
    // form.
    common::TimeOfDayClock Ablesen() { return [this] { return zeit; }; }
};

// "Neue Karten" at the given clock reading.
void Deal(const TForm1& form, Uhr& uhr, std::uint32_t uhrzeit)
{
    // Set before the click, because the deal takes its clock reading while the handler runs.
    uhr.zeit = uhrzeit;
    Click(form, 3);
}

QString Cards(const TForm1& form)
{
    // Reads the five card fields as they stand on screen, not the hand in Zustand, so a test can
    // tell cards that are shown from cards that are merely dealt.
    QStringList texts;
    for (int n = 1; n <= 5; ++n)
        texts << formtest::Text(form, Edit(n));
    return texts.join(QLatin1Char(' '));
}

void SetText(const TForm1& form, int edit, const QString& text)
{
    // Writes the text directly, without key presses, so a test can put a marker into an output
    // field and see later whether a click overwrote it.
    formtest::Find<QLineEdit>(form, Edit(edit)).setText(text);
}

} // namespace

// Drives TForm1 through its controls and compares the field texts with the Zustand the form works
// on. Each test builds its own state, clock and form, in that order, because the form uses the
// other two for as long as it lives.
class WindowTest : public QObject {
    Q_OBJECT

public:
    explicit WindowTest(kartenprobe::Knoepfe knoepfe) : knoepfe_(knoepfe) {}

private:
    // kartenrichter's window binds "Sieger?" and "Bewerte", kartengeber's neither.
    bool MitBewertung() const { return knoepfe_.Button5Click && knoepfe_.Button6Click; }
    // The handlers to bind, passed to every form built here. A handler that is not set leaves its
    // button without effect, which MitBewertung uses to decide what a test may expect.
    kartenprobe::Knoepfe knoepfe_;

private slots:
    void start();
    void layout_data();
    void layout();
    void window();
    void tabOrder();
    void showHideAndDeal();
    void playerNumber_data();
    void playerNumber();
    void badPlayerNumber_data();
    void badPlayerNumber();
    void beforeFirstDeal();
    void unboundButtonsChangeNothing();
    void winnersAndScore();
    void said_data();
    void said();
};

void WindowTest::start()
{
    Zustand zustand;
    Uhr uhr;
    TForm1 form{zustand, uhr.Ablesen(), nullptr, knoepfe_};
    // Checks the form as constructed, before any click and without calling show() here.
    formtest::CheckStart(form, QPoint(192, 109), QSize(665, 560), common::SystemColour::BtnFace);
}

void WindowTest::layout_data()
{
    layouttest::AddColumns();
    for (int i = 1; i <= 5; ++i) {
        const QByteArray n = QByteArray::number(i);
        // Rows are 32 pixels apart and a label sits 4 pixels lower than its field. For i = 3, top
        // is 64, so Label3 is at y 92 and Edit3 at y 88.
        const int top = 32 * (i - 1);
        layouttest::AddLabel("Label" + n, QPoint(23, 28 + top), "Karte " + n, true);
        layouttest::AddRow("Edit" + n, Kind::Edit, {72, 24 + top, 73, 21}, "0", true);
    }
    layouttest::AddRow("Button2", Kind::Button, {24, 232, 121, 25}, "Spieler Nummer", true);
    layouttest::AddRow("Edit6", Kind::Edit, {160, 232, 65, 21}, "1", true);
    layouttest::AddRow("Button4", Kind::Button, {24, 272, 121, 25}, "Verstecke", true);
    layouttest::AddRow("Button5", Kind::Button, {24, 312, 121, 25}, "Sieger?", true);
    layouttest::AddRow("Edit7", Kind::Edit, {160, 312, 65, 21}, "0", true);
    layouttest::AddRow("Button6", Kind::Button, {24, 352, 121, 25}, "Bewerte", true);
    layouttest::AddRow("Edit8", Kind::Edit, {160, 352, 65, 21}, "0", true);
    layouttest::AddRow("Button3", Kind::Button, {24, 432, 121, 25}, "Neue Karten", true);
    layouttest::AddRow("Button1", Kind::Button, {24, 496, 121, 25}, "Button1", true);

    layouttest::AddLabel("Label10", QPoint(304, 16), "gesetzte Punktzahl", true);
    layouttest::AddLabel("Label15", QPoint(472, 16), "aktuelle Punktzahl", true);
    // Fields of players 1..4, top to bottom; not in name order.
    const char* const links[] = {"Edit9", "Edit14", "Edit11", "Edit12"};
    // The array position is the player and the entry is the field's name: player 2 has Edit14 on
    // the left and Edit16 here on the right.
    const char* const rechts[] = {"Edit10", "Edit16", "Edit13", "Edit15"};
    for (int j = 1; j <= 4; ++j) {
        const QByteArray spieler = "Spieler " + QByteArray::number(j);
        const int top = 32 * (j - 1);
        // The label names do follow the player order: Label6 to Label9 on the left, Label11 to
        // Label14 on the right. For j = 2 these are Label7 and Label12, both at y 92.
        layouttest::AddLabel("Label" + QByteArray::number(5 + j), QPoint(303, 60 + top), spieler, true);
        layouttest::AddRow(links[j - 1], Kind::Edit, {352, 56 + top, 73, 21}, "0", true);
        layouttest::AddLabel("Label" + QByteArray::number(10 + j), QPoint(471, 60 + top), spieler, true);
        layouttest::AddRow(rechts[j - 1], Kind::Edit, {520, 56 + top, 73, 21}, "0", true);
    }

    layouttest::AddRow("Button7", Kind::Button, {240, 272, 121, 25}, "Setzen", true);
    layouttest::AddRow("Button8", Kind::Button, {376, 272, 121, 25}, "Sehen", true);
    layouttest::AddRow("Button9", Kind::Button, {512, 272, 121, 25}, "Passen", true);
    layouttest::AddLabel("Label16", QPoint(414, 228), "Aktueller Betrag", true);
    layouttest::AddRow("Edit17", Kind::Edit, {512, 224, 121, 21}, "0", true);
}

void WindowTest::layout()
{
    Zustand zustand;
    Uhr uhr;
    const TForm1 form{zustand, uhr.Ablesen(), nullptr, knoepfe_};
    layouttest::CheckRow(form);
}

void WindowTest::window()
{
    Zustand zustand;
    Uhr uhr;
    TForm1 form{zustand, uhr.Ablesen(), nullptr, knoepfe_};
    QCOMPARE(form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Form1"));
    // The 42 are the 9 buttons, 17 fields and 16 labels listed in layout_data. The search includes
    // nested children, so a control added anywhere in the form changes this number.
    QCOMPARE(form.findChildren<QWidget*>().size(), 42 + 1); // the controls and the announcer
    QCOMPARE(form.size(), QSize(665, 560));
    QCOMPARE(form.minimumSize(), QSize(0, 0)); // resizing is the toolkit's default
    QCOMPARE(form.pos(), QPoint(192, 109));
    QVERIFY(form.autoFillBackground());
    // The form's window colour has to equal the application's button colour, in line with the
    // BtnFace that start() expects.
    QCOMPARE(form.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));

    form.show();
    // Focus is given only once the window is active, so asking for the focus widget straight after
    // show() could find none.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), &formtest::Find<QLineEdit>(form, Edit(1)));
}

void WindowTest::tabOrder()
{
    Zustand zustand;
    Uhr uhr;
    const TForm1 form{zustand, uhr.Ablesen(), nullptr, knoepfe_};
    // Neither the screen order nor the order of names: Button3 and Button1 come before Button4,
    // and the left player fields run Edit9, Edit11, Edit12, Edit14, which is player 1, 3, 4, 2 on
    // screen. The chain holds the 26 buttons and fields; labels take no part.
    const QStringList chain{"Edit1",   "Edit2",   "Edit3",  "Edit4",  "Edit5",   "Button2", "Edit6",
                            "Button3", "Button1", "Button4", "Button5", "Edit7",  "Button6", "Edit8",
                            "Edit9",   "Edit11",  "Edit12", "Edit14", "Edit10",  "Edit13",  "Edit15",
                            "Edit16",  "Button7", "Button8", "Button9", "Edit17"};
    QCOMPARE(layouttest::TabChain(form), chain);
}

void WindowTest::showHideAndDeal()
{
    Zustand zustand;
    Uhr uhr;
    const TForm1 form{zustand, uhr.Ablesen(), nullptr, knoepfe_};
    Deal(form, uhr, 0);
    QCOMPARE(Cards(form), QStringLiteral("0 0 0 0 0")); // dealing shows nothing
    SelectPlayer(form, QStringLiteral("3"));
    QCOMPARE(Cards(form), QStringLiteral("1 1 3 5 9"));

    Deal(form, uhr, 12345678);
    QCOMPARE(Cards(form), QStringLiteral("1 1 3 5 9")); // the old cards stay in view
    SelectPlayer(form, QStringLiteral("3"));
    QCOMPARE(Cards(form), QStringLiteral("1 1 10 10 10"));

    Click(form, 4);
    QCOMPARE(Cards(form), QStringLiteral("0 0 0 0 0"));
    // Hiding clears the fields but not the selection.
    QCOMPARE(zustand.SpielerNummer, 3);
    // Clicks without typing: Edit6 still holds "3", so the same hand comes back.
    Click(form, 2);
    QCOMPARE(Cards(form), QStringLiteral("1 1 10 10 10"));
    QCOMPARE(formtest::Text(form, Edit(6)), QStringLiteral("3"));
}

void WindowTest::playerNumber_data()
{
    QTest::addColumn<QString>("nummer");
    QTest::addColumn<QString>("karten"); // after a deal at clock reading 0
    // Stands for the letters playerNumber puts into the card fields. They differ from the "0" of a
    // hidden card, so writing zeros would be noticed as well.
    const QString ungeschrieben = QStringLiteral("a b c d e");
    QTest::newRow("1") << "1" << "1 1 3 3 9";
    QTest::newRow("4") << "4" << "4 4 7 8 10";
    QTest::newRow("257 is player 1") << "257" << "1 1 3 3 9";
    QTest::newRow("leading blanks") << "  2" << "2 4 4 5 7";
    // A leading $ marks a hexadecimal number.
    QTest::newRow("hex $3") << "$3" << "1 1 3 5 9";
    QTest::newRow("0") << "0" << ungeschrieben;
    QTest::newRow("5") << "5" << ungeschrieben;
    // The low byte of 256 is 0 and that of -1 is 255. Both convert without error but select no
    // player.
    QTest::newRow("256") << "256" << ungeschrieben;
    QTest::newRow("-1") << "-1" << ungeschrieben;
}

void WindowTest::playerNumber()
{
    QFETCH(QString, nummer);
    QFETCH(QString, karten);
    const formtest::ErrorBoxRecorder boxes;
    Zustand zustand;
    Uhr uhr;
    const TForm1 form{zustand, uhr.Ablesen(), nullptr, knoepfe_};
    Deal(form, uhr, 0);
    // Fills Edit1 to Edit5 with a to e; n = 3 gives 'a' + 2, which is c. This has to happen before
    // the selection, whose writing or not writing is the thing tested.
    for (int n = 1; n <= 5; ++n)
        SetText(form, n, QString(QChar(u'a' + n - 1)));
    SelectPlayer(form, nummer);
    QCOMPARE(Cards(form), karten);
    QCOMPARE(boxes.count(), 0); // a number outside 1..4 gives no message
}

void WindowTest::badPlayerNumber_data()
{
    QTest::addColumn<QString>("nummer");
    QTest::newRow("letters") << "zwei";
    QTest::newRow("empty") << "";
    // Blanks are accepted in front of the number but not behind it; compare "  2" in
    // playerNumber_data.
    QTest::newRow("trailing blank") << "2 ";
    QTest::newRow("decimal") << "1.5";
    // One more than 2147483647, the largest 32-bit signed value.
    QTest::newRow("too large") << "2147483648";
}

void WindowTest::badPlayerNumber()
{
    QFETCH(QString, nummer);
    const formtest::ErrorBoxRecorder boxes;
    Zustand zustand;
    Uhr uhr;
    const TForm1 form{zustand, uhr.Ablesen(), nullptr, knoepfe_};
    Deal(form, uhr, 0);
    SelectPlayer(form, QStringLiteral("2"));
    // Hides the cards of player 2 so that the snapshot shows zeros. The failed selection must not
    // bring the cards back, and the last step can then show that a good one does.
    Click(form, 4);
    const auto before = formtest::AllTexts(form);

    SelectPlayer(form, nummer);
    // The title of the box is the name of the running program without its path and suffix, so it
    // is worked out here and not written down.
    const QString title = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, title);
    QCOMPARE(boxes.last().text, "'" + nummer + "' ist kein gültiger Integerwert.");
    QCOMPARE(zustand.SpielerNummer, 2);
    auto expected = before;
    // Only the typed text itself may differ from the snapshot.
    expected["Edit6"] = nummer;
    QCOMPARE(formtest::AllTexts(form), expected);

    // The window runs on with the player still selected.
    SelectPlayer(form, QStringLiteral("x2"));
    // "x2" is read as hexadecimal 2, like a number with a leading $. It therefore selects player 2
    // and adds no second box.
    QCOMPARE(Cards(form), QStringLiteral("2 4 4 5 7"));
    QCOMPARE(boxes.count(), 1);
}

void WindowTest::beforeFirstDeal()
{
    Zustand zustand;
    Uhr uhr;
    const TForm1 form{zustand, uhr.Ablesen(), nullptr, knoepfe_};
    QCOMPARE(zustand.SpielerNummer, 0); // although Edit6 shows "1"
    if (MitBewertung()) {
        Click(form, 6); // no player selected yet: nothing
        QCOMPARE(formtest::Text(form, Edit(8)), QStringLiteral("0"));
    }
    // Takes the "1" that Edit6 shows from the start; only this click carries it into the state.
    Click(form, 2);
    QCOMPARE(zustand.SpielerNummer, 1);
    QCOMPARE(Cards(form), QStringLiteral("0 0 0 0 0"));
    if (MitBewertung()) {
        Click(form, 6);
        // An empty hand scores 0 * 100 + 10, the highest rank being held zero times like the
        // others. As all four hands are empty, the winner list below names every player.
        QCOMPARE(formtest::Text(form, Edit(8)), QStringLiteral("10"));
        Click(form, 5);
        QCOMPARE(formtest::Text(form, Edit(7)), QStringLiteral("1   2   3   4   "));
    }
}

void WindowTest::unboundButtonsChangeNothing()
{
    const formtest::ErrorBoxRecorder boxes;
    Zustand zustand;
    Uhr uhr;
    const TForm1 form{zustand, uhr.Ablesen(), nullptr, knoepfe_};
    Deal(form, uhr, 12345678);
    SelectPlayer(form, QStringLiteral("2"));
    // Words no handler would write. Edit7 and Edit8 are where "Sieger?" and "Bewerte" put their
    // results, so a button bound by mistake would show up here.
    SetText(form, 7, QStringLiteral("sieben"));
    SetText(form, 8, QStringLiteral("acht"));
    SetText(form, 12, QStringLiteral("zwoelf"));
    const auto texts = formtest::AllTexts(form);
    // A copy, since the form goes on working on zustand itself.
    const Zustand vorher = zustand;

    QList<int> unbound{1, 7, 8, 9};
    if (!MitBewertung())
        unbound << 5 << 6; // "Sieger?" and "Bewerte" in kartengeber
    for (const int button : unbound)
        Click(form, button);
    QCOMPARE(formtest::AllTexts(form), texts);
    QCOMPARE(zustand.Hand, vorher.Hand);
    QCOMPARE(zustand.SpielerNummer, vorher.SpielerNummer);
    QCOMPARE(boxes.count(), 0);
}

void WindowTest::winnersAndScore()
{
    // QSKIP leaves the test function at once, so nothing below runs for a window without these two
    // handlers.
    if (!MitBewertung())
        QSKIP("kartengeber binds neither \"Sieger?\" nor \"Bewerte\" (unboundButtonsChangeNothing)");
    Zustand zustand;
    Uhr uhr;
    const TForm1 form{zustand, uhr.Ablesen(), nullptr, knoepfe_};
    Deal(form, uhr, 0); // scores 203, 204, 201, 204
    Click(form, 5);
    QCOMPARE(formtest::Text(form, Edit(7)), QStringLiteral("2   4   "));
    // Finding the winners looks at every hand but shows none of them.
    QCOMPARE(Cards(form), QStringLiteral("0 0 0 0 0"));

    SelectPlayer(form, QStringLiteral("3"));
    Click(form, 6);
    QCOMPARE(formtest::Text(form, Edit(8)), QStringLiteral("201"));

    SelectPlayer(form, QStringLiteral("5")); // no player: the score stays
    Click(form, 6);
    QCOMPARE(formtest::Text(form, Edit(8)), QStringLiteral("201"));

    // The new scores come from the hands at this reading: player 3 holds 1 1 10 10 10 and gets 3 *
    // 100 + 10, player 4 holds 1 2 5 9 9 and gets 209.
    Deal(form, uhr, 12345678); // scores 110, 204, 310, 209
    Click(form, 5);
    QCOMPARE(formtest::Text(form, Edit(7)), QStringLiteral("3   "));
    SelectPlayer(form, QStringLiteral("4"));
    Click(form, 6);
    QCOMPARE(formtest::Text(form, Edit(8)), QStringLiteral("209"));
}

void WindowTest::said_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("text"); // in kartengeber "Sieger?" and "Bewerte" say nothing
    // After a deal at clock reading 0 and player 1's cards.
    QTest::newRow("Neue Karten") << 3 << "Neue Karten gegeben.";
    QTest::newRow("Spieler Nummer") << 2 << "Spieler 1: 1, 1, 3, 3, 9.";
    QTest::newRow("Verstecke") << 4 << "Karten versteckt.";
    QTest::newRow("Sieger?") << 5 << "Sieger: Spieler 2 und Spieler 4.";
    QTest::newRow("Bewerte") << 6 << "Spieler 1: Bewertung 203.";
}

void WindowTest::said()
{
    QFETCH(int, button);
    QFETCH(QString, text);
    Zustand zustand;
    Uhr uhr;
    const TForm1 form{zustand, uhr.Ablesen(), nullptr, knoepfe_};
    Deal(form, uhr, 0);
    SelectPlayer(form, QStringLiteral("1"));
    const common::Announcer& announcer = *common::Announcer::Of(form);
    // The deal and the selection above are announced too. Waiting until nothing is pending keeps
    // them out of the count taken next.
    QTRY_VERIFY(!announcer.Pending());
    const int vorher = announcer.Times();

    Click(form, button);
    if (MitBewertung() || (button != 5 && button != 6)) {
        // The announcement may come only after the click has returned, so this keeps processing
        // events until the count has risen by one. The text is read after that, or it could still
        // be the previous one.
        QTRY_COMPARE(announcer.Times(), vorher + 1);
        QCOMPARE(announcer.Said(), text);
    } else {
        // Silence cannot be waited for. Instead, nothing may be queued right after the click, and
        // the count must not have moved.
        QVERIFY(!announcer.Pending());
        QCOMPARE(announcer.Times(), vorher);
    }
}

// The constructor takes the handlers to bind, so QTEST_MAIN, which creates the test object without
// arguments, would not fit here.
KARTENPROBE_TEST_MAIN(WindowTest)
#include "tst_window.moc"
