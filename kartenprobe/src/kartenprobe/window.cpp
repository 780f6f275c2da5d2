#include "kartenprobe/window.h"

#include "common/binding.h"
#include "common/start.h"
#include "common/runtime.h"
#include "ui_window.h"

namespace kartenprobe {

TForm1::TForm1(Zustand& zustand, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()), zustand_(zustand)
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

void TForm1::ZeigeKarten(QObject* /*Sender*/)
{
    const KartenProWert* hand = AngezeigteHand(zustand_);
    if (!hand)
        return;
    int position = 1;
    for (const std::int32_t wert : KartenDerHand(*hand)) {
        if (position > kKartenProHand)
            break;
        Kartenfeld(position)->setText(QString::fromStdString(IntegerToText(wert)));
        ++position;
    }
}

void TForm1::Button1Click(QObject* Sender)
{
    // A text that does not convert throws here, before anything is stored.
    const std::int32_t nummer = TextToInteger(ui->Edit6->text().toStdString());
    SetzeSpielerNummer(zustand_, nummer);
    ZeigeKarten(Sender);
}

void TForm1::Button3Click(QObject* /*Sender*/) { KartenGeben(zustand_); }

void TForm1::Button4Click(QObject* /*Sender*/)
{
    for (int position = 1; position <= kKartenProHand; ++position)
        Kartenfeld(position)->setText(QStringLiteral("0"));
}

#if KARTENPROBE_MIT_BEWERTUNG

void TForm1::Button5Click(QObject* /*Sender*/)
{
    ui->Edit7->setText(QString::fromStdString(Sieger(zustand_)));
}

void TForm1::Button6Click(QObject* /*Sender*/)
{
    if (const KartenProWert* hand = AngezeigteHand(zustand_))
        ui->Edit8->setText(QString::fromStdString(IntegerToText(Bewertung(*hand))));
}

#endif

} // namespace kartenprobe
