/*
 * Connects the form's controls to the rules. A click handler passes Step its Zug and the operation
 * to run on the table; the overrides below then turn the resulting state into enabled buttons,
 * field texts, focus and spoken text. Input the user has typed or ticked lives in the controls
 * until a handler reads it, so ShowState rewrites texts and ticks only in the areas that
 * Geschrieben names. Phase decides which buttons are on, and that keeps the clicks in the order
 * the rules depend on.
 */
#include "kartentisch/window.h"

#include "common/binding.h"
#include "common/start.h"
#include "common/texts.h"
#include "ui_window.h"

namespace kartentisch {

namespace {

// What the screen reader says besides a control's name and text.
void Beschreibe(QWidget* control, bool zutreffend, const QString& beschreibung)
{
    common::Describe(*control, zutreffend ? beschreibung : QString());
}

} // namespace

TForm1::TForm1(QWidget* parent) : TForm1(nullptr, common::SystemTimeOfDay, parent) {}

TForm1::TForm1(Zustand& zustand, common::TimeOfDayClock uhr, QWidget* parent) : TForm1(&zustand, std::move(uhr), parent)
{
}

// Both public constructors end here; a null zustand stands for a table of the window's own.
TForm1::TForm1(Zustand* zustand, common::TimeOfDayClock uhr, QWidget* parent)
    : View(zustand, std::move(uhr), parent), ui(std::make_unique<Ui::TForm1>())
{
    // Creates the controls, so it has to precede every use of a ui pointer below.
    ui->setupUi(this);
    // The empty first element lets positions 1 to 5 index the array directly, as in the rules.
    kartenFelder_ = {nullptr, ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5};
    tauschenBoxen_ = {nullptr, ui->Checkbox1, ui->CheckBox2, ui->CheckBox3, ui->CheckBox4, ui->CheckBox5};

    // Handler names do not follow the button names throughout: Button2 and Button1 share
    // Button1Click.
    common::BindClick(ui->Button2, this, &TForm1::Button1Click);
    common::BindClick(ui->Button1, this, &TForm1::Button1Click);
    common::BindClick(ui->Button3, this, &TForm1::Button3Click);
    common::BindClick(ui->Button4, this, &TForm1::Button4Click);
    common::BindClick(ui->Button10, this, &TForm1::Button10Click);
    common::BindClick(ui->Button11, this, &TForm1::Button11Click);
    common::BindClick(ui->Button12, this, &TForm1::Button12Click);
    common::BindClick(ui->Button7, this, &TForm1::Button7Click);
    common::BindClick(ui->Button8, this, &TForm1::Button8Click);
    common::BindClick(ui->Button9, this, &TForm1::Button9Click);
    common::BindClick(ui->Button13, this, &TForm1::Button13Click);
    common::BindClick(ui->Button14, this, &TForm1::Button14Click);

    // Called here and not left to the base constructor, where these overrides are not yet in
    // effect and ui does not exist.
    ShowEnabled();
    ShowState();
    common::StartWindow(*this);
    ui->Edit1->setFocus();
}

// Defined here because unique_ptr needs the complete Ui::TForm1 to delete it, and the header only
// declares that class.
TForm1::~TForm1() = default;

void TForm1::ShowEnabled()
{
    const Zustand& t = state();
    // The buttons each phase enables; every other button is off.
    const QList<QPushButton*> an = [this, &t]() -> QList<QPushButton*> {
        // Without a default, a compiler can warn when a new Phase has no list; the empty list
        // after the switch covers values outside the enum.
        switch (t.Phase) {
        case Phase::Anfang:
            return {ui->Button12, ui->Button13, ui->Button14};
        case Phase::Bereit:
            return {ui->Button3, ui->Button13, ui->Button14};
        case Phase::Ansehen:
            return {ui->Button2, ui->Button4, ui->Button10, ui->Button13, ui->Button14};
        case Phase::Getauscht:
            return {ui->Button2, ui->Button4, ui->Button11, ui->Button13, ui->Button14};
        case Phase::Setzen:
            return {ui->Button7, ui->Button8, ui->Button9, ui->Button13, ui->Button14};
        }
        return {};
    }();
    const QList<QPushButton*> alle{ui->Button1,  ui->Button2,  ui->Button3,  ui->Button4,  ui->Button5,
                                   ui->Button6,  ui->Button7,  ui->Button8,  ui->Button9,  ui->Button10,
                                   ui->Button11, ui->Button12, ui->Button13, ui->Button14};
    // Enabling comes first because Qt moves the focus away from a button that gets disabled; the
    // new phase's buttons are then already able to receive it.
    for (QPushButton* knopf : an)
        knopf->setEnabled(true);
    for (QPushButton* knopf : alle)
        if (!an.contains(knopf))
            knopf->setEnabled(false);
}

void TForm1::ShowState()
{
    const Zustand& t = state();
    // Seat by seat: its label, the stake's field and the points' field.
    const std::array<QLabel*, kSpieler + 1> sitze{nullptr, ui->Label6, ui->Label7, ui->Label8, ui->Label9};
    // The field numbers do not run in seat order, here or in the next array: seat 2 has Edit14 and
    // Edit16.
    const std::array<QLineEdit*, kSpieler + 1> einsaetze{nullptr, ui->Edit9, ui->Edit14, ui->Edit11, ui->Edit12};
    const std::array<QLineEdit*, kSpieler + 1> kapital{nullptr, ui->Edit10, ui->Edit16, ui->Edit13, ui->Edit15};
    for (int sitz = 1; sitz <= kSpieler; ++sitz) {
        sitze[sitz]->setEnabled(t.SitzHell[sitz]);
        // Not the same as a grey label. After "Clear Kapital" on a fresh table all four labels are
        // grey, yet no seat has left a hand, so none is described as out.
        const bool ausgestiegen = Ausgestiegen(t, sitz);
        Beschreibe(sitze[sitz], ausgestiegen, QStringLiteral("ausgestiegen"));
        Beschreibe(einsaetze[sitz], ausgestiegen, QStringLiteral("ausgestiegen"));
    }

    const Bereiche& geschrieben = t.Geschrieben;
    for (int position = 1; position <= kHandKarten; ++position) {
        QLineEdit* feld = kartenFelder_[position];
        const std::uint8_t wert = t.Gezeigt[position];
        // Fields beyond the count keep their text, while the description below is refreshed for
        // all five from the state.
        if (position <= geschrieben.Karten)
            common::Write(*feld, common::Shown(wert));
        Beschreibe(feld, wert == 0, QStringLiteral("verdeckt"));
    }
    if (geschrieben.SpielerNummer)
        common::Write(*ui->Edit6, common::Shown(t.SpielerNummer));
    // Skipped after clicks that leave the boxes alone, so that ticks not yet stored with "OK"
    // survive.
    if (geschrieben.Haken) {
        for (int k = 1; k <= kHandKarten; ++k)
            tauschenBoxen_[k]->setChecked(t.Haken[k]);
    }

    if (geschrieben.Punkte) {
        for (int sitz = 1; sitz <= kSpieler; ++sitz) {
            common::Write(*kapital[sitz], common::Shown(t.Kapital[sitz]));
            common::Write(*einsaetze[sitz], common::Shown(t.Einsatz[sitz]));
        }
        // The pot is not stored anywhere; it is summed from the stakes each time.
        common::Write(*ui->Edit18, common::Shown(Pott(t)));
        common::Write(*ui->Edit17, common::Shown(t.Betrag));
        common::Write(*ui->Edit19, common::Shown(t.AktuellerSpieler));
    }
    if (geschrieben.HighScores) {
        const std::array<QLineEdit*, kPlaetze + 1> highScore{nullptr,     ui->Edit20, ui->Edit21,
                                                             ui->Edit22, ui->Edit23, ui->Edit24};
        for (int platz = 1; platz <= kPlaetze; ++platz)
            common::Write(*highScore[platz], common::Shown(t.HighScore[platz]));
    }
}

// After "OK" the state holds the next seat's number and the field may still show the old one, so
// the state goes first. After other clicks the field counts, as the user may have typed a new
// number since. Text that does not convert names no seat and gives 0; the error goes no further.
int TForm1::GenannterSitz() const
{
    // The number a click writes there, before the field is written.
    if (state().Geschrieben.SpielerNummer)
        return IstSitz(state().SpielerNummer) ? state().SpielerNummer : 0;
    try {
        const int nummer = common::TypedByte(*ui->Edit6);
        return IstSitz(nummer) ? nummer : 0;
    } catch (const common::ConversionError&) {
        return 0;
    }
}

std::string TForm1::Said(Zug zug, const Zustand& vorher, const Zustand& nachher) const
{
    const std::string text = View::Said(zug, vorher, nachher);
    // Button3Click does not write the seat number, so GenannterSitz reads the field as it was
    // typed.
    return zug == Zug::NeueKarten ? text + " " + ZuerstSieht(GenannterSitz()) : text;
}

void TForm1::AfterStep(Zug zug)
{
    switch (zug) {
    case Zug::Ok:
    case Zug::AlleTauschen:
        // If seat 2 presses "OK" and seat 3 has not looked yet, the field now names 3 and the
        // focus goes to Button2. If seat 3 has already looked but seat 4 has not, it goes to Edit6
        // for another number.
        switch (NaechsterSchritt(state(), GenannterSitz())) {
        case Weiter::Ansehen:
            common::FocusNext(*ui->Button2);
            break;
        case Weiter::NummerEingeben:
            common::FocusNext(*ui->Edit6);
            break;
        case Weiter::AlleTauschen:
            common::FocusNext(*ui->Button10);
            break;
        case Weiter::AlleFertig:
            common::FocusNext(*ui->Button11);
            break;
        }
        break;
    case Zug::AlleFertig:
    case Zug::Passen: // the next seat's turn
        common::FocusNext(*ui->Button7);
        break;
    // The remaining clicks request no focus change here.
    default:
        break;
    }
}

void TForm1::Button1Click(QObject*)
{
    // The namespace is needed because the member of the same name hides the free function.
    // TypedByte runs before that function is entered, so text that does not convert throws before
    // the operation touches the table.
    Step(Zug::SpielerNummer, [this](Zustand& t) { kartentisch::Button1Click(t, common::TypedByte(*ui->Edit6)); });
}

void TForm1::Button3Click(QObject*)
{
    // The clock is read at each deal, so a clock passed to the constructor determines the seed.
    Step(Zug::NeueKarten, [this](Zustand& t) { kartentisch::Button3Click(t, TimeOfDay()); });
}

void TForm1::Button4Click(QObject*)
{
    // Reads the boxes before the operation runs, since it clears the ticks for the next seat.
    Step(Zug::Ok, [this](Zustand& t) { kartentisch::Button4Click(t, Angekreuzt()); });
}

// Operations that need nothing but the table are passed to Step directly, without a lambda.
void TForm1::Button10Click(QObject*) { Step(Zug::AlleTauschen, kartentisch::Button10Click); }

void TForm1::Button12Click(QObject*) { Step(Zug::ClearKapital, kartentisch::Button12Click); }

void TForm1::Button11Click(QObject*) { Step(Zug::AlleFertig, kartentisch::Button11Click); }

void TForm1::Button7Click(QObject*) { Step(Zug::Setzen, kartentisch::Button7Click); }

void TForm1::Button8Click(QObject*) { Step(Zug::Sehen, kartentisch::Button8Click); }

void TForm1::Button9Click(QObject*) { Step(Zug::Passen, kartentisch::Button9Click); }

// Does not go through Step, so closing changes nothing in the table.
void TForm1::Button13Click(QObject*) { close(); }

void TForm1::Button14Click(QObject*) {}

// Asks the controls and not Haken in the state, which holds what the program last set and knows
// nothing of the user's ticks since. Element 0 stays false.
Haken TForm1::Angekreuzt() const
{
    Haken haken{};
    for (int k = 1; k <= kHandKarten; ++k)
        haken[k] = tauschenBoxen_[k]->isChecked();
    return haken;
}

} // namespace kartentisch
