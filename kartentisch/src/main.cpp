/*
 * Runs the card table's window as the program's main form.
 */
#include "kartentisch/window.h"

#include "common/start.h"

int main(int argc, char** argv) { return common::RunProgram<kartentisch::TForm1>(argc, argv); }
