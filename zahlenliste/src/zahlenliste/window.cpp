/*
 * Connects the window's eight buttons to the rules. Each handler copies the state, calls the rule
 * of the same name, shows the fields that rule marked and announces the result. The copy has to
 * come first, because the rule changes the state in place. That state is either the window's own
 * or one lent by the caller.
 */
#include "zahlenliste/window.h"

#include "ui_window.h"

#include "common/announce.h"
#include "common/binding.h"
#include "common/start.h"
#include "common/texts.h"

#include <array>

namespace zahlenliste {

// The window makes and owns its state.
TForm1::TForm1(QWidget* parent) : TForm1(std::make_unique<Listenzustand>(), nullptr, parent) {}

// Works on the caller's state, which must outlive the window.
TForm1::TForm1(Listenzustand& zustand, QWidget* parent) : TForm1(nullptr, &zustand, parent) {}

// Exactly one of eigener and zustand is set. zustand_ refers to the object eigenerZustand_ holds,
// so eigenerZustand_ must be declared before it in the class: members are initialised in the order
// of declaration.
TForm1::TForm1(std::unique_ptr<Listenzustand> eigener, Listenzustand* zustand, QWidget* parent)
    : QWidget(parent),
      ui(std::make_unique<Ui::TForm1>()),
      eigenerZustand_(std::move(eigener)),
      zustand_(eigenerZustand_ ? *eigenerZustand_ : *zustand)
{
    // Creates the widgets, so it must come before the bindings that use them.
    ui->setupUi(this);
    common::BindClick(ui->Button1, this, &TForm1::Button1Click);
    common::BindClick(ui->Button2, this, &TForm1::Button2Click);
    common::BindClick(ui->Button3, this, &TForm1::Button3Click);
    common::BindClick(ui->Button4, this, &TForm1::Button4Click);
    common::BindClick(ui->Button5, this, &TForm1::Button5Click);
    common::BindClick(ui->Button6, this, &TForm1::Button6Click);
    common::BindClick(ui->Button7, this, &TForm1::Button7Click);
    common::BindClick(ui->Button8, this, &TForm1::Button8Click);

    common::StartWindow(*this);
    ui->Edit1->setFocus();
}

// Defined here, where ui_window.h makes Ui::TForm1 a complete type, which unique_ptr needs to
// delete it.
TForm1::~TForm1() = default;

QLineEdit* TForm1::Feld(int edit) const
{
    const std::array<QLineEdit*, Listenzustand::kFelder> felder{
        ui->Edit1, ui->Edit2,  ui->Edit3,  ui->Edit4,  ui->Edit5,  ui->Edit6,  ui->Edit7,  ui->Edit8,
        ui->Edit9, ui->Edit10, ui->Edit11, ui->Edit12, ui->Edit13, ui->Edit14, ui->Edit15, ui->Edit16};
    // Fields count from 1 and the array from 0: Feld(16) is felder[15]. Only 1 to 16 are valid.
    return felder[static_cast<std::size_t>(edit - 1)];
}

void TForm1::ZeigeZustand()
{
    for (int edit = 1; edit <= Listenzustand::kFelder; ++edit) {
        // The namespace has to be spelled out, since the member Feld hides the function that gives
        // the bit.
        if (zustand_.Geschrieben & zahlenliste::Feld(edit))
            Feld(edit)->setText(common::Shown(zustand_.Feldtext[static_cast<std::size_t>(edit)]));
    }
}

// Call it after the rule has run: zustand_ serves as the state after the click.
void TForm1::Sage(Zug zug, const Listenzustand& vorher)
{
    common::Announce(*this, QString::fromStdString(AnsageNach(zug, vorher, zustand_)));
}

void TForm1::Button1Click(QObject*)
{
    const Listenzustand vorher = zustand_;
    zahlenliste::Button1Click(zustand_);
    ZeigeZustand();
    Sage(Zug::Random, vorher);
}

void TForm1::Button2Click(QObject*)
{
    const Listenzustand vorher = zustand_;
    // A text that does not convert ends the click with the entries stored so far.
    zahlenliste::Button2Click(zustand_, [this](int i) { return common::TypedInteger(*Feld(i)); });
    // Reached only when all ten texts converted; otherwise the exception has already left the
    // handler and nothing is announced. As "OK" marks no field, the typed texts stay as they are.
    ZeigeZustand();
    Sage(Zug::Ok, vorher);
}

void TForm1::Button4Click(QObject*)
{
    const Listenzustand vorher = zustand_;
    zahlenliste::Button4Click(zustand_);
    ZeigeZustand();
    Sage(Zug::Maximum, vorher);
}

void TForm1::Button6Click(QObject*)
{
    const Listenzustand vorher = zustand_;
    zahlenliste::Button6Click(zustand_);
    ZeigeZustand();
    Sage(Zug::GeradeZahlen, vorher);
}

void TForm1::Button3Click(QObject*)
{
    const Listenzustand vorher = zustand_;
    zahlenliste::Button3Click(zustand_);
    ZeigeZustand();
    Sage(Zug::Mittelwert, vorher);
}

void TForm1::Button5Click(QObject*)
{
    const Listenzustand vorher = zustand_;
    zahlenliste::Button5Click(zustand_);
    ZeigeZustand();
    Sage(Zug::Minimum, vorher);
}

void TForm1::Button7Click(QObject*)
{
    const Listenzustand vorher = zustand_;
    zahlenliste::Button7Click(zustand_);
    ZeigeZustand();
    Sage(Zug::Vierzehn, vorher);
}

void TForm1::Button8Click(QObject*)
{
    const Listenzustand vorher = zustand_;
    zahlenliste::Button8Click(zustand_);
    // Only Edit16 is marked, so the input fields go on showing the unsorted numbers.
    ZeigeZustand();
    Sage(Zug::Sort, vorher);
}

} // namespace zahlenliste
