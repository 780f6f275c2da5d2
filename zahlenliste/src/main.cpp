/*
 * Hands the number list's window type to RunProgram, whose result is the exit code.
 */
#include "common/start.h"
#include "zahlenliste/window.h"

int main(int argc, char** argv) { return common::RunProgram<zahlenliste::TForm1>(argc, argv); }
