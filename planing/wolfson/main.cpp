// Quelvarion_Wolfson: resistance and effective power of a planing hull by
// Wolfson's regression.
// Only main here: the program shell runs WOLFSON (src/WOLFSON.hpp, namespace
// qv::wolfson).
#include "WOLFSON.hpp"
#include "qv/shell.hpp"

int main(int argc, char** argv) { return qv::run_program(qv::wolfson::kProgram, argc, argv, qv::wolfson::WOLFSON); }
