// A program's window as a view of its rules' state, with one step per
// click: the state copied, the click's rule run on it, the enabled flags
// written from it and the focus moved on, what the click changed said, then
// every other control written.
// One key, anywhere in the window, says the state as it stands.
#pragma once

#include "common/announce.h"
#include "common/binding.h"
#include "common/clock.h"
#include "common/runtime.h"

#include <QKeySequence>
#include <QShortcut>
#include <QString>
#include <QWidget>

#include <memory>
#include <string>
#include <utility>

namespace common {

// The key that says the state; the line edits and the screen reader's
// desktop and laptop layouts leave it alone.
inline constexpr Qt::Key kStateKey = Qt::Key_F2;

// `State` is the rules' state; `Move` names the clicks. The rules'
// namespace declares the words said, found by argument lookup: after a
// click, std::string AnsageNach(Move, const State& before, const State& after);
// on the state key, std::string Stand(const State&); where a text does not
// convert, std::string FehlerNach(Move, const State& after, const common::ConversionError&),
// the field it came from with the message.
template <class State, class Move>
class View : public QWidget {
public:
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    ~View() override = default;

protected:
    // On the given state, or on one of its own where none is given; deals
    // read the given clock.
    View(State* given, TimeOfDayClock clock, QWidget* parent)
        : QWidget(parent),
          own_(given ? nullptr : std::make_unique<State>()),
          state_(given ? *given : *own_),
          clock_(std::move(clock))
    {
        // Says, and changes nothing: no state, text, tick or focus.
        auto* key = new QShortcut(QKeySequence(kStateKey), this);
        key->setContext(Qt::WindowShortcut);
        QObject::connect(key, &QShortcut::activated, this,
                         [this] { AnnounceMessage(*this, QString::fromStdString(Stand(state_))); });
    }

    const State& state() const { return state_; }
    std::uint32_t TimeOfDay() const { return clock_(); }

    // One click. A text that does not convert ends the step there: the
    // state keeps what the rule had changed, nothing is shown, the error
    // goes on to the box, and the field it came from is said with the
    // message once the box has come.
    // `words`, where given, says what the click changed in place of
    // AnsageNach (a click only one build has).
    template <class Rule>
    void Step(Move move, Rule&& rule, std::string (*words)(const State& before, const State& after) = nullptr)
    {
        const State before = state_;
        try {
            std::forward<Rule>(rule)(state_);
        } catch (const ConversionError& error) {
            AnnounceOnceFocusMoves(*this, QString::fromStdString(FehlerNach(move, state_, error)));
            throw;
        }
        const std::string said = words ? words(before, state_) : Said(move, before, state_);
        // The focus moves and the news is shown before the other controls
        // are written: a screen reader takes the events in order, and the
        // writes need not delay what the player hears.
        AfterStep(move);
        ShowEnabled();
        PlaceFocusNow(*window());
        AnnounceMessage(*this, QString::fromStdString(said));
        ShowState();
    }

    // What is said after a click; a window adds what only it knows.
    virtual std::string Said(Move move, const State& before, const State& after) const
    {
        return AnsageNach(move, before, after);
    }

    // A focused button a click disables passes the focus straight to where
    // the click places it (PlaceFocusNow), not to the next control.
    bool focusNextPrevChild(bool next) override
    {
        return PlaceFocusNow(*window()) || QWidget::focusNextPrevChild(next);
    }

private:
    // Writes the enabled flags that follow from the state, which the focus
    // follows: those it enables first, so that a focused button it then
    // disables can hand the focus on at once; by default none change.
    virtual void ShowEnabled() {}
    // Writes every other control from the state: what the last click wrote,
    // and the descriptions that follow from the state.
    virtual void ShowState() = 0;
    // Where the focus goes after a click (FocusNext), from the state; by
    // default where FocusFollowsPlay takes it.
    virtual void AfterStep(Move) {}

    std::unique_ptr<State> own_;
    State& state_;
    TimeOfDayClock clock_;
};

} // namespace common
