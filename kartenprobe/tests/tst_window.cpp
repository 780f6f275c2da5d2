// The window of kartenrichter and kartengeber, offscreen. Built once against
// each program; the layout rows are the same for both.
#include "unit1.h"

#include "common/form.h"
#include "common/runtime.h"
#include "layouttest.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>

using layouttest::Kind;

namespace {

template <class Form>
concept HatBewertung = requires { &Form::Button5Click; } || requires { &Form::Button6Click; };
static_assert(HatBewertung<TForm1> == (KARTENPROBE_MIT_BEWERTUNG == 1),
              "only kartenrichter has the handlers of \"Sieger?\" and \"Bewerte\"");

template <class Control>
Control* Find(const TForm1& form, const QString& name)
{
    auto* control = form.findChild<Control*>(name);
    if (!control)
        qFatal("no control %s", qPrintable(name));
    return control;
}

QLineEdit* Edit(const TForm1& form, int n) { return Find<QLineEdit>(form, QStringLiteral("Edit%1").arg(n)); }

QPushButton* Button(const TForm1& form, int n)
{
    return Find<QPushButton>(form, QStringLiteral("Button%1").arg(n));
}

void Click(const TForm1& form, int button) { QTest::mouseClick(Button(form, button), Qt::LeftButton); }

void Type(QLineEdit* edit, const QString& text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
}

// "Spieler Nummer" with the given text in Edit6.
void SelectPlayer(const TForm1& form, const QString& nummer)
{
    Type(Edit(form, 6), nummer);
    Click(form, 2);
}

void Deal(const TForm1& form, std::uint32_t uhrzeit)
{
    SetTimeOfDayClock([uhrzeit] { return uhrzeit; });
    Click(form, 3);
}

QString Cards(const TForm1& form)
{
    QStringList texts;
    for (int n = 1; n <= 5; ++n)
        texts << Edit(form, n)->text();
    return texts.join(QLatin1Char(' '));
}

QMap<QString, QString> AllTexts(const TForm1& form)
{
    QMap<QString, QString> texts;
    for (const QLineEdit* edit : form.findChildren<QLineEdit*>())
        texts.insert(edit->objectName(), edit->text());
    return texts;
}

} // namespace

class FensterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { common::ApplyLook(); }
    void init();
    void cleanup();
    void layout_data();
    void layout();
    void window();
    void tabOrder();
    void accessibleNames_data();
    void accessibleNames();
    void showHideAndDeal();
    void playerNumber_data();
    void playerNumber();
    void badPlayerNumber_data();
    void badPlayerNumber();
    void beforeFirstDeal();
    void unboundButtonsChangeNothing();
#if KARTENPROBE_MIT_BEWERTUNG
    void winnersAndScore();
#endif

private:
    common::ErrorBox previousBox_;
    QStringList boxes_;
};

void FensterTest::init()
{
    boxes_.clear();
    previousBox_ = common::SetErrorBox(
        [this](const QString& title, const QString& text) { boxes_ << title + QLatin1Char('|') + text; });
}

void FensterTest::cleanup()
{
    common::SetErrorBox(previousBox_);
    SetTimeOfDayClock({});
}

void FensterTest::layout_data()
{
    layouttest::AddColumns();
    for (int i = 1; i <= 5; ++i) {
        const QByteArray n = QByteArray::number(i);
        const int top = 32 * (i - 1);
        layouttest::AddRow("Label" + n, Kind::Label, {23, 28 + top, 34, 13}, "Karte " + n, true);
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

    layouttest::AddRow("Label10", Kind::Label, {304, 16, 90, 13}, "gesetzte Punktzahl", true);
    layouttest::AddRow("Label15", Kind::Label, {472, 16, 87, 13}, "aktuelle Punktzahl", true);
    // Fields of players 1..4, top to bottom; not in name order.
    const char* const links[] = {"Edit9", "Edit14", "Edit11", "Edit12"};
    const char* const rechts[] = {"Edit10", "Edit16", "Edit13", "Edit15"};
    for (int j = 1; j <= 4; ++j) {
        const QByteArray spieler = "Spieler " + QByteArray::number(j);
        const int top = 32 * (j - 1);
        layouttest::AddRow("Label" + QByteArray::number(5 + j), Kind::Label, {303, 60 + top, 41, 13},
                           spieler, true);
        layouttest::AddRow(links[j - 1], Kind::Edit, {352, 56 + top, 73, 21}, "0", true);
        layouttest::AddRow("Label" + QByteArray::number(10 + j), Kind::Label, {471, 60 + top, 41, 13},
                           spieler, true);
        layouttest::AddRow(rechts[j - 1], Kind::Edit, {520, 56 + top, 73, 21}, "0", true);
    }

    layouttest::AddRow("Button7", Kind::Button, {240, 272, 121, 25}, "Setzen", true);
    layouttest::AddRow("Button8", Kind::Button, {376, 272, 121, 25}, "Sehen", true);
    layouttest::AddRow("Button9", Kind::Button, {512, 272, 121, 25}, "Passen", true);
    layouttest::AddRow("Label16", Kind::Label, {414, 228, 75, 13}, "Aktueller Betrag", true);
    layouttest::AddRow("Edit17", Kind::Edit, {512, 224, 121, 21}, "0", true);
}

void FensterTest::layout()
{
    const TForm1 form;
    layouttest::CheckRow(form);
}

void FensterTest::window()
{
    TForm1 form;
    QCOMPARE(form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(form.findChildren<QWidget*>().size(), 42);
    QCOMPARE(form.size(), QSize(665, 560));
    QCOMPARE(form.minimumSize(), QSize(0, 0)); // resizing is the toolkit's default
    QCOMPARE(form.pos(), QPoint(192, 109));
    QVERIFY(form.autoFillBackground());
    QCOMPARE(form.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));

    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), Edit(form, 1));
}

void FensterTest::tabOrder()
{
    const TForm1 form;
    const QStringList chain{"Edit1",   "Edit2",   "Edit3",  "Edit4",  "Edit5",   "Button2", "Edit6",
                            "Button3", "Button1", "Button4", "Button5", "Edit7",  "Button6", "Edit8",
                            "Edit9",   "Edit11",  "Edit12", "Edit14", "Edit10",  "Edit13",  "Edit15",
                            "Edit16",  "Button7", "Button8", "Button9", "Edit17"};
    QCOMPARE(layouttest::TabChain(form), chain);
}

void FensterTest::accessibleNames_data()
{
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("name");
    for (int i = 1; i <= 5; ++i)
        QTest::addRow("Edit%d", i) << i << QStringLiteral("Karte %1").arg(i);
    QTest::newRow("Edit6") << 6 << "Spielernummer";
    QTest::newRow("Edit7") << 7 << "Sieger";
    QTest::newRow("Edit8") << 8 << "Bewertung";
    const int links[] = {9, 14, 11, 12};
    const int rechts[] = {10, 16, 13, 15};
    for (int j = 1; j <= 4; ++j) {
        QTest::addRow("Edit%d", links[j - 1])
            << links[j - 1] << QStringLiteral("Spieler %1 gesetzte Punktzahl").arg(j);
        QTest::addRow("Edit%d", rechts[j - 1])
            << rechts[j - 1] << QStringLiteral("Spieler %1 aktuelle Punktzahl").arg(j);
    }
    QTest::newRow("Edit17") << 17 << "Aktueller Betrag";
}

void FensterTest::accessibleNames()
{
    QFETCH(int, edit);
    QFETCH(QString, name);
    const TForm1 form;
    QCOMPARE(Edit(form, edit)->accessibleName(), name);
}

void FensterTest::showHideAndDeal()
{
    const TForm1 form;
    Deal(form, 0);
    QCOMPARE(Cards(form), QStringLiteral("0 0 0 0 0")); // dealing shows nothing
    SelectPlayer(form, QStringLiteral("3"));
    QCOMPARE(Cards(form), QStringLiteral("1 1 3 5 9"));

    Deal(form, 12345678);
    QCOMPARE(Cards(form), QStringLiteral("1 1 3 5 9")); // the old cards stay in view
    SelectPlayer(form, QStringLiteral("3"));
    QCOMPARE(Cards(form), QStringLiteral("1 1 10 10 10"));

    Click(form, 4);
    QCOMPARE(Cards(form), QStringLiteral("0 0 0 0 0"));
    QCOMPARE(form.zustand().SpielerNummer, 3);
    Click(form, 2);
    QCOMPARE(Cards(form), QStringLiteral("1 1 10 10 10"));
    QCOMPARE(Edit(form, 6)->text(), QStringLiteral("3"));
}

void FensterTest::playerNumber_data()
{
    QTest::addColumn<QString>("nummer");
    QTest::addColumn<QString>("karten"); // after a deal at clock reading 0
    const QString ungeschrieben = QStringLiteral("a b c d e");
    QTest::newRow("1") << "1" << "1 1 3 3 9";
    QTest::newRow("4") << "4" << "4 4 7 8 10";
    QTest::newRow("257 is player 1") << "257" << "1 1 3 3 9";
    QTest::newRow("leading blanks") << "  2" << "2 4 4 5 7";
    QTest::newRow("hex $3") << "$3" << "1 1 3 5 9";
    QTest::newRow("0") << "0" << ungeschrieben;
    QTest::newRow("5") << "5" << ungeschrieben;
    QTest::newRow("256") << "256" << ungeschrieben;
    QTest::newRow("-1") << "-1" << ungeschrieben;
}

void FensterTest::playerNumber()
{
    QFETCH(QString, nummer);
    QFETCH(QString, karten);
    const TForm1 form;
    Deal(form, 0);
    for (int n = 1; n <= 5; ++n)
        Edit(form, n)->setText(QString(QChar(u'a' + n - 1)));
    SelectPlayer(form, nummer);
    QCOMPARE(Cards(form), karten);
    QCOMPARE(boxes_, QStringList{}); // a number outside 1..4 gives no message
}

void FensterTest::badPlayerNumber_data()
{
    QTest::addColumn<QString>("nummer");
    QTest::newRow("letters") << "zwei";
    QTest::newRow("empty") << "";
    QTest::newRow("trailing blank") << "2 ";
    QTest::newRow("decimal") << "1.5";
    QTest::newRow("too large") << "2147483648";
}

void FensterTest::badPlayerNumber()
{
    QFETCH(QString, nummer);
    const TForm1 form;
    Deal(form, 0);
    SelectPlayer(form, QStringLiteral("2"));
    Click(form, 4);
    const auto before = AllTexts(form);

    SelectPlayer(form, nummer);
    const QString title = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    QCOMPARE(boxes_, QStringList{title + "|'" + nummer + "' ist kein gültiger Integerwert."});
    QCOMPARE(form.zustand().SpielerNummer, 2);
    auto expected = before;
    expected["Edit6"] = nummer;
    QCOMPARE(AllTexts(form), expected);

    // The window runs on with the player still selected.
    SelectPlayer(form, QStringLiteral("x2"));
    QCOMPARE(Cards(form), QStringLiteral("2 4 4 5 7"));
    QCOMPARE(boxes_.size(), 1);
}

void FensterTest::beforeFirstDeal()
{
    const TForm1 form;
    QCOMPARE(form.zustand().SpielerNummer, 0); // although Edit6 shows "1"
#if KARTENPROBE_MIT_BEWERTUNG
    Click(form, 6); // no player selected yet: nothing
    QCOMPARE(Edit(form, 8)->text(), QStringLiteral("0"));
#endif
    Click(form, 2);
    QCOMPARE(form.zustand().SpielerNummer, 1);
    QCOMPARE(Cards(form), QStringLiteral("0 0 0 0 0"));
#if KARTENPROBE_MIT_BEWERTUNG
    Click(form, 6);
    QCOMPARE(Edit(form, 8)->text(), QStringLiteral("10"));
    Click(form, 5);
    QCOMPARE(Edit(form, 7)->text(), QStringLiteral("1   2   3   4   "));
#endif
}

void FensterTest::unboundButtonsChangeNothing()
{
    const TForm1 form;
    Deal(form, 12345678);
    SelectPlayer(form, QStringLiteral("2"));
    Edit(form, 7)->setText(QStringLiteral("sieben"));
    Edit(form, 8)->setText(QStringLiteral("acht"));
    Edit(form, 12)->setText(QStringLiteral("zwoelf"));
    const auto texts = AllTexts(form);
    const kartenprobe::Zustand zustand = form.zustand();

    QList<int> unbound{1, 7, 8, 9};
    if (!KARTENPROBE_MIT_BEWERTUNG)
        unbound << 5 << 6; // "Sieger?" and "Bewerte" in kartengeber
    for (const int button : unbound)
        Click(form, button);
    QCOMPARE(AllTexts(form), texts);
    QCOMPARE(form.zustand().Hand, zustand.Hand);
    QCOMPARE(form.zustand().SpielerNummer, zustand.SpielerNummer);
    QCOMPARE(boxes_, QStringList{});
}

#if KARTENPROBE_MIT_BEWERTUNG
void FensterTest::winnersAndScore()
{
    const TForm1 form;
    Deal(form, 0); // scores 203, 204, 201, 204
    Click(form, 5);
    QCOMPARE(Edit(form, 7)->text(), QStringLiteral("2   4   "));
    QCOMPARE(Cards(form), QStringLiteral("0 0 0 0 0"));

    SelectPlayer(form, QStringLiteral("3"));
    Click(form, 6);
    QCOMPARE(Edit(form, 8)->text(), QStringLiteral("201"));

    SelectPlayer(form, QStringLiteral("5")); // no player: the score stays
    Click(form, 6);
    QCOMPARE(Edit(form, 8)->text(), QStringLiteral("201"));

    Deal(form, 12345678); // scores 110, 204, 310, 209
    Click(form, 5);
    QCOMPARE(Edit(form, 7)->text(), QStringLiteral("3   "));
    SelectPlayer(form, QStringLiteral("4"));
    Click(form, 6);
    QCOMPARE(Edit(form, 8)->text(), QStringLiteral("209"));
}
#endif

QTEST_MAIN(FensterTest)
#include "tst_fenster.moc"
