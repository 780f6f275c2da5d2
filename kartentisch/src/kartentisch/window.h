// The card table's window: a view of the table state. Each click handler
// reads the fields its operation needs, calls the operation of rules.h and
// shows the state; the buttons that fit the moment are the state's.
#pragma once

#include "kartentisch/announcements.h"
#include "kartentisch/rules.h"

#include "common/clock.h"

#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QLineEdit;

namespace kartentisch {

namespace Ui {
class TForm1;
}

class TForm1 : public QWidget {
    Q_OBJECT

public:
    // The program's window, on a table of its own, dealing by the system clock.
    explicit TForm1(QWidget* parent = nullptr);
    // A window on the given table, dealing by the given clock.
    explicit TForm1(Tisch& tisch, common::TimeOfDayClock uhr = common::SystemTimeOfDay, QWidget* parent = nullptr);
    ~TForm1() override;

private:
    TForm1(std::unique_ptr<Tisch> eigener, Tisch* tisch, common::TimeOfDayClock uhr, QWidget* parent);

    void Button1Click(QObject* Sender);
    void Button3Click(QObject* Sender);
    void Button4Click(QObject* Sender);
    void Button10Click(QObject* Sender);
    void Button12Click(QObject* Sender);
    void Button11Click(QObject* Sender);
    void Button7Click(QObject* Sender);
    void Button8Click(QObject* Sender);
    void Button9Click(QObject* Sender);
    void Button13Click(QObject* Sender);
    void Button14Click(QObject* Sender);

    // Writes every control from the table: enabled flags and descriptions
    // always, texts and ticks where the last click wrote them.
    void ZeigeZustand();
    // Says what `zug` changed since `vorher`.
    void Sage(Zug zug, const Tisch& vorher);

    std::unique_ptr<Ui::TForm1> ui;
    std::unique_ptr<Tisch> eigenerTisch_;
    Tisch& tisch_;
    common::TimeOfDayClock uhr_;
    std::array<QLineEdit*, kHandKarten + 1> kartenFelder_{};
    std::array<QCheckBox*, kHandKarten + 1> tauschenBoxen_{};
};

} // namespace kartentisch
