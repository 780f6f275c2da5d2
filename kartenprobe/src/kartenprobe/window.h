// The one window of kartenrichter and kartengeber: a view of the state.
// Both builds show the same controls; only kartenrichter binds "Sieger?"
// and "Bewerte". Each click handler reads the field its operation needs,
// calls the operation of rules.h and shows the state.
#pragma once

#include "kartenprobe/announcements.h"
#include "kartenprobe/rules.h"

#include "common/clock.h"

#include <QWidget>

#include <memory>

class QLineEdit;

namespace kartenprobe {

namespace Ui {
class TForm1;
}

class TForm1 : public QWidget {
public:
    // The program's window, on a state of its own, dealing by the system clock.
    explicit TForm1(QWidget* parent = nullptr);
    // A window on the given state, dealing by the given clock.
    explicit TForm1(Zustand& zustand, common::TimeOfDayClock uhr = common::SystemTimeOfDay, QWidget* parent = nullptr);
    ~TForm1() override;

private:
    TForm1(std::unique_ptr<Zustand> eigener, Zustand* zustand, common::TimeOfDayClock uhr, QWidget* parent);

    void Button1Click(QObject* Sender); // "Spieler Nummer"
    void Button3Click(QObject* Sender); // "Neue Karten"
    void Button4Click(QObject* Sender); // "Verstecke"
#if KARTENPROBE_MIT_BEWERTUNG
    void Button5Click(QObject* Sender); // "Sieger?"
    void Button6Click(QObject* Sender); // "Bewerte"
#endif

    // Writes the fields the last click wrote from the state.
    void ZeigeZustand();
    // Says what `zug` changed since `vorher`.
    void Sage(Zug zug, const Zustand& vorher);
    QLineEdit* Kartenfeld(int position) const;

    std::unique_ptr<Ui::TForm1> ui;
    std::unique_ptr<Zustand> eigenerZustand_;
    Zustand& zustand_;
    common::TimeOfDayClock uhr_;
};

} // namespace kartenprobe
