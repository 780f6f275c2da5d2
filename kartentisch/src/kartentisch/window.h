// The card table's window: a view of the table state. Each click is one
// step (common::View): the handler hands what its operation of rules.h
// needs to it, and the view writes the controls from the state; the phase
// of the hand says which buttons are on.
#pragma once

#include "kartentisch/announcements.h"
#include "kartentisch/rules.h"

#include "common/clock.h"
#include "common/view.h"

#include <QWidget>

#include <array>
#include <memory>
#include <string>

class QCheckBox;
class QLineEdit;

namespace kartentisch {

namespace Ui {
class TForm1;
}

class TForm1 : public common::View<Zustand, Zug> {
    Q_OBJECT

public:
    // The program's window, on a table of its own, dealing by the system clock.
    explicit TForm1(QWidget* parent = nullptr);
    // A window on the given table, dealing by the given clock.
    explicit TForm1(Zustand& zustand, common::TimeOfDayClock uhr = common::SystemTimeOfDay, QWidget* parent = nullptr);
    ~TForm1() override;

private:
    TForm1(Zustand* zustand, common::TimeOfDayClock uhr, QWidget* parent);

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
    void ShowEnabled() override;
    void ShowState() override;
    // While the seats look at their cards, the focus goes to what comes next.
    void AfterStep(Zug zug) override;
    // A new deal also says which seat looks first, as the seat-number field names it.
    std::string Said(Zug zug, const Zustand& vorher, const Zustand& nachher) const override;
    // The seat the seat-number field names as typed, 0 where it names none.
    int GenannterSitz() const;
    // The exchange boxes' ticks.
    Haken Angekreuzt() const;

    std::unique_ptr<Ui::TForm1> ui;
    std::array<QLineEdit*, kHandKarten + 1> kartenFelder_{};
    std::array<QCheckBox*, kHandKarten + 1> tauschenBoxen_{};
};

} // namespace kartentisch
