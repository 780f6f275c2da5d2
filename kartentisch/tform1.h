// The card table's window. It shows the table state and leads the players
// through each hand by enabling the buttons that fit the moment; the rules
// live in tisch.h.
#pragma once

#include "tisch.h"
#include "ui_tform1.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLineEdit;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(Tisch& tisch = Spieltisch(), QWidget* parent = nullptr);

    void GewinnerBekommtDenPott();
    void writeKapital();
    void ClearCheckbox();
    void ShowCheckbox();
    void GetCheckbox();
    void Button1Click(QObject* Sender);
    void Button3Click(QObject* Sender);
    void ZeigeKarten();
    void Button4Click(QObject* Sender);
    void Button10Click(QObject* Sender);
    void Button12Click(QObject* Sender);
    void Button11Click(QObject* Sender);
    void Button7Click(QObject* Sender);
    void Button8Click(QObject* Sender);
    void Button9Click(QObject* Sender);
    void Button13Click(QObject* Sender);
    void Button14Click(QObject* Sender);

    Ui::TForm1 ui;

private:
    void KartenVerdecken();

    Tisch& tisch_;
    std::array<QLineEdit*, kHandKarten + 1> kartenFelder_{};
    std::array<QCheckBox*, kHandKarten + 1> tauschenBoxen_{};
};
