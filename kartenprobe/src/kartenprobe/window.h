// The one window of kartenrichter and kartengeber. Both builds show the same
// controls; only kartenrichter binds "Sieger?" and "Bewerte" and has their
// handlers. The form holds the program state and nothing else; handlers read
// fields, call the rules and write fields.
#pragma once

#include "kartenmodell.h"
#include "ui_unit1.h"

#include <QLineEdit>
#include <QWidget>

class TForm1 : public QWidget {
public:
    explicit TForm1(QWidget* parent = nullptr);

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

    const kartenprobe::Zustand& zustand() const { return zustand_; }

private:
    QLineEdit* Kartenfeld(int position) const;

    Ui::TForm1 ui;
    kartenprobe::Zustand zustand_;
};
