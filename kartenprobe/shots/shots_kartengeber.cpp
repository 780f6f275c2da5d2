// kartengeber's picture: a deal and player 3's cards.
#include "kartenprobe/window.h"
#include "shot.h"

int main(int argc, char** argv)
{
    return shots::Run(argc, argv, [](shots::Session& session) {
        using Window = kartenprobe::TForm1;
        using State = kartenprobe::Zustand;
        session.Shoot<Window, State>(QStringLiteral("kartengeber"), [](const QWidget& form) {
            // The order matters: before a deal player 3's hand is empty and Button2 would write no
            // card place, and Edit6 is read only when Button2 is clicked.
            shots::Press(form, QStringLiteral("Button3"));
            shots::Type(form, QStringLiteral("Edit6"), QStringLiteral("3"));
            shots::Press(form, QStringLiteral("Button2"));
        });
    });
}
