// Quelvarion_Ridgeley-Nevitt: resistance and effective power of a trawler by
// the Ridgely-Nevitt trawler series.
// Only main here: the program shell runs RNTSP (src/RNTSP.hpp, namespace
// qv::trawler).
#include "RNTSP.hpp"
#include "qv/shell.hpp"

int main(int argc, char** argv) { return qv::run_program(qv::trawler::kProgram, argc, argv, qv::trawler::RNTSP); }
