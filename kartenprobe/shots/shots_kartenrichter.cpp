// kartenrichter's pictures: kartenrichter and kartenrichter-longest, on the
// window its main makes, with the scoring's "Sieger?" and "Bewerte".
#include "kartenprobe/window.h"
#include "shot.h"

namespace {

using shots::Press;

// kartenrichter's window on a state and a clock.
class Kartenrichter : public kartenprobe::TForm1 {
public:
    Kartenrichter(kartenprobe::Zustand& zustand, common::TimeOfDayClock uhr)
        : TForm1(zustand, std::move(uhr), nullptr, kBewertung)
    {
    }
};

} // namespace

int main(int argc, char** argv)
{
    return shots::Run(argc, argv, [](shots::Session& session) {
        using State = kartenprobe::Zustand;
        // A deal, player 1's cards, the winners and player 1's score.
        session.Shoot<Kartenrichter, State>(QStringLiteral("kartenrichter"), [](const QWidget& form) {
            for (const char* button : {"Button3", "Button2", "Button5", "Button6"})
                Press(form, QString::fromLatin1(button));
        });
        // Before the first deal all four players tie.
        session.Shoot<Kartenrichter, State>(QStringLiteral("kartenrichter-longest"), [](const QWidget& form) {
            for (const char* button : {"Button2", "Button5", "Button6"})
                Press(form, QString::fromLatin1(button));
        });
    });
}
