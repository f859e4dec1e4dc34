// Quelvarion_Hollenbach: resistance and effective power of a displacement
// ship by Hollenbach's 1998 regression.
#include "HOLLENBH.hpp"
#include "qv/shell.hpp"

int main() { return qv::run_program(qv::hollenbach::kProgram, qv::hollenbach::HOLLENBH); }
