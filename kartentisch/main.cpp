/*
 * Runs the program on TForm1; its result becomes the exit code.
 */
#include "tform1.h"

#include "common/form.h"

int main(int argc, char** argv) { return common::RunProgram<TForm1>(argc, argv); }
