#include "zahlenliste/window.h"

#include "ui_window.h"

#include "common/binding.h"
#include "common/start.h"

#include <QString>

#include <array>

namespace zahlenliste {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

} // namespace

TForm1::TForm1(Listenzustand& zustand, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()), zustand_(zustand)
{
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

TForm1::~TForm1() = default;

QLineEdit* TForm1::Eingabe(int i) const
{
    const std::array<QLineEdit*, Listenzustand::kAnzahl> felder{ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4,
                                                                ui->Edit5, ui->Edit6, ui->Edit7, ui->Edit8,
                                                                ui->Edit9, ui->Edit10};
    return felder[static_cast<std::size_t>(i - 1)];
}

void TForm1::Button1Click(QObject*)
{
    ZufallFuellen(zustand_);
    SetEingabe();
}

void TForm1::SetEingabe()
{
    for (int i = 1; i <= Listenzustand::kAnzahl; ++i)
        Eingabe(i)->setText(Text(EintragText(zustand_, i)));
}

void TForm1::Button2Click(QObject*)
{
    Einlesen(zustand_, [this](int i) { return Eingabe(i)->text().toStdString(); });
}

void TForm1::Button4Click(QObject*) { ui->Edit11->setText(Text(Maximum(zustand_))); }

void TForm1::Button6Click(QObject*) { ui->Edit15->setText(Text(GeradeZahlen(zustand_))); }

void TForm1::Button3Click(QObject*) { ui->Edit12->setText(Text(Mittelwert(zustand_))); }

void TForm1::Button5Click(QObject*) { ui->Edit13->setText(Text(Minimum(zustand_))); }

void TForm1::Button7Click(QObject*) { ui->Edit14->setText(Text(VierzehnInListe(zustand_))); }

void TForm1::Button8Click(QObject*)
{
    Sortieren(zustand_);
    ui->Edit16->setText(Text(ListenText(zustand_)));
}

} // namespace zahlenliste
