// The one window of kartenrichter and kartengeber: a view of the state.
// Both builds show the same controls; "Sieger?" and "Bewerte" are bound
// only where the window is given the scoring's handlers (kBewertung, which
// kartenrichter's main gives and kartengeber does not link).
#pragma once

#include "kartenprobe/announcements.h"
#include "kartenprobe/rules.h"

#include "common/clock.h"
#include "common/view.h"

#include <memory>

class QLineEdit;
class QObject;

namespace kartenprobe {

namespace Ui {
class TForm1;
}

class TForm1;

// The window's handlers of "Sieger?" and "Bewerte"; none: the button is
// bound to nothing and says it has no function.
struct Knoepfe {
    void (TForm1::*Button5Click)(QObject*) = nullptr;
    void (TForm1::*Button6Click)(QObject*) = nullptr;
};

class TForm1 : public common::View<Zustand, Zug> {
public:
    // The scoring's two handlers (scoring_window.cpp, kartenrichter only).
    static const Knoepfe kBewertung;

    // The program's window, on a state of its own, dealing by the system clock.
    explicit TForm1(QWidget* parent = nullptr, Knoepfe knoepfe = {});
    // A window on the given state, dealing by the given clock.
    explicit TForm1(Zustand& zustand, common::TimeOfDayClock uhr = common::SystemTimeOfDay,
                    QWidget* parent = nullptr, Knoepfe knoepfe = {});
    ~TForm1() override;

private:
    TForm1(Zustand* zustand, common::TimeOfDayClock uhr, QWidget* parent, Knoepfe knoepfe);

    void Button1Click(QObject* Sender); // "Spieler Nummer"
    void Button3Click(QObject* Sender); // "Neue Karten"
    void Button4Click(QObject* Sender); // "Verstecke"
    void Button5Click(QObject* Sender); // "Sieger?", with the scoring
    void Button6Click(QObject* Sender); // "Bewerte", with the scoring

    // Writes what the last click wrote from the state.
    void ShowState() override;
    QLineEdit* Kartenfeld(int position) const;

    std::unique_ptr<Ui::TForm1> ui;
};

} // namespace kartenprobe
