/*
 * Connects the form's buttons to the rules and copies the results back into its fields. Each
 * handler passes Step a click and a function that changes the state; ShowState then writes just
 * the fields that Geschrieben marks. Button and handler numbers differ in places: Button2 runs
 * Button1Click.
 */
#include "kartenprobe/window.h"

#include "common/binding.h"
#include "common/start.h"
#include "common/texts.h"
#include "ui_window.h"

namespace kartenprobe {

// The nullptr selects the private constructor taking a Zustand pointer, since it cannot bind to
// the public one's reference.
TForm1::TForm1(QWidget* parent, Knoepfe knoepfe) : TForm1(nullptr, common::SystemTimeOfDay, parent, knoepfe) {}

TForm1::TForm1(Zustand& zustand, common::TimeOfDayClock uhr, QWidget* parent, Knoepfe knoepfe)
    : TForm1(&zustand, std::move(uhr), parent, knoepfe)
{
}

TForm1::TForm1(Zustand* zustand, common::TimeOfDayClock uhr, QWidget* parent, Knoepfe knoepfe)
    : View(zustand, std::move(uhr), parent), ui(std::make_unique<Ui::TForm1>())
{
    // The widgets behind ui exist only after this call, so every binding and description below has
    // to follow it.
    ui->setupUi(this);
    common::BindClick(ui->Button2, this, &TForm1::Button1Click);
    common::BindClick(ui->Button4, this, &TForm1::Button4Click);
    common::BindClick(ui->Button3, this, &TForm1::Button3Click);

    // Nothing reads the points fields and the bet, and the betting buttons
    // and "Button1" have no handler; nor have "Sieger?" and "Bewerte"
    // without the scoring, whose fields nothing writes then.
    QList<QWidget*> ohneFunktion{ui->Edit9,   ui->Edit14, ui->Edit11, ui->Edit12, ui->Edit10,
                                 ui->Edit16,  ui->Edit13, ui->Edit15, ui->Edit17, ui->Button7,
                                 ui->Button8, ui->Button9, ui->Button1};
    // A missing handler also puts the button's result field on the list, because nothing would
    // ever fill it.
    if (knoepfe.Button5Click)
        common::BindClick(ui->Button5, this, knoepfe.Button5Click);
    else
        ohneFunktion << ui->Button5 << ui->Edit7;
    if (knoepfe.Button6Click)
        common::BindClick(ui->Button6, this, knoepfe.Button6Click);
    else
        ohneFunktion << ui->Button6 << ui->Edit8;
    for (QWidget* control : ohneFunktion)
        control->setAccessibleDescription(QStringLiteral("ohne Funktion"));

    common::StartWindow(*this);
    ui->Edit1->setFocus();
}

// Defined here, where ui_window.h is included, because unique_ptr needs the complete Ui::TForm1 to
// delete it.
TForm1::~TForm1() = default;

QLineEdit* TForm1::Kartenfeld(int position) const
{
    QLineEdit* const felder[] = {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5};
    // Positions run 1..5 while the array starts at 0; there is no range check, so callers must
    // stay in range.
    return felder[position - 1];
}

void TForm1::ShowState()
{
    const Zustand& z = state();
    // Places above the count keep their text, including what the user typed; a count of 0 leaves
    // all five alone.
    for (int position = 1; position <= z.Geschrieben.Karten; ++position)
        common::Write(*Kartenfeld(position), common::Shown(z.Gezeigt[position]));
    if (z.Geschrieben.Sieger) {
        // Each winner's number followed by three blanks: "1   4   ".
        QString liste;
        for (int spieler = 1; spieler <= kSpieler; ++spieler)
            if (z.Sieger[spieler])
                liste += common::Shown(spieler) + QStringLiteral("   ");
        common::Write(*ui->Edit7, liste);
    }
    if (z.Geschrieben.Wertung)
        common::Write(*ui->Edit8, common::Shown(z.Wertung));
}

// A text that does not convert throws before anything is stored.
void TForm1::Button1Click(QObject*)
{
    Step(Zug::SpielerNummer, [this](Zustand& z) { kartenprobe::Button1Click(z, common::TypedByte(*ui->Edit6)); });
}

void TForm1::Button3Click(QObject*)
{
    Step(Zug::NeueKarten, [this](Zustand& z) { kartenprobe::Button3Click(z, TimeOfDay()); });
}

// The qualified name is needed: inside the class, plain Button4Click would find the member
// function instead of the rule.
void TForm1::Button4Click(QObject*) { Step(Zug::Verstecke, [](Zustand& z) { kartenprobe::Button4Click(z); }); }

} // namespace kartenprobe
