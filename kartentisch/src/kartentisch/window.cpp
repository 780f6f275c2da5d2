#include "kartentisch/window.h"

#include "common/announce.h"
#include "common/binding.h"
#include "common/start.h"
#include "common/runtime.h"
#include "ui_window.h"

namespace kartentisch {

namespace {

void Schreibe(QLineEdit* feld, std::int32_t wert)
{
    feld->setText(QString::fromStdString(IntegerToText(wert)));
}

// What the screen reader says besides a control's name and text.
void Beschreibe(QWidget* control, bool zutreffend, const QString& beschreibung)
{
    control->setAccessibleDescription(zutreffend ? beschreibung : QString());
}

// A card field shows "0" while its card is hidden.
void Verdeckt(QLineEdit* feld, bool verdeckt) { Beschreibe(feld, verdeckt, QStringLiteral("verdeckt")); }

} // namespace

TForm1::TForm1(Tisch& tisch, QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TForm1>()), tisch_(tisch)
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

    for (int position = 1; position <= kHandKarten; ++position)
        Verdeckt(kartenFelder_[position], true);

    common::StartWindow(*this);
    ui->Edit1->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::GewinnerBekommtDenPott()
{
    PottAuszahlen(tisch_);
    ui->Button7->setEnabled(false);
    ui->Button8->setEnabled(false);
    ui->Button9->setEnabled(false);
    ui->Button3->setEnabled(true);
}

void TForm1::writeKapital()
{
    ui->Label6->setEnabled(tisch_.ImSpiel[1]);
    ui->Label7->setEnabled(tisch_.ImSpiel[2]);
    ui->Label8->setEnabled(tisch_.ImSpiel[3]);
    ui->Label9->setEnabled(tisch_.ImSpiel[4]);
    const std::array<QWidget*, kSpieler + 1> sitze{nullptr, ui->Label6, ui->Label7, ui->Label8, ui->Label9};
    const std::array<QWidget*, kSpieler + 1> einsaetze{nullptr, ui->Edit9, ui->Edit14, ui->Edit11, ui->Edit12};
    for (int sitz = 1; sitz <= kSpieler; ++sitz) {
        const bool ausgestiegen = Ausgestiegen(tisch_, sitz);
        Beschreibe(sitze[sitz], ausgestiegen, QStringLiteral("ausgestiegen"));
        Beschreibe(einsaetze[sitz], ausgestiegen, QStringLiteral("ausgestiegen"));
    }
    if (tisch_.RundeVorbei)
        GewinnerBekommtDenPott();
    Schreibe(ui->Edit10, tisch_.Kapital[1]);
    Schreibe(ui->Edit16, tisch_.Kapital[2]);
    Schreibe(ui->Edit13, tisch_.Kapital[3]);
    Schreibe(ui->Edit15, tisch_.Kapital[4]);
    Schreibe(ui->Edit9, tisch_.Einsatz[1]);
    Schreibe(ui->Edit14, tisch_.Einsatz[2]);
    Schreibe(ui->Edit11, tisch_.Einsatz[3]);
    Schreibe(ui->Edit12, tisch_.Einsatz[4]);
    Schreibe(ui->Edit18, Pott(tisch_));
    Schreibe(ui->Edit17, tisch_.Betrag);
    Schreibe(ui->Edit19, tisch_.AktuellerSpieler);
    if (tisch_.RundeVorbei) {
        HighScoreEintragen(tisch_);
        Schreibe(ui->Edit20, tisch_.HighScore[1]);
        Schreibe(ui->Edit21, tisch_.HighScore[2]);
        Schreibe(ui->Edit22, tisch_.HighScore[3]);
        Schreibe(ui->Edit23, tisch_.HighScore[4]);
        Schreibe(ui->Edit24, tisch_.HighScore[5]);
    }
}

void TForm1::ClearCheckbox()
{
    for (int k = 1; k <= kHandKarten; ++k)
        tauschenBoxen_[k]->setChecked(false);
}

void TForm1::ShowCheckbox()
{
    // Marks exist for seats 1..4 only; any other number shows none.
    const std::uint8_t sitz = tisch_.SpielerNummer;
    for (int k = 1; k <= kHandKarten; ++k)
        tauschenBoxen_[k]->setChecked(IstSitz(sitz) && tisch_.Tauschen[sitz][k]);
}

void TForm1::GetCheckbox()
{
    const std::uint8_t sitz = tisch_.SpielerNummer;
    if (!IstSitz(sitz))
        return;
    for (int k = 1; k <= kHandKarten; ++k)
        tisch_.Tauschen[sitz][k] = tauschenBoxen_[k]->isChecked();
}

void TForm1::Button1Click(QObject*)
{
    const Tisch vorher = tisch_;
    const std::int32_t nummer = TextToInteger(ui->Edit6->text().toStdString());
    tisch_.SpielerNummer = static_cast<std::uint8_t>(nummer);
    ZeigeKarten();
    Sage(Zug::SpielerNummer, vorher);
}

void TForm1::Button3Click(QObject*)
{
    const Tisch vorher = tisch_;
    KartenGeben(tisch_);
    ui->Button2->setEnabled(true);
    ui->Button4->setEnabled(true);
    ui->Button10->setEnabled(true);
    ui->Button11->setEnabled(false);
    ui->Button3->setEnabled(false);
    KartenVerdecken();
    Sage(Zug::NeueKarten, vorher);
}

void TForm1::ZeigeKarten()
{
    const Karten karten = KartenVon(tisch_, tisch_.SpielerNummer);
    for (int position = 1; position <= karten.anzahl; ++position) {
        Schreibe(kartenFelder_[position], KartenWert(karten.karte[position]));
        Verdeckt(kartenFelder_[position], false);
    }
    ShowCheckbox();
}

void TForm1::Button4Click(QObject*)
{
    const Tisch vorher = tisch_;
    KartenVerdecken();
    GetCheckbox();
    const int naechste = tisch_.SpielerNummer + 1;
    tisch_.SpielerNummer = static_cast<std::uint8_t>(naechste > kSpieler ? 1 : naechste);
    Schreibe(ui->Edit6, tisch_.SpielerNummer);
    ClearCheckbox();
    Sage(Zug::Ok, vorher);
    // The next seat looks; after the last one the exchange, or the betting
    // where the exchange is done.
    if (tisch_.SpielerNummer != 1)
        common::FocusNext(*ui->Button2);
    else if (ui->Button10->isEnabled())
        common::FocusNext(*ui->Button10);
    else if (ui->Button11->isEnabled())
        common::FocusNext(*ui->Button11);
    else
        common::FocusNext(*ui->Button2);
}

void TForm1::Button10Click(QObject*)
{
    const Tisch vorher = tisch_;
    AlleTauschen(tisch_);
    ui->Button10->setEnabled(false);
    ui->Button11->setEnabled(true);
    ClearCheckbox();
    Sage(Zug::AlleTauschen, vorher);
    // A seat with new cards looks at them; with none, the betting opens.
    if (vorher.Tauschen != tisch_.Tauschen)
        common::FocusNext(*ui->Button2);
}

void TForm1::Button12Click(QObject*)
{
    const Tisch vorher = tisch_;
    ui->Button3->setEnabled(true);
    ui->Button12->setEnabled(false);
    KapitalZuruecksetzen(tisch_);
    writeKapital();
    ClearCheckbox();
    Sage(Zug::ClearKapital, vorher);
}

void TForm1::Button11Click(QObject*)
{
    const Tisch vorher = tisch_;
    for (QPushButton* button : {ui->Button2, ui->Button4, ui->Button5, ui->Button6, ui->Button10, ui->Button11})
        button->setEnabled(false);
    for (QPushButton* button : {ui->Button7, ui->Button8, ui->Button9})
        button->setEnabled(true);
    AlleFertig(tisch_);
    writeKapital();
    Sage(Zug::AlleFertig, vorher);
}

void TForm1::Button7Click(QObject*)
{
    const Tisch vorher = tisch_;
    Setzen(tisch_);
    writeKapital();
    Sage(Zug::Setzen, vorher);
}

void TForm1::Button8Click(QObject*)
{
    const Tisch vorher = tisch_;
    Sehen(tisch_);
    writeKapital();
    Sage(Zug::Sehen, vorher);
}

void TForm1::Button9Click(QObject*)
{
    const Tisch vorher = tisch_;
    Passen(tisch_);
    writeKapital();
    Sage(Zug::Passen, vorher);
    // The next seat's turn.
    common::FocusNext(*ui->Button7);
}

void TForm1::Button13Click(QObject*) { close(); }

void TForm1::Button14Click(QObject*) {}

void TForm1::Sage(Zug zug, const Tisch& vorher)
{
    common::Announce(*this, QString::fromStdString(AnsageNach(zug, vorher, tisch_)));
}

void TForm1::KartenVerdecken()
{
    for (int position = 1; position <= kHandKarten; ++position) {
        kartenFelder_[position]->setText(QStringLiteral("0"));
        Verdeckt(kartenFelder_[position], true);
    }
}

} // namespace kartentisch
