// The number list's pictures: zahlenliste and zahlenliste-longest.
#include "shot.h"
#include "zahlenliste/window.h"

using shots::Press;
using shots::Type;

namespace {

// "OK", then every result button from the top.
void AlleErgebnisse(const QWidget& form)
{
    for (const char* button : {"Button2", "Button3", "Button4", "Button5", "Button7", "Button6", "Button8"})
        Press(form, QString::fromLatin1(button));
}

} // namespace

int main(int argc, char** argv)
{
    return shots::Run(argc, argv, [](shots::Session& session) {
        using Window = zahlenliste::TForm1;
        using State = zahlenliste::Zustand;

        // The first random fill, read in, and all six results.
        session.Shoot<Window, State>(QStringLiteral("zahlenliste"), [](const QWidget& form) {
            Press(form, QStringLiteral("Button1"));
            AlleErgebnisse(form);
        });

        // Nine of the smallest numbers and the next one: the longest mean
        // and minimum.
        session.Shoot<Window, State>(QStringLiteral("zahlenliste-longest"), [](const QWidget& form) {
            for (int i = 1; i <= 9; ++i)
                Type(form, QStringLiteral("Edit%1").arg(i), QStringLiteral("-2147483648"));
            Type(form, QStringLiteral("Edit10"), QStringLiteral("-2147483647"));
            AlleErgebnisse(form);
        });
    });
}
