// Talvira: a scale converter for modellers.
#include "app/program.h"

int main(int argc, char* argv[]) {
  return talvira::RunProgram(argc, argv);
}
