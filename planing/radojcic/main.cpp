// Quelvarion_Radojcic: resistance and effective power of a planing hull by
// Radojcic's regression.
// Only main here: the program shell runs RADOJCIC (src/RADOJCIC.hpp, namespace
// qv::radojcic).
#include "RADOJCIC.hpp"
#include "qv/shell.hpp"

int main(int argc, char** argv) { return qv::run_program(qv::radojcic::kProgram, argc, argv, qv::radojcic::RADOJCIC); }
