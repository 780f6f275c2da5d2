// The window's handlers of "Sieger?" and "Bewerte", with the scoring they
// serve: kartenrichter's main binds them through kBewertung.
#include "kartenprobe/scoring.h"
#include "kartenprobe/window.h"

namespace kartenprobe {

const Knoepfe TForm1::kBewertung{&TForm1::Button5Click, &TForm1::Button6Click};

void TForm1::Button5Click(QObject*) { Step(Zug::Sieger, kartenprobe::Button5Click, SiegerAnsage); }

void TForm1::Button6Click(QObject*) { Step(Zug::Bewerte, kartenprobe::Button6Click, BewerteAnsage); }

} // namespace kartenprobe
