// The pictures of the documentation: each window is built on a fresh state,
// shown, led through its controls by object name to the moment its picture
// shows and grabbed at the scale factor the application runs with.
#pragma once

#include "common/clock.h"
#include "common/runtime.h"
#include "formtest.h"

#include <QApplication>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

namespace shots {

// The clock reading every deal is seeded from, so that every run deals the
// same hands: 00:13:04.378 UTC.
inline constexpr std::uint32_t kUhrzeit = 784'378;

class Session {
public:
    // The application; the pictures go into the folder `folder`.
    Session(int& argc, char** argv, const QString& folder);

    // One picture: the window on a state of its own, as at program start,
    // dealing at kUhrzeit, shown, led by `drive`, saved as <picture>.png, or
    // as <picture>@<factor>x.png at a scale factor other than 1.
    template <class Form, class State>
    void Shoot(const QString& picture, const std::function<void(const QWidget&)>& drive)
    {
        State state{};
        const std::unique_ptr<Form> form = [&state] {
            if constexpr (std::is_constructible_v<Form, State&, common::TimeOfDayClock>)
                return std::make_unique<Form>(state, [] { return kUhrzeit; });
            else
                return std::make_unique<Form>(state);
        }();
        Show(*form);
        drive(*form);
        Save(*form, picture);
    }

private:
    void Show(QWidget& form);
    void Save(QWidget& form, const QString& picture);

    QApplication application_;
    QString folder_;
    formtest::ErrorBoxRecorder boxes_;
};

// `program <picture folder>`: the pictures `shoot` takes; on the first
// failure its message and exit status 1.
int Run(int argc, char** argv, const std::function<void(Session&)>& shoot);

// A click on the named button or check box, which must be enabled.
void Press(const QWidget& form, const QString& name);
// The text typed into the named field, which must then show it.
void Type(const QWidget& form, const QString& name, const QString& text);

} // namespace shots
