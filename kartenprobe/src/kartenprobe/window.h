// The one window of kartenrichter and kartengeber. Both builds show the same
// controls; only kartenrichter binds "Sieger?" and "Bewerte" and has their
// handlers. The form works on the state it is given and holds nothing else;
// handlers read fields, call the rules and write fields.
#pragma once

#include "kartenprobe/rules.h"

#include <QWidget>

#include <memory>

class QLineEdit;

namespace Ui {
class TForm1;
}

namespace kartenprobe {

class TForm1 : public QWidget {
public:
    explicit TForm1(Zustand& zustand = Programmzustand(), QWidget* parent = nullptr);
    ~TForm1() override;

    // "Spieler Nummer": select the player typed in Edit6, show his cards.
    void Button1Click(QObject* Sender);
    // "Neue Karten": deal; the card fields keep what they show.
    void Button3Click(QObject* Sender);
    // "Verstecke": hide the cards.
    void Button4Click(QObject* Sender);
#if KARTENPROBE_MIT_BEWERTUNG
    // "Sieger?": list the players with the best hand in Edit7.
    void Button5Click(QObject* Sender);
    // "Bewerte": the viewed hand's score in Edit8.
    void Button6Click(QObject* Sender);
#endif

    // Writes the viewed player's ranks, ascending, into the card fields.
    void ZeigeKarten(QObject* Sender);

private:
    QLineEdit* Kartenfeld(int position) const;

    std::unique_ptr<Ui::TForm1> ui;
    Zustand& zustand_;
};

} // namespace kartenprobe
