// Quelvarion_Ishercof: wind-force coefficients of a ship by Isherwood's
// regression.
// Only main here: the program shell runs ISHERCOF (src/ISHERCOF.hpp, namespace
// qv::ishercof).
#include "ISHERCOF.hpp"
#include "qv/shell.hpp"

int main(int argc, char** argv) { return qv::run_program(qv::ishercof::kProgram, argc, argv, qv::ishercof::ISHERCOF); }
