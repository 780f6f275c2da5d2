// The card table's window. It shows the table state and leads the players
// through each hand by enabling the buttons that fit the moment; the rules
// live in rules.h.
#pragma once

#include "kartentisch/announcements.h"
#include "kartentisch/rules.h"

#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QLineEdit;

namespace Ui {
class TForm1;
}

namespace kartentisch {

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(Tisch& tisch = Spieltisch(), QWidget* parent = nullptr);
    ~TForm1() override;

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

private:
    void KartenVerdecken();
    // Says what `zug` changed since `vorher`.
    void Sage(Zug zug, const Tisch& vorher);

    std::unique_ptr<Ui::TForm1> ui;

    Tisch& tisch_;
    std::array<QLineEdit*, kHandKarten + 1> kartenFelder_{};
    std::array<QCheckBox*, kHandKarten + 1> tauschenBoxen_{};
};

} // namespace kartentisch
