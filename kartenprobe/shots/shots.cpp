// The early card program's pictures: kartenrichter and
// kartenrichter-longest, or kartengeber, as the build scores or not.
#include "kartenprobe/window.h"
#include "shot.h"

using shots::Press;
using shots::Type;

int main(int argc, char** argv)
{
    return shots::Run(argc, argv, [](shots::Session& session) {
        using Window = kartenprobe::TForm1;
        using State = kartenprobe::Zustand;
#if KARTENPROBE_MIT_BEWERTUNG
        // A deal, player 1's cards, the winners and player 1's score.
        session.Shoot<Window, State>(QStringLiteral("kartenrichter"), [](const QWidget& form) {
            for (const char* button : {"Button3", "Button2", "Button5", "Button6"})
                Press(form, QString::fromLatin1(button));
        });
        // Before the first deal all four players tie.
        session.Shoot<Window, State>(QStringLiteral("kartenrichter-longest"), [](const QWidget& form) {
            for (const char* button : {"Button2", "Button5", "Button6"})
                Press(form, QString::fromLatin1(button));
        });
#else
        // A deal and player 3's cards.
        session.Shoot<Window, State>(QStringLiteral("kartengeber"), [](const QWidget& form) {
            Press(form, QStringLiteral("Button3"));
            Type(form, QStringLiteral("Edit6"), QStringLiteral("3"));
            Press(form, QStringLiteral("Button2"));
        });
#endif
    });
}
