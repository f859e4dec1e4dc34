// Quelvarion_Ridgeley-Nevitt: resistance and effective power of a trawler by
// the Ridgely-Nevitt trawler series.
#include "RNTSP.hpp"
#include "qv/shell.hpp"

int main() { return qv::run_program(qv::trawler::kProgram, qv::trawler::RNTSP); }
