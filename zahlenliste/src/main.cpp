#include "common/form.h"
#include "tform1.h"

int main(int argc, char** argv) { return common::RunProgram<TForm1>(argc, argv); }
