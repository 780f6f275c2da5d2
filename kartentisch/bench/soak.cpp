// Soak: a million clicks of played hands at the card table, in one process,
// on the real window (offscreen, every click followed by its repaint).
// Hands run as players play them: deal, each seat views its cards, ticks
// some boxes and confirms, the exchange, the ante and the betting to the
// payout; now and then a seat number that does not convert, which shows
// the error (recorded instead of the modal box).
//
//   soak_kartentisch [CLICKS]
#include "soak.h"

#include "kartentisch/rules.h"
#include "kartentisch/window.h"

#include "formtest.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <random>

using namespace kartentisch;

int main(int argc, char** argv)
{
    soak::Session session(argc, argv);

    TForm1 form;
    form.show();
    const long clicks = soak::Clicks(argc, argv);
    soak::Course course("kartentisch", clicks);
    std::mt19937 random(20261222);
    const auto chance = [&random](int percent) {
        return std::uniform_int_distribution<int>(1, 100)(random) <= percent;
    };

    long done = 0;
    const auto click = [&](QAbstractButton& button) {
        if (done >= clicks)
            return;
        session.Click(button);
        course.At(++done);
    };
    const auto knopf = [&form](const char* name) -> QPushButton& { return formtest::Find<QPushButton>(form, name); };
    QPushButton& neueKarten = knopf("Button3");
    QPushButton& spielerNummer = knopf("Button2");
    QPushButton& ok = knopf("Button4");
    QPushButton& alleTauschen = knopf("Button10");
    QPushButton& alleFertig = knopf("Button11");
    QPushButton& setzen = knopf("Button7");
    QPushButton& sehen = knopf("Button8");
    QPushButton& passen = knopf("Button9");
    QLineEdit& sitzFeld = formtest::Find<QLineEdit>(form, "Edit6");
    QCheckBox* const boxen[] = {&formtest::Find<QCheckBox>(form, "Checkbox1"),
                                &formtest::Find<QCheckBox>(form, "CheckBox2"),
                                &formtest::Find<QCheckBox>(form, "CheckBox3"),
                                &formtest::Find<QCheckBox>(form, "CheckBox4"),
                                &formtest::Find<QCheckBox>(form, "CheckBox5")};

    click(knopf("Button12")); // "Clear Kapital"
    while (done < clicks) {
        click(neueKarten);
        for (int sitz = 1; sitz <= kSpieler && done < clicks; ++sitz) {
            if (chance(2)) {
                sitzFeld.setText(QStringLiteral("s%1").arg(sitz));
                click(spielerNummer); // fails to convert
                sitzFeld.setText(QString::number(sitz));
            }
            click(spielerNummer);
            for (QCheckBox* box : boxen)
                if (chance(30))
                    click(*box);
            click(ok);
        }
        click(alleTauschen);
        click(alleFertig);
        while (setzen.isEnabled() && done < clicks) {
            const int zug = std::uniform_int_distribution<int>(1, 100)(random);
            click(zug <= 70 ? setzen : zug <= 85 ? passen : sehen);
        }
    }
    std::printf("  %ld conversion errors shown\n", session.errors());
    return course.Finish();
}
