// The resistance and power program Quelvarion: calm-water resistance and
// effective power of a displacement ship by one of twenty residual-resistance
// series, with friction, allowances and the sea margin over ten speeds.
//
// Its routines, by folder of src/:
//   resistance.hpp, state.cpp  the program, the records of a run (State) and
//                  the forms of the series number
//   driver/        RESMAIN and the driver MPCRPS, the applicability ranges
//                  CALPRD, the checks of a task (CHKTSK) and of its results
//                  (CHKREZ)
//   io/            the task file "ostdat.tmp" (PRWODD), the result files
//                  "resist.dat" and "ostres.tmp" (WRTREZ)
//   grid/          the ten-speed grid SPEEDS and the totals CREZ2
//   database/      the series database files and their table reader
//   series/        the series registry (one row a series: its Froude basis,
//                  friction, result rows, ranges, checks and routine) and the
//                  series, one file a family with its tables beside it
//
// One run: RESMAIN makes the run's State; MPCRPS reads the task into it
// (PRWODD, which also sets the ranges by CALPRD), checks it (CHKTSK), runs
// the method of the task's series row, checks the results (CHKREZ) and
// writes "resist.dat" and "ostres.tmp".
//
// Method protocol (every residual-resistance method follows it):
//   1. set IER = 1 and call SPEEDS;
//   2. fill the method rows of every column i = 1..10, at least row 8+q
//      (q = row_offset()), which receives Cr x1000 at the Froude number
//      RESTAB(4, i); rows 5..7+q that the method does not use keep their zero;
//   3. call CREZ2(IER) as the last step and return.
// A method that fails or refuses the task sets IER = 2 (3: the series'
// coefficients are not in this build) and returns without CREZ2; the driver
// then writes no result file. After a method that returns IER = 1 the driver
// checks the results and writes them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/database.hpp"
#include "qv/shell.hpp"
#include "qv/shipdat.hpp"

namespace qv::resistance {

// The files a run may read besides its task, which no result file may stand
// for: "resist.cnf" and the database files in the folder its first record
// names (those that are there; read only by series 1 to 4).
std::vector<std::string> files_read();

// The program: its name, its kind of free-format output, its result files,
// its help, the files it may read.
inline const qv::Program kProgram{
    "Quelvarion", qv::ListKind::Wide, {"ostres.tmp", "resist.dat"},
    {"calm-water resistance and effective power of a displacement ship by residual-resistance series, with the sea margin, at ten speeds",
     {"ostdat.tmp (the task), deleted once the results are written",
      "resist.cnf and the series' database files, for series 1 to 4"},
     {"ostres.tmp (for the front-end)",
      "resist.dat (for the stopping program)"},
     "docs/resistance.md"},
    files_read};

// Result table T(24,10): row r a quantity, column i a speed of the grid; a
// column is 24 consecutive values (row 1 first), handed to SEAMARG as the
// speed record.
struct ResTab {
  std::array<float, 24 * 10> t{};
  float& operator()(int r, int i) { return t[static_cast<std::size_t>((i - 1) * 24 + (r - 1))]; }
  float operator()(int r, int i) const { return t[static_cast<std::size_t>((i - 1) * 24 + (r - 1))]; }
  const float* column(int i) const { return &t[static_cast<std::size_t>((i - 1) * 24)]; }
};

// Applicability ranges R(8,3): parameter p = 1..8; k = 1 lower limit,
// 2 upper limit, 3 actual value. Stored by columns.
struct RangeTab {
  std::array<float, 24> r{};
  float& operator()(int p, int k) { return r[static_cast<std::size_t>((k - 1) * 8 + (p - 1))]; }
  float operator()(int p, int k) const { return r[static_cast<std::size_t>((k - 1) * 8 + (p - 1))]; }
};

// A text of blanks, as the character records start.
template <std::size_t N>
constexpr std::array<char, N> blanks() {
  std::array<char, N> b{};
  b.fill(' ');
  return b;
}

// The records of one run, all zero (texts blank) at its start. The routines
// that read or write a record take the run's State.
struct State {
  // Task record C(1..43) and sea-state record D(1..15), filled by PRWODD
  // from "ostdat.tmp"; the rest of the run only reads them.
  qv::ShipDat SHIPDAT;
  qv::SeaDat SEADAT;
  // Series number C(24) truncated toward zero (set by PRWODD). The driver
  // and CALPRD use their own form, C(24) + 0.5 truncated (series_ns()).
  std::int32_t NSI = 0;
  ResTab RESTAB;
  RangeTab RANGETAB;
  // Number of result-table rows of "ostres.tmp" (22, 23, 24 or 0), set by CALPRD.
  float NROWS = 0.0f;
  // Database directory, the first record of "resist.cnf" from column 27
  // (series 1 to 4 only).
  std::array<char, 60> DBDIR = blanks<60>();
  // The table reader of the database series: the table read last, the
  // record being split into tokens, the token being read as a number, and
  // the file being read.
  DbTab DBTAB;
  LineBuf LINBUF;
  std::array<char, 81> NUMFLD = blanks<81>();
  DbFile DBFILE;
  // The sea-margin coefficient Ke of each speed, set by CREZ2.
  std::array<float, 10> KE{};
};

// A real truncated toward zero to a 32-bit integer (held at the ends of the
// integer range; NaN gives 0).
std::int32_t whole_part(double v);
// The driver's form of the series number, C(24) + 0.5 truncated.
std::int32_t series_ns(const State& s);
// The series variant, C(25) + 0.5 truncated.
std::int32_t series_variant(const State& s);

// True for a series number the program serves: a whole number 0 to 19.
// Any other (negative, above 19, or with a fraction) is refused with a
// console line naming it and the series 0 to 19, and no result file.
bool series_number_valid(float c24);

// Row offset q of the rows after the method rows: 0 for NROWS 22 (and 0),
// 1 for 23, 2 for 24.
int row_offset(const State& s);

// A ratio a / b formed in double precision and stored as a float.
inline float ratio(float a, float b) { return static_cast<float>(static_cast<double>(a) / b); }

// C(9)^0.333333, the cube root of the volume as the speed grid and the
// ranges form it (the exponent a float of six threes).
float cube_root_volume(const State& s);

// Driver, reader, ranges.
void RESMAIN();
void MPCRPS(State& s, std::string_view fname);
void PRWODD(State& s, std::int32_t& IER, std::string_view fname);
void CALPRD(State& s);

// Series 0: the user's curve of Cr x1000 at five Froude numbers (method
// protocol).
void users_curve(State& s, std::int32_t& IER);

// Speed grid, totals, result files.
// The ten speeds of the grid (kn) from C(18), C(21) and C(22).
std::array<float, 10> grid_speeds(const qv::ShipDat& C);
// The speeds of the grid that "resist.dat" holds, one a record.
inline constexpr std::array<int, 5> kResistDatSpeeds = {1, 3, 6, 8, 10};
void SPEEDS(State& s);
// Volumetric Froude number of speed v (m/s): v / sqrt(9.81 C(9)^0.333333),
// the root stored as a float, as row 4 holds it for the series drawn over it.
float volumetric_froude(const State& s, float v);
// The totals of the ten speeds, rows 9+q to 22+q, and the sea-margin
// coefficient KE of each speed; IER = 1. Nothing is written here.
void CREZ2(State& s, std::int32_t& IER);
// "resist.dat": speeds 1, 3, 6, 8 and 10, each with R, R with the sea
// margin, PE and PE with the sea margin.
void write_resist_dat(const State& s);
// "ostres.tmp": the series number, the ranges and the result rows.
void WRTREZ(const State& s);

}  // namespace qv::resistance
