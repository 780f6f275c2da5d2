/*
 * Connects the form's buttons and fields to the rules. A button's slot passes its Zug and the rule
 * of the same name to Step, and ShowState then copies into the fields only what the rule marked in
 * Geschrieben. Typed numbers reach the list only through "OK", which collects the field texts with
 * Getippt.
 */
#include "zahlenliste/window.h"

#include "zahlenliste/texte.h"

#include "ui_window.h"

#include "common/binding.h"
#include "common/start.h"
#include "common/texts.h"

#include <string>
#include <utility>

namespace zahlenliste {

// nullptr cannot bind to a reference, so this picks the private constructor taking a pointer.
TForm1::TForm1(QWidget* parent) : TForm1(nullptr, common::SystemTimeOfDay, parent) {}

TForm1::TForm1(Zustand& zustand, common::TimeOfDayClock uhr, QWidget* parent) : TForm1(&zustand, std::move(uhr), parent)
{
}

TForm1::TForm1(Zustand* zustand, common::TimeOfDayClock uhr, QWidget* parent)
    : View(zustand, std::move(uhr), parent), ui(std::make_unique<Ui::TForm1>())
{
    // Creates the widgets, so it must come before anything that uses ui's buttons and fields.
    ui->setupUi(this);
    using Klick = void (TForm1::*)(QObject*);
    const std::pair<QPushButton*, Klick> klicks[] = {
        {ui->Button1, &TForm1::Button1Click}, {ui->Button2, &TForm1::Button2Click},
        {ui->Button3, &TForm1::Button3Click}, {ui->Button4, &TForm1::Button4Click},
        {ui->Button5, &TForm1::Button5Click}, {ui->Button6, &TForm1::Button6Click},
        {ui->Button7, &TForm1::Button7Click}, {ui->Button8, &TForm1::Button8Click},
    };
    for (const auto& [knopf, klick] : klicks)
        common::BindClick(knopf, this, klick);
    // The null at index 0 keeps field i at index i, in step with Liste and Eingabetexte; loops
    // over it must start at 1.
    eingaben_ = {nullptr,   ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5,
                 ui->Edit6, ui->Edit7, ui->Edit8, ui->Edit9, ui->Edit10};

    common::StartWindow(*this);
    ui->Edit1->setFocus();
}

// Defined here because destroying the unique_ptr needs the complete Ui::TForm1, which the header
// only declares.
TForm1::~TForm1() = default;

void TForm1::ShowState()
{
    const Zustand& z = state();
    const Bereiche& neu = z.Geschrieben;
    // The flag is part of the loop condition, so after a click that did not write the entries no
    // input field is touched.
    for (int i = 1; neu.Eintraege && i <= Zustand::kAnzahl; ++i)
        common::Write(*eingaben_[static_cast<std::size_t>(i)], common::Shown(EintragText(z, i)));
    // Each result into the output field of its row; the others keep what the
    // user typed.
    const auto ergebnis = [&z](bool geschrieben, QLineEdit& feld, std::string (*text)(const Zustand&)) {
        if (geschrieben)
            common::Write(feld, common::Shown(text(z)));
    };
    // The field numbers do not follow the button numbers: the mean goes to Edit12 and the maximum
    // to Edit11.
    ergebnis(neu.Mittelwert, *ui->Edit12, MittelwertText);
    ergebnis(neu.Maximum, *ui->Edit11, MaximumText);
    ergebnis(neu.Minimum, *ui->Edit13, MinimumText);
    ergebnis(neu.Vierzehn, *ui->Edit14, VierzehnText);
    ergebnis(neu.GeradeZahlen, *ui->Edit15, GeradeZahlenText);
    ergebnis(neu.Sortiert, *ui->Edit16, SortiertText);
}

// Element 0 stays an empty string, as Einlesen starts at 1.
Eingabetexte TForm1::Getippt() const
{
    Eingabetexte texte;
    for (int i = 1; i <= Zustand::kAnzahl; ++i)
        texte[static_cast<std::size_t>(i)] = eingaben_[static_cast<std::size_t>(i)]->text().toStdString();
    return texte;
}

// The qualified name is needed: inside the class, plain Button1Click would mean this member and
// not the rule.
void TForm1::Button1Click(QObject*) { Step(Zug::Random, zahlenliste::Button1Click); }
// A text that does not convert ends the click with the entries stored so far.
void TForm1::Button2Click(QObject*) { Step(Zug::Ok, [t = Getippt()](Zustand& z) { zahlenliste::Button2Click(z, t); }); }
void TForm1::Button4Click(QObject*) { Step(Zug::Maximum, zahlenliste::Button4Click); }
void TForm1::Button6Click(QObject*) { Step(Zug::GeradeZahlen, zahlenliste::Button6Click); }
void TForm1::Button3Click(QObject*) { Step(Zug::Mittelwert, zahlenliste::Button3Click); }
void TForm1::Button5Click(QObject*) { Step(Zug::Minimum, zahlenliste::Button5Click); }
void TForm1::Button7Click(QObject*) { Step(Zug::Vierzehn, zahlenliste::Button7Click); }
void TForm1::Button8Click(QObject*) { Step(Zug::Sort, zahlenliste::Button8Click); }

} // namespace zahlenliste
