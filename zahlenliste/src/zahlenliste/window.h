// The one window of zahlenliste, a view of the list: ten input fields with
// "random" and "OK" on the left, six result buttons with their output fields
// on the right. Each click is one step (common::View): "OK" hands the rule
// the ten typed texts; the view writes what the click wrote, as texte.h
// words it.
#pragma once

#include "zahlenliste/announcements.h"
#include "zahlenliste/rules.h"

#include "common/clock.h"
#include "common/view.h"

#include <QObject>
#include <QWidget>

#include <array>
#include <memory>

class QLineEdit;

namespace zahlenliste {

namespace Ui {
class TForm1;
}

class TForm1 : public common::View<Zustand, Zug> {
    Q_OBJECT

public:
    // The program's window, on a list of its own.
    explicit TForm1(QWidget* parent = nullptr);
    // A window on the given list. The list draws from its own generator and
    // never reads the clock.
    explicit TForm1(Zustand& zustand, common::TimeOfDayClock uhr = common::SystemTimeOfDay, QWidget* parent = nullptr);
    ~TForm1() override;

private:
    TForm1(Zustand* zustand, common::TimeOfDayClock uhr, QWidget* parent);

    void Button1Click(QObject* Sender); // "random"
    void Button2Click(QObject* Sender); // "OK"
    void Button4Click(QObject* Sender); // "Maximum"
    void Button6Click(QObject* Sender); // "gerade Zahlen"
    void Button3Click(QObject* Sender); // "Mittelwert"
    void Button5Click(QObject* Sender); // "Minimum"
    void Button7Click(QObject* Sender); // "14 in Liste?"
    void Button8Click(QObject* Sender); // "sort"

    // Writes the entries or the result the last click wrote.
    void ShowState() override;
    // The texts of the input fields, for "OK".
    Eingabetexte Getippt() const;

    std::unique_ptr<Ui::TForm1> ui;
    std::array<QLineEdit*, Zustand::kAnzahl + 1> eingaben_{}; // Edit1 .. Edit10 at 1..10
};

} // namespace zahlenliste
