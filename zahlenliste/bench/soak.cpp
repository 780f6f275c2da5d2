// Soak: a million clicks of random fills and statistics in the number list,
// in one process, on the real window (offscreen, every click followed by its
// repaint). Now and then a typed list, sometimes with a field that does not
// convert (the error is recorded instead of the modal box).
//
//   soak_zahlenliste [CLICKS]
#include "soak.h"

#include "zahlenliste/window.h"

#include "formtest.h"

#include <QLineEdit>
#include <QPushButton>

#include <random>

int main(int argc, char** argv)
{
    soak::Session session(argc, argv);

    zahlenliste::TForm1 form;
    form.show();
    const long clicks = soak::Clicks(argc, argv);
    soak::Course course("zahlenliste", clicks);
    std::mt19937 random(20261222);
    const auto between = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };

    const auto button = [&form](const char* name) { return &formtest::Find<QPushButton>(form, name); };
    QPushButton* const fuellen = button("Button1");
    QPushButton* const ok = button("Button2");
    // "Mittelwert", "Maximum", "Minimum", "14 in Liste?", "gerade Zahlen", "sort"
    QPushButton* const ergebnisse[] = {button("Button3"), button("Button4"), button("Button5"),
                                       button("Button7"), button("Button6"), button("Button8")};
    QLineEdit& eingabe = formtest::Find<QLineEdit>(form, "Edit4");

    for (long done = 0; done < clicks;) {
        QPushButton* target = nullptr;
        const int art = between(1, 100);
        if (art <= 30) {
            target = fuellen;
        } else if (art <= 35) {
            eingabe.setText(between(1, 4) == 1 ? QStringLiteral("abc") : QString::number(between(-50, 50)));
            target = ok;
        } else {
            target = ergebnisse[between(0, 5)];
        }
        session.Click(*target);
        course.At(++done);
    }
    std::printf("  %ld conversion errors shown\n", session.errors());
    return course.Finish();
}
