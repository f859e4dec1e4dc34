// Quelvarion_SeaMargin: the sea-margin coefficient of one ship at one speed.
// Only main here: the program shell runs SEAMARGN (src/SEAMARGN.hpp, namespace
// qv::seamargin).
#include "SEAMARGN.hpp"
#include "qv/shell.hpp"

int main(int argc, char** argv) { return qv::run_program(qv::seamargin::kProgram, argc, argv, qv::seamargin::SEAMARGN); }
