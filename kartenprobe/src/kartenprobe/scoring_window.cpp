// The window's handlers of "Sieger?" and "Bewerte", with the scoring they
// serve: kartenrichter's main binds them through kBewertung.
#include "kartenprobe/scoring.h"
#include "kartenprobe/window.h"

namespace kartenprobe {

const Knoepfe TForm1::kBewertung{&TForm1::Button5Click, &TForm1::Button6Click};

void TForm1::Button5Click(QObject*) { Step(Zug::Sieger, [](Zustand& z) { kartenprobe::Button5Click(z); }); }

void TForm1::Button6Click(QObject*) { Step(Zug::Bewerte, [](Zustand& z) { kartenprobe::Button6Click(z); }); }

} // namespace kartenprobe
