// Quelvarion_Hollenbach: resistance and effective power of a displacement
// ship by Hollenbach's 1998 regression.
#include "HOLLENBH.hpp"
#include "qv/shell.hpp"

int main(int argc, char** argv) { return qv::run_program(qv::hollenbach::kProgram, argc, argv, qv::hollenbach::HOLLENBH); }
