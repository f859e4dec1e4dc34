// Quelvarion_AddedMass: the 6x6 matrix of added masses of a ship hull from
// its station offsets by a constant-strength source panel method, with the
// estimates of the equivalent ellipsoid.
#include "ADD_MASS.hpp"
#include "qv/shell.hpp"

int main(int argc, char** argv) { return qv::run_program(qv::addedmass::kProgram, argc, argv, qv::addedmass::ADD_MASS); }
