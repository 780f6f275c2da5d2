// The window of kartenrichter and kartengeber as the desktop meets it: its
// accessibility tree, use by keyboard alone, the fit of its texts, its icon
// and desktop entry. Built once per program, on the window its main makes.
#include "kartenprobe/window.h"

#include "common/runtime.h"
#include "desktopsuite.h"
#include "desktoptest.h"
#include "formtest.h"

#include <QLineEdit>
#include <QTest>

#include <cstring>
#include <memory>

namespace {

using kartenprobe::TForm1;

// kartenrichter's main gives the window the scoring's handlers,
// kartengeber's none.
const bool kBewertung = std::strcmp(KT_PROGRAM, "kartenrichter") == 0;

kartenprobe::Knoepfe ProgrammKnoepfe() { return kBewertung ? TForm1::kBewertung : kartenprobe::Knoepfe{}; }

} // namespace

class DesktopTest : public desktoptest::Suite {
    Q_OBJECT

public:
    DesktopTest() : Suite(KT_PROGRAM) {}

private:
    std::unique_ptr<QWidget> NewForm() const override { return std::make_unique<TForm1>(nullptr, ProgrammKnoepfe()); }
    void AccessibleRows() const override;
    void DescriptionRows() const override;
    void TextRows() const override;
    int Controls() const override { return 42; }
    QString StateAtStart() const override { return QStringLiteral("Kein Spieler angesehen."); }

private slots:
    void keyboardUse();
};

void DesktopTest::AccessibleRows() const
{
    // Both programs show the same controls, all enabled, with the focus in
    // the first card field at start. A label labels the field it names
    // whole; the points fields name seat and column, more than either
    // label, and have none (a screen reader would say the label alone).
    desktoptest::AddWindow("Form1", "Form1");
    desktoptest::AddLabel("Label1", "Karte 1", "Edit1");
    desktoptest::AddEdit("Edit1", "Karte 1", "focusable focused editable");
    desktoptest::AddLabel("Label2", "Karte 2", "Edit2");
    desktoptest::AddEdit("Edit2", "Karte 2");
    desktoptest::AddLabel("Label3", "Karte 3", "Edit3");
    desktoptest::AddEdit("Edit3", "Karte 3");
    desktoptest::AddLabel("Label4", "Karte 4", "Edit4");
    desktoptest::AddEdit("Edit4", "Karte 4");
    desktoptest::AddLabel("Label5", "Karte 5", "Edit5");
    desktoptest::AddEdit("Edit5", "Karte 5");
    desktoptest::AddButton("Button2", "Spieler Nummer");
    desktoptest::AddEdit("Edit6", "Spielernummer");
    desktoptest::AddButton("Button4", "Verstecke");
    desktoptest::AddButton("Button5", "Sieger?");
    desktoptest::AddEdit("Edit7", "Sieger");
    desktoptest::AddButton("Button6", "Bewerte");
    desktoptest::AddEdit("Edit8", "Bewertung");
    desktoptest::AddButton("Button3", "Neue Karten");
    desktoptest::AddButton("Button1", "Button1");
    desktoptest::AddLabel("Label10", "gesetzte Punktzahl");
    desktoptest::AddLabel("Label15", "aktuelle Punktzahl");
    desktoptest::AddLabel("Label6", "Spieler 1");
    desktoptest::AddEdit("Edit9", "Spieler 1 gesetzte Punktzahl");
    desktoptest::AddLabel("Label7", "Spieler 2");
    desktoptest::AddEdit("Edit14", "Spieler 2 gesetzte Punktzahl");
    desktoptest::AddLabel("Label8", "Spieler 3");
    desktoptest::AddEdit("Edit11", "Spieler 3 gesetzte Punktzahl");
    desktoptest::AddLabel("Label9", "Spieler 4");
    desktoptest::AddEdit("Edit12", "Spieler 4 gesetzte Punktzahl");
    desktoptest::AddLabel("Label11", "Spieler 1");
    desktoptest::AddEdit("Edit10", "Spieler 1 aktuelle Punktzahl");
    desktoptest::AddLabel("Label12", "Spieler 2");
    desktoptest::AddEdit("Edit16", "Spieler 2 aktuelle Punktzahl");
    desktoptest::AddLabel("Label13", "Spieler 3");
    desktoptest::AddEdit("Edit13", "Spieler 3 aktuelle Punktzahl");
    desktoptest::AddLabel("Label14", "Spieler 4");
    desktoptest::AddEdit("Edit15", "Spieler 4 aktuelle Punktzahl");
    desktoptest::AddButton("Button7", "Setzen");
    desktoptest::AddButton("Button8", "Sehen");
    desktoptest::AddButton("Button9", "Passen");
    desktoptest::AddLabel("Label16", "Aktueller Betrag", "Edit17");
    desktoptest::AddEdit("Edit17", "Aktueller Betrag");
}

void DesktopTest::DescriptionRows() const
{
    // The controls that do nothing say so, whatever is played.
    auto ohneFunktion = desktoptest::Describe({"Edit9", "Edit14", "Edit11", "Edit12", "Edit10", "Edit16", "Edit13",
                                               "Edit15", "Edit17", "Button7", "Button8", "Button9", "Button1"},
                                              "ohne Funktion");
    if (!kBewertung)
        ohneFunktion.insert(desktoptest::Describe({"Button5", "Edit7", "Button6", "Edit8"}, "ohne Funktion"));
    desktoptest::AddDescriptions("start", {}, ohneFunktion);
    desktoptest::AddDescriptions("dealt and shown", {"Button3", "Button2"}, ohneFunktion);
    desktoptest::AddDescriptions("judged and hidden", {"Button3", "Button2", "Button5", "Button6", "Button4"},
                                 ohneFunktion);
}

// Deal, view and judge with Tab and Space only.
void DesktopTest::keyboardUse()
{
    kartenprobe::Zustand zustand;
    TForm1 form{zustand, [] { return 0u; }, nullptr, ProgrammKnoepfe()}; // player 1 gets 1 1 3 3 9
    QVERIFY(desktoptest::Activate(form));

    QVERIFY(desktoptest::TabTo(QStringLiteral("Button3")));
    desktoptest::PressSpace(); // "Neue Karten"
    QVERIFY(desktoptest::TabTo(QStringLiteral("Button2")));
    desktoptest::PressSpace(); // "Spieler Nummer" shows player 1's cards
    QCOMPARE(formtest::Text(form, "Edit1"), QStringLiteral("1"));
    QCOMPARE(formtest::Text(form, "Edit5"), QStringLiteral("9"));

    QVERIFY(desktoptest::TabTo(QStringLiteral("Button6")));
    desktoptest::PressSpace(); // "Bewerte"
    QCOMPARE(formtest::Text(form, "Edit8"), kBewertung ? QStringLiteral("203") : QStringLiteral("0")); // two threes

    QVERIFY(desktoptest::TabTo(QStringLiteral("Button4")));
    desktoptest::PressSpace(); // "Verstecke"
    QCOMPARE(formtest::Text(form, "Edit1"), QStringLiteral("0"));
}

void DesktopTest::TextRows() const
{
    // The winner list when all four hands tie, as before the first deal.
    // Ranks and scores have at most three digits; nothing writes the
    // points fields.
    desktoptest::AddText("Edit7", "1   2   3   4   ");
}

KT_TEST_MAIN(DesktopTest)
#include "tst_desktop.moc"
