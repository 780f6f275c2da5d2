// The one window of zahlenliste, a view of the list: ten input fields with
// "random" and "OK" on the left, six result buttons with their output fields
// on the right. Each click handler reads the fields its operation needs,
// calls the operation of rules.h and shows the state.
#pragma once

#include "zahlenliste/announcements.h"
#include "zahlenliste/rules.h"

#include <QObject>
#include <QWidget>

#include <memory>

class QLineEdit;

namespace zahlenliste {

namespace Ui {
class TForm1;
}

class TForm1 : public QWidget {
    Q_OBJECT

public:
    // The program's window, on a list of its own.
    explicit TForm1(QWidget* parent = nullptr);
    // A window on the given list.
    explicit TForm1(Listenzustand& zustand, QWidget* parent = nullptr);
    ~TForm1() override;

private:
    TForm1(std::unique_ptr<Listenzustand> eigener, Listenzustand* zustand, QWidget* parent);

    void Button1Click(QObject* Sender); // "random"
    void Button2Click(QObject* Sender); // "OK"
    void Button4Click(QObject* Sender); // "Maximum"
    void Button6Click(QObject* Sender); // "gerade Zahlen"
    void Button3Click(QObject* Sender); // "Mittelwert"
    void Button5Click(QObject* Sender); // "Minimum"
    void Button7Click(QObject* Sender); // "14 in Liste?"
    void Button8Click(QObject* Sender); // "sort"

    // Writes the fields the last click wrote from the state.
    void ZeigeZustand();
    // Says what `zug` changed since `vorher`.
    void Sage(Zug zug, const Listenzustand& vorher);
    QLineEdit* Feld(int edit) const;

    std::unique_ptr<Ui::TForm1> ui;
    std::unique_ptr<Listenzustand> eigenerZustand_;
    Listenzustand& zustand_;
};

} // namespace zahlenliste
