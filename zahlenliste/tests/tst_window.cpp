#include "common/form.h"
#include "common/runtime.h"
#include "layouttest.h"
#include "tform1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <array>
#include <clocale>
#include <string>

using layouttest::Kind;

namespace {

struct RecordedBox {
    QString title;
    QString text;
    int count = 0;
};

QLineEdit* Feld(const TForm1& form, const QString& name)
{
    auto* edit = form.findChild<QLineEdit*>(name);
    Q_ASSERT(edit);
    return edit;
}

QLineEdit* Eingabe(const TForm1& form, int i) { return Feld(form, QStringLiteral("Edit%1").arg(i)); }

void Klick(const TForm1& form, const char* name)
{
    auto* button = form.findChild<QPushButton*>(QString::fromLatin1(name));
    Q_ASSERT(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

QList<int> Eintraege()
{
    QList<int> werte;
    for (int i = 1; i <= Listenzustand::kAnzahl; ++i)
        werte << Zustand().Liste[i];
    return werte;
}

QStringList Eingaben(const TForm1& form)
{
    QStringList texte;
    for (int i = 1; i <= Listenzustand::kAnzahl; ++i)
        texte << Eingabe(form, i)->text();
    return texte;
}

void SetzeListe(const QList<int>& werte)
{
    for (int i = 1; i <= Listenzustand::kAnzahl; ++i)
        Zustand().Liste[i] = werte.at(i - 1);
}

const QStringList kEingabenAmStart{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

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

private:
    RecordedBox box_;
    common::ErrorBox previousBox_;
};

void WindowTest::initTestCase()
{
    common::ApplyLook();
    previousBox_ = common::SetErrorBox([this](const QString& title, const QString& text) {
        box_.title = title;
        box_.text = text;
        ++box_.count;
    });
}

void WindowTest::init()
{
    // A fresh program run: the list at zero, the generator unseeded.
    Zustand() = {};
    Generator().state = 0;
    box_ = {};
}

void WindowTest::cleanup() { QCOMPARE(box_.count, 0); }

void WindowTest::layout_data()
{
    layouttest::AddColumns();
    for (int i = 1; i <= 10; ++i) {
        const std::string name = "Edit" + std::to_string(i);
        const std::string text = std::to_string(i);
        layouttest::AddRow(name.c_str(), Kind::Edit, {16, 24 + 32 * (i - 1), 97, 21}, text.c_str(), true);
    }
    layouttest::AddRow("Button1", Kind::Button, {16, 360, 97, 25}, "random", true);
    layouttest::AddRow("Button2", Kind::Button, {16, 416, 97, 25}, "OK", true);
    layouttest::AddRow("Button3", Kind::Button, {240, 24, 97, 25}, "Mittelwert", true);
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
    TForm1 form;
    layouttest::CheckRow(form);
}

void WindowTest::window()
{
    TForm1 form;
    QCOMPARE(form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(form.size(), QSize(862, 613));
    QCOMPARE(form.pos(), QPoint(192, 109));
    QCOMPARE(form.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
    QCOMPARE(form.children().size(), 24);

    QCOMPARE(layouttest::TabChain(form),
             QStringList({"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8",
                          "Edit9", "Edit10", "Button1", "Button2", "Edit12", "Edit11", "Edit13",
                          "Edit14", "Edit15", "Edit16", "Button4", "Button3", "Button5", "Button7",
                          "Button6", "Button8"}));

    for (int i = 1; i <= 10; ++i)
        QCOMPARE(Eingabe(form, i)->accessibleName(), QStringLiteral("Zahl %1").arg(i));
    const std::array<std::pair<const char*, const char*>, 6> ergebnisse{{
        {"Edit12", "Ergebnis Mittelwert"},
        {"Edit11", "Ergebnis Maximum"},
        {"Edit13", "Ergebnis Minimum"},
        {"Edit14", "Ergebnis 14 in Liste?"},
        {"Edit15", "Ergebnis gerade Zahlen"},
        {"Edit16", "Ergebnis sort"},
    }};
    for (const auto& [name, accessible] : ergebnisse)
        QCOMPARE(Feld(form, QString::fromLatin1(name))->accessibleName(), QString::fromUtf8(accessible));

    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), Eingabe(form, 1));
}

void WindowTest::resultButtonsWriteOnlyTheirField()
{
    TForm1 form;
    SetzeListe({-3, -4, 0, 5, -1, 2, -8, 14, 3, 1});
    const QStringList felder{"Edit12", "Edit11", "Edit13", "Edit14", "Edit15", "Edit16"};
    // Typed text in an output field is never read and stays until its own
    // button overwrites it.
    for (const QString& name : felder)
        Feld(form, name)->setText(QStringLiteral("xyz"));

    struct Schritt {
        const char* button;
        const char* feld;
        const char* text;
    };
    const std::array<Schritt, 6> schritte{{
        {"Button4", "Edit11", "14, 5, 3"},
        {"Button3", "Edit12", "0.9"},
        {"Button5", "Edit13", "-8"},
        {"Button7", "Edit14", "Ja"},
        {"Button6", "Edit15", "-4, 0, 2, -8, 14"},
        {"Button8", "Edit16", "-8, -4, -3, -1, 0, 1, 2, 3, 5, 14"},
    }};
    QMap<QString, QString> erwartet;
    for (const QString& name : felder)
        erwartet[name] = QStringLiteral("xyz");
    for (const Schritt& schritt : schritte) {
        Klick(form, schritt.button);
        erwartet[QString::fromLatin1(schritt.feld)] = QString::fromUtf8(schritt.text);
        for (const QString& name : felder)
            QCOMPARE(Feld(form, name)->text(), erwartet[name]);
    }
    QCOMPARE(Eingaben(form), kEingabenAmStart);
    QCOMPARE(Eintraege(), QList<int>({-8, -4, -3, -1, 0, 1, 2, 3, 5, 14}));
}

void WindowTest::listTakesTheFieldsOnlyOnOk()
{
    TForm1 form;
    // The fields show 1 to 10, the list still holds ten zeros.
    Klick(form, "Button3");
    QCOMPARE(Feld(form, "Edit12")->text(), QStringLiteral("0"));
    Klick(form, "Button8");
    QCOMPARE(Feld(form, "Edit16")->text(), QStringLiteral("0, 0, 0, 0, 0, 0, 0, 0, 0, 0"));

    Klick(form, "Button2");
    QCOMPARE(Eintraege(), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    QCOMPARE(Eingaben(form), kEingabenAmStart);
    Klick(form, "Button3");
    QCOMPARE(Feld(form, "Edit12")->text(), QStringLiteral("5.5"));
    QCOMPARE(Feld(form, "Edit16")->text(), QStringLiteral("0, 0, 0, 0, 0, 0, 0, 0, 0, 0"));

    // Hexadecimal and blanks before the digits, as TextToInteger reads them.
    Eingabe(form, 2)->setText(QStringLiteral(" -7"));
    Eingabe(form, 9)->setText(QStringLiteral("$1F"));
    Klick(form, "Button2");
    QCOMPARE(Eintraege(), QList<int>({1, -7, 3, 4, 5, 6, 7, 8, 31, 10}));
}

void WindowTest::randomFills()
{
    TForm1 form;
    const QList<QList<int>> fuellungen{{0, 3, 86, 20, 27, 67, 31, 16, 37, 42},
                                       {8, 47, 7, 84, 5, 29, 91, 36, 77, 32}};
    for (const QList<int>& fuellung : fuellungen) {
        Klick(form, "Button1");
        QCOMPARE(Eintraege(), fuellung);
        QStringList texte;
        for (const int wert : fuellung)
            texte << QString::number(wert);
        QCOMPARE(Eingaben(form), texte);
    }
    // Output fields are left alone.
    QCOMPARE(Feld(form, "Edit12")->text(), QStringLiteral("0"));
}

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

    TForm1 form;
    const QList<int> vorher{91, 92, 93, 94, 95, 96, 97, 98, 99, 100};
    SetzeListe(vorher);
    Eingabe(form, feld)->setText(text);
    QStringList eingaben = kEingabenAmStart;
    eingaben[feld - 1] = text;

    Klick(form, "Button2");
    QCOMPARE(box_.count, 1);
    QCOMPARE(box_.title, QStringLiteral("tst_zahlenliste_window"));
    QCOMPARE(box_.text, QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(text));
    QList<int> erwartet = vorher;
    for (int i = 1; i < feld; ++i)
        erwartet[i - 1] = i;
    QCOMPARE(Eintraege(), erwartet);
    QCOMPARE(Eingaben(form), eingaben);
    QCOMPARE(Feld(form, "Edit12")->text(), QStringLiteral("0"));

    // The window runs on.
    Eingabe(form, feld)->setText(QString::number(feld));
    Klick(form, "Button2");
    QCOMPARE(box_.count, 1);
    QCOMPARE(Eintraege(), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    box_ = {};
}

void WindowTest::sortThenOkRestoresTheFieldOrder()
{
    TForm1 form;
    Klick(form, "Button1");
    const QStringList gefuellt = Eingaben(form);

    Klick(form, "Button8");
    QCOMPARE(Feld(form, "Edit16")->text(), QStringLiteral("0, 3, 16, 20, 27, 31, 37, 42, 67, 86"));
    QCOMPARE(Eintraege(), QList<int>({0, 3, 16, 20, 27, 31, 37, 42, 67, 86}));
    QCOMPARE(Eingaben(form), gefuellt); // not refreshed

    Klick(form, "Button2");
    QCOMPARE(Eintraege(), QList<int>({0, 3, 86, 20, 27, 67, 31, 16, 37, 42}));
}

void WindowTest::meanWithDecimalComma()
{
    const std::string vorher = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        QSKIP("no de_DE.UTF-8 locale on this machine");
    TForm1 form;
    Klick(form, "Button2");
    Klick(form, "Button3");
    const QString mittelwert = Feld(form, "Edit12")->text();
    SetzeListe({7, 7, 7, 7, 7, 7, 7, 7, 7, 7});
    Klick(form, "Button3");
    const QString ganz = Feld(form, "Edit12")->text();
    std::setlocale(LC_NUMERIC, vorher.c_str());
    QCOMPARE(mittelwert, QStringLiteral("5,5"));
    QCOMPARE(ganz, QStringLiteral("7"));
}

QTEST_MAIN(WindowTest)
#include "tst_zahlenliste_window.moc"
