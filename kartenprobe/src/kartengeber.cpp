// kartengeber: the window with "Sieger?" and "Bewerte" bound to nothing.
#include "common/start.h"
#include "kartenprobe/window.h"

int main(int argc, char** argv) { return common::RunProgram<kartenprobe::TForm1>(argc, argv); }
