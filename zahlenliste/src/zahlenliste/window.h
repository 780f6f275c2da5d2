// The one window of zahlenliste: ten input fields with "random" and "OK" on
// the left, six result buttons with their output fields on the right. The
// handlers read fields, call the list operations and write fields; the list
// itself is given to the window (the running program's by default).
#pragma once

#include "zahlenliste/rules.h"

#include <QObject>
#include <QWidget>

#include <memory>

class QLineEdit;

namespace Ui {
class TForm1;
}

namespace zahlenliste {

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(Listenzustand& zustand = Zustand(), QWidget* parent = nullptr);
    ~TForm1() override;

    void Button1Click(QObject* Sender); // "random"
    void SetEingabe();
    void Button2Click(QObject* Sender); // "OK"
    void Button4Click(QObject* Sender); // "Maximum"
    void Button6Click(QObject* Sender); // "gerade Zahlen"
    void Button3Click(QObject* Sender); // "Mittelwert"
    void Button5Click(QObject* Sender); // "Minimum"
    void Button7Click(QObject* Sender); // "14 in Liste?"
    void Button8Click(QObject* Sender); // "sort"

private:
    QLineEdit* Eingabe(int i) const;

    std::unique_ptr<Ui::TForm1> ui;
    Listenzustand& zustand_;
};

} // namespace zahlenliste
