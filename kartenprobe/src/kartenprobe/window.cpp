#include "kartenprobe/window.h"

#include "common/announce.h"
#include "common/binding.h"
#include "common/start.h"
#include "common/texts.h"
#include "ui_window.h"

namespace kartenprobe {

TForm1::TForm1(QWidget* parent) : TForm1(std::make_unique<Zustand>(), nullptr, common::SystemTimeOfDay, parent) {}

TForm1::TForm1(Zustand& zustand, common::TimeOfDayClock uhr, QWidget* parent)
    : TForm1(nullptr, &zustand, std::move(uhr), parent)
{
}

TForm1::TForm1(std::unique_ptr<Zustand> eigener, Zustand* zustand, common::TimeOfDayClock uhr, QWidget* parent)
    : QWidget(parent),
      ui(std::make_unique<Ui::TForm1>()),
      eigenerZustand_(std::move(eigener)),
      zustand_(eigenerZustand_ ? *eigenerZustand_ : *zustand),
      uhr_(std::move(uhr))
{
    ui->setupUi(this);
    common::BindClick(ui->Button2, this, &TForm1::Button1Click);
    common::BindClick(ui->Button4, this, &TForm1::Button4Click);
    common::BindClick(ui->Button3, this, &TForm1::Button3Click);
#if KARTENPROBE_MIT_BEWERTUNG
    common::BindClick(ui->Button5, this, &TForm1::Button5Click);
    common::BindClick(ui->Button6, this, &TForm1::Button6Click);
#endif

    // Nothing reads the points fields and the bet, and the betting buttons
    // and "Button1" have no handler; nor, without the scoring, have
    // "Sieger?" and "Bewerte", whose fields nothing writes then.
    QList<QWidget*> ohneFunktion{ui->Edit9,   ui->Edit14, ui->Edit11, ui->Edit12, ui->Edit10,
                                 ui->Edit16,  ui->Edit13, ui->Edit15, ui->Edit17, ui->Button7,
                                 ui->Button8, ui->Button9, ui->Button1};
#if !KARTENPROBE_MIT_BEWERTUNG
    ohneFunktion << ui->Button5 << ui->Edit7 << ui->Button6 << ui->Edit8;
#endif
    for (QWidget* control : ohneFunktion)
        control->setAccessibleDescription(QStringLiteral("ohne Funktion"));

    common::StartWindow(*this);
    ui->Edit1->setFocus();
}

TForm1::~TForm1() = default;

QLineEdit* TForm1::Kartenfeld(int position) const
{
    QLineEdit* const felder[] = {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5};
    return felder[position - 1];
}

void TForm1::ZeigeZustand()
{
    const Zustand& z = zustand_;
    for (int position = 1; position <= kKartenProHand; ++position) {
        if (z.Geschrieben & Feld(position))
            Kartenfeld(position)->setText(common::Shown(z.Gezeigt[position]));
    }
#if KARTENPROBE_MIT_BEWERTUNG
    if (z.Geschrieben & Feld(7))
        ui->Edit7->setText(common::Shown(z.SiegerText));
    if (z.Geschrieben & Feld(8))
        ui->Edit8->setText(common::Shown(z.Wertung));
#endif
}

void TForm1::Sage(Zug zug, const Zustand& vorher)
{
    common::Announce(*this, QString::fromStdString(AnsageNach(zug, vorher, zustand_)));
}

void TForm1::Button1Click(QObject*)
{
    const Zustand vorher = zustand_;
    // A text that does not convert throws here, before anything is stored.
    kartenprobe::Button1Click(zustand_, common::TypedByte(*ui->Edit6));
    ZeigeZustand();
    Sage(Zug::SpielerNummer, vorher);
}

void TForm1::Button3Click(QObject*)
{
    const Zustand vorher = zustand_;
    kartenprobe::Button3Click(zustand_, uhr_());
    ZeigeZustand();
    Sage(Zug::NeueKarten, vorher);
}

void TForm1::Button4Click(QObject*)
{
    const Zustand vorher = zustand_;
    kartenprobe::Button4Click(zustand_);
    ZeigeZustand();
    Sage(Zug::Verstecke, vorher);
}

#if KARTENPROBE_MIT_BEWERTUNG

void TForm1::Button5Click(QObject*)
{
    const Zustand vorher = zustand_;
    kartenprobe::Button5Click(zustand_);
    ZeigeZustand();
    Sage(Zug::Sieger, vorher);
}

void TForm1::Button6Click(QObject*)
{
    const Zustand vorher = zustand_;
    kartenprobe::Button6Click(zustand_);
    ZeigeZustand();
    Sage(Zug::Bewerte, vorher);
}

#endif

} // namespace kartenprobe
