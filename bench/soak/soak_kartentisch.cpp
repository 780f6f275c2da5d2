// Soak: a million clicks of played hands at the card table, in one process,
// on the real window (offscreen, every click followed by its repaint).
// Hands run as players play them: deal, each seat views its cards, ticks
// some boxes and confirms, the exchange, the ante and the betting to the
// payout; now and then a seat number that does not convert, which shows
// the error (recorded instead of the modal box).
//
//   soak_kartentisch [CLICKS]
#include "soak.h"
#include "tform1.h"

#include "common/form.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <random>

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
    const auto click = [&](QAbstractButton* button) {
        if (done >= clicks)
            return;
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
        course.At(++done);
    };
    const Ui::TForm1& ui = form.ui;
    QCheckBox* const boxen[] = {ui.Checkbox1, ui.CheckBox2, ui.CheckBox3, ui.CheckBox4, ui.CheckBox5};

    click(ui.Button12); // "Clear Kapital"
    while (done < clicks) {
        click(ui.Button3); // "Neue Karten"
        for (int sitz = 1; sitz <= kSpieler && done < clicks; ++sitz) {
            if (chance(2)) {
                ui.Edit6->setText(QStringLiteral("s%1").arg(sitz));
                click(ui.Button2); // fails to convert
                ui.Edit6->setText(QString::number(sitz));
            }
            click(ui.Button2); // "Spieler Nummer"
            for (QCheckBox* box : boxen)
                if (chance(30))
                    click(box);
            click(ui.Button4); // "OK"
        }
        click(ui.Button10); // "Alle Tauschen"
        click(ui.Button11); // "alle fertig"
        while (ui.Button7->isEnabled() && done < clicks) {
            const int zug = std::uniform_int_distribution<int>(1, 100)(random);
            click(zug <= 70 ? ui.Button7 : zug <= 85 ? ui.Button9 : ui.Button8); // Setzen, Passen, Sehen
        }
    }
    std::printf("  %ld conversion errors shown\n", session.errors);
    return course.Finish();
}
