// The card table's pictures: kartentisch and kartentisch-longest.
#include "kartentisch/window.h"
#include "shot.h"

using shots::Press;
using shots::Type;

int main(int argc, char** argv)
{
    return shots::Run(argc, argv, [](shots::Session& session) {
        using Window = kartentisch::TForm1;
        using State = kartentisch::Zustand;

        // A hand played (seat 3 passes, seat 4 calls), the next one dealt,
        // and seat 1 looking at its cards and marking two of them for the
        // exchange.
        session.Shoot<Window, State>(QStringLiteral("kartentisch"), [](const QWidget& form) {
            for (const char* button : {"Button12", "Button3", "Button10", "Button11", "Button7", "Button7", "Button9",
                                       "Button8", "Button3", "Button2", "CheckBox2", "CheckBox5"})
                Press(form, QString::fromLatin1(button));
        });

        // The longest text every points, pot, bet and high-score field can
        // show.
        session.Shoot<Window, State>(QStringLiteral("kartentisch-longest"), [](const QWidget& form) {
            for (const char* field : {"Edit9", "Edit14", "Edit11", "Edit12", "Edit10", "Edit16", "Edit13", "Edit15",
                                      "Edit18", "Edit17", "Edit20", "Edit21", "Edit22", "Edit23", "Edit24"})
                Type(form, QString::fromLatin1(field), QStringLiteral("-2147483648"));
            Press(form, QStringLiteral("Button14"));
        });
    });
}
