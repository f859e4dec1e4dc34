// Quelvarion_SeaMargin: the sea-margin coefficient of one ship at one speed.
#include "SEAMARGN.hpp"
#include "qv/shell.hpp"

int main() { return qv::run_program(qv::seamargin::kProgram, qv::seamargin::SEAMARGN); }
