// Reports of the added-mass program: the input listing (T10PDB) and the
// result file with the added-mass table (T10PRB). Both write through
// channel 11, which the driver owns and hands to both:
//
//     qv::Unit ch11(11);
//     float span = dx;                      // the driver's station spacing in,
//     T10PDB(st, set, span, hull.T, ell.B, V, bot, ch11);   // the span out
//     ...
//     T10PRB(pan.F, LAM, set, ell, ch11);
#pragma once

#include <array>
#include <optional>

#include "hull.hpp"
#include "qv/records.hpp"
#include "qv/refusal.hpp"
#include "solver.hpp"

namespace qv::addedmass {

// Added masses: LAM[i-1][k-1] is the force in mode i due to motion in mode k.
using Lam = std::array<std::array<float, 6>, 6>;

// Stores SLOPE (degrees) into `bot`, sets SPAN to the distance between the
// end stations, and, when IFLAG(3) is set, asks for a file name and writes
// the listing of the input to it on channel 11 (left open). B is the
// waterline half-breadth; the listing shows the breadth 2B.
void T10PDB(const StationTable& st, const Settings& set, float& SPAN, float T, float B, float V,
            BotGeo& bot, qv::Unit& ch11);

// Scale of the table: the power of ten, 1 to 1e9, that brings every entry
// into its field: positive entries below 1e5, negative ones above -1e4, and
// every entry of the scaled table within what its F8.2 field shows.
float T10SCL(const Lam& LAM);

// Refuses a table with a diagonal entry below 0, an entry beyond what its
// fields show at the largest scale, or a block of the modes of one symmetry
// about the centre plane (1, 3, 5 and 2, 4, 6) that is not positive
// definite: the entries named, with their values.
std::optional<qv::Refusal> T10CHK(const Lam& LAM);

// The table as the report shows it: every entry the mean of itself and its
// mirror entry (the diagonal as it is), divided by the scale s.
Lam scaled_symmetric_table(const Lam& LAM, float s);

// Writes "OUTA." (or the file named on the console when IFLAG(4) is set):
// title, table, panel count and scale, the equivalent ellipsoid, and the
// settings line; shows the table on the console when IFLAG(4) = 1.
void T10PRB(int F, const Lam& LAM, const Settings& set, const Ellax& ell, qv::Unit& ch11);

}  // namespace qv::addedmass
