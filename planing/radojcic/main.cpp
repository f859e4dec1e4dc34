// Quelvarion_Radojcic: resistance and effective power of a planing hull by
// Radojcic's regression.
#include "RADOJCIC.hpp"
#include "qv/shell.hpp"

int main() { return qv::run_program(qv::radojcic::kProgram, qv::radojcic::RADOJCIC); }
