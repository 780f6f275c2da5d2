/*
 * Passes the command line to common::RunProgram, instantiated for TForm1.
 */
#include "common/form.h"
#include "unit1.h"

int main(int argc, char** argv) { return common::RunProgram<TForm1>(argc, argv); }
