// Quelvarion_RVRS: acceleration, free-braking and reversing manoeuvres of a
// ship by time simulation (src/REVERS.hpp).
#include "REVERS.hpp"
#include "qv/shell.hpp"

int main(int argc, char** argv) { return qv::run_program(qv::stopping::kProgram, argc, argv, qv::stopping::REVERS); }
