// kartenrichter: the window with the scoring's "Sieger?" and "Bewerte".
#include "common/start.h"
#include "kartenprobe/window.h"

#include <memory>

int main(int argc, char** argv)
{
    return common::RunWindow(argc, argv, [] {
        return std::make_unique<kartenprobe::TForm1>(nullptr, kartenprobe::TForm1::kBewertung);
    });
}
