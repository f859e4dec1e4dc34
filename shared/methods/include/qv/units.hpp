// Units shared by the programs: the knot in m/s and the acceleration of
// gravity. Each is the single-precision value of its decimal form. The knot
// is 0.514444... m/s; the programs carry it with four to seven digits, and
// the near twins are distinct on purpose: each result rests on the digits
// its method is published with, so each program names the one it takes.
#pragma once

namespace qv::units {

// m/s per knot, four digits: the stopping limit of the stopping program
// (5 % of the approach speed).
inline constexpr float kKnot4 = 0.5144f;
// m/s per knot, five digits: the stopping program's speeds, the planing
// programs of Bunkov, Radojcic and Wolfson, the trawler program, the largest
// speed of resistance series 8, the sea-margin program's wind term.
inline constexpr float kKnot5 = 0.51444f;
// m/s per knot, six digits: the stopping program's distance run in the
// delay, the Clement-Pope program, Hollenbach's lowest speed, the sea-margin
// program's speed and its shallow-water term.
inline constexpr float kKnot6 = 0.514444f;
// m/s per knot, seven digits: the speed grids of the resistance and the
// Hollenbach programs.
inline constexpr float kKnot7 = 0.5144444f;

// Acceleration of gravity, m/s2: every program but Radojcic's ...
inline constexpr float kG = 9.81f;
// ... which takes the value of Radojcic's regression.
inline constexpr float kGRadojcic = 9.807f;

}  // namespace qv::units
