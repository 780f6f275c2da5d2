#include "kartentisch/window.h"

#include "common/announce.h"
#include "common/binding.h"
#include "common/start.h"
#include "common/texts.h"
#include "ui_window.h"

namespace kartentisch {

namespace {

// What the screen reader says besides a control's name and text.
void Beschreibe(QWidget* control, bool zutreffend, const QString& beschreibung)
{
    control->setAccessibleDescription(zutreffend ? beschreibung : QString());
}

} // namespace

TForm1::TForm1(QWidget* parent) : TForm1(std::make_unique<Tisch>(), nullptr, common::SystemTimeOfDay, parent) {}

TForm1::TForm1(Tisch& tisch, common::TimeOfDayClock uhr, QWidget* parent) : TForm1(nullptr, &tisch, std::move(uhr), parent)
{
}

TForm1::TForm1(std::unique_ptr<Tisch> eigener, Tisch* tisch, common::TimeOfDayClock uhr, QWidget* parent)
    : QWidget(parent),
      ui(std::make_unique<Ui::TForm1>()),
      eigenerTisch_(std::move(eigener)),
      tisch_(eigenerTisch_ ? *eigenerTisch_ : *tisch),
      uhr_(std::move(uhr))
{
    ui->setupUi(this);
    kartenFelder_ = {nullptr, ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5};
    tauschenBoxen_ = {nullptr, ui->Checkbox1, ui->CheckBox2, ui->CheckBox3, ui->CheckBox4, ui->CheckBox5};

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

    ZeigeZustand();
    common::StartWindow(*this);
    ui->Edit1->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::ZeigeZustand()
{
    const Tisch& t = tisch_;
    const std::array<QPushButton*, kKnoepfe + 1> knoepfe{
        nullptr,     ui->Button1,  ui->Button2,  ui->Button3,  ui->Button4,  ui->Button5,  ui->Button6, ui->Button7,
        ui->Button8, ui->Button9,  ui->Button10, ui->Button11, ui->Button12, ui->Button13, ui->Button14};
    for (int knopf = 1; knopf <= kKnoepfe; ++knopf)
        knoepfe[knopf]->setEnabled(t.An[knopf]);

    const std::array<QLabel*, kSpieler + 1> sitze{nullptr, ui->Label6, ui->Label7, ui->Label8, ui->Label9};
    // Seat by seat: the stake's field and its number, the points' field and its number.
    const std::array<QLineEdit*, kSpieler + 1> einsaetze{nullptr, ui->Edit9, ui->Edit14, ui->Edit11, ui->Edit12};
    constexpr std::array<int, kSpieler + 1> einsatzFeld{0, 9, 14, 11, 12};
    const std::array<QLineEdit*, kSpieler + 1> kapital{nullptr, ui->Edit10, ui->Edit16, ui->Edit13, ui->Edit15};
    constexpr std::array<int, kSpieler + 1> kapitalFeld{0, 10, 16, 13, 15};
    for (int sitz = 1; sitz <= kSpieler; ++sitz) {
        sitze[sitz]->setEnabled(t.SitzHell[sitz]);
        const bool ausgestiegen = Ausgestiegen(t, sitz);
        Beschreibe(sitze[sitz], ausgestiegen, QStringLiteral("ausgestiegen"));
        Beschreibe(einsaetze[sitz], ausgestiegen, QStringLiteral("ausgestiegen"));
    }

    const auto geschrieben = [&t](int edit) { return (t.Geschrieben & Feld(edit)) != 0; };
    for (int position = 1; position <= kHandKarten; ++position) {
        QLineEdit* feld = kartenFelder_[position];
        const std::uint8_t wert = t.Gezeigt[position];
        if (geschrieben(position))
            feld->setText(common::Shown(wert));
        Beschreibe(feld, wert == 0, QStringLiteral("verdeckt"));
    }
    if (geschrieben(6))
        ui->Edit6->setText(common::Shown(t.SpielerNummer));
    if (t.Geschrieben & kHaken) {
        for (int k = 1; k <= kHandKarten; ++k)
            tauschenBoxen_[k]->setChecked(t.Haken[k]);
    }

    for (int sitz = 1; sitz <= kSpieler; ++sitz) {
        if (geschrieben(kapitalFeld[sitz]))
            kapital[sitz]->setText(common::Shown(t.Kapital[sitz]));
        if (geschrieben(einsatzFeld[sitz]))
            einsaetze[sitz]->setText(common::Shown(t.Einsatz[sitz]));
    }
    if (geschrieben(18))
        ui->Edit18->setText(common::Shown(Pott(t)));
    if (geschrieben(17))
        ui->Edit17->setText(common::Shown(t.Betrag));
    if (geschrieben(19))
        ui->Edit19->setText(common::Shown(t.AktuellerSpieler));
    const std::array<QLineEdit*, kPlaetze + 1> highScore{nullptr, ui->Edit20, ui->Edit21, ui->Edit22, ui->Edit23, ui->Edit24};
    for (int platz = 1; platz <= kPlaetze; ++platz) {
        if (geschrieben(19 + platz))
            highScore[platz]->setText(common::Shown(t.HighScore[platz]));
    }
}

void TForm1::Button1Click(QObject*)
{
    const Tisch vorher = tisch_;
    kartentisch::Button1Click(tisch_, common::TypedByte(*ui->Edit6));
    ZeigeZustand();
    Sage(Zug::SpielerNummer, vorher);
}

void TForm1::Button3Click(QObject*)
{
    const Tisch vorher = tisch_;
    kartentisch::Button3Click(tisch_, uhr_());
    ZeigeZustand();
    Sage(Zug::NeueKarten, vorher);
}

void TForm1::Button4Click(QObject*)
{
    const Tisch vorher = tisch_;
    Ticks haken{};
    for (int k = 1; k <= kHandKarten; ++k)
        haken[k] = tauschenBoxen_[k]->isChecked();
    kartentisch::Button4Click(tisch_, haken);
    ZeigeZustand();
    Sage(Zug::Ok, vorher);
    // The next seat looks; after the last one the exchange, or the betting
    // where the exchange is done.
    if (tisch_.SpielerNummer != 1)
        common::FocusNext(*ui->Button2);
    else if (tisch_.An[10])
        common::FocusNext(*ui->Button10);
    else if (tisch_.An[11])
        common::FocusNext(*ui->Button11);
    else
        common::FocusNext(*ui->Button2);
}

void TForm1::Button10Click(QObject*)
{
    const Tisch vorher = tisch_;
    kartentisch::Button10Click(tisch_);
    ZeigeZustand();
    Sage(Zug::AlleTauschen, vorher);
    // A seat with new cards looks at them; with none, the betting opens.
    if (vorher.Tauschen != tisch_.Tauschen)
        common::FocusNext(*ui->Button2);
}

void TForm1::Button12Click(QObject*)
{
    const Tisch vorher = tisch_;
    kartentisch::Button12Click(tisch_);
    ZeigeZustand();
    Sage(Zug::ClearKapital, vorher);
}

void TForm1::Button11Click(QObject*)
{
    const Tisch vorher = tisch_;
    kartentisch::Button11Click(tisch_);
    ZeigeZustand();
    Sage(Zug::AlleFertig, vorher);
}

void TForm1::Button7Click(QObject*)
{
    const Tisch vorher = tisch_;
    kartentisch::Button7Click(tisch_);
    ZeigeZustand();
    Sage(Zug::Setzen, vorher);
}

void TForm1::Button8Click(QObject*)
{
    const Tisch vorher = tisch_;
    kartentisch::Button8Click(tisch_);
    ZeigeZustand();
    Sage(Zug::Sehen, vorher);
}

void TForm1::Button9Click(QObject*)
{
    const Tisch vorher = tisch_;
    kartentisch::Button9Click(tisch_);
    ZeigeZustand();
    Sage(Zug::Passen, vorher);
    // The next seat's turn.
    common::FocusNext(*ui->Button7);
}

void TForm1::Sage(Zug zug, const Tisch& vorher)
{
    common::Announce(*this, QString::fromStdString(AnsageNach(zug, vorher, tisch_)));
}

void TForm1::Button13Click(QObject*) { close(); }

void TForm1::Button14Click(QObject*) {}

} // namespace kartentisch
