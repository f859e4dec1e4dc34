// MPCRPS: the driver of one task: reads the task file, refuses a task the
// program cannot serve, reads the database directory for series 1 to 4, runs
// the residual-resistance method chosen by the series number (series 0 is the
// user's own curve of Cr x1000 over the Froude number), and writes the
// results.
//
// What the driver refuses, and when the task file goes:
//  * A series number that is not a whole number 0..19 is refused with the
//    console lines of a series above 19 and no result file.
//  * A switch that is none of its values, a value outside its physical
//    range, the user's curve with Froude numbers that do not ascend: the
//    task check CHKTSK, before any result file is opened, one console line
//    naming the value.
//  * The task file is deleted at the end of a run that writes its results; a
//    run that is refused (status 1) or ended by a failure of the file layer
//    leaves it in place, and a refused run leaves "ostres.tmp" and
//    "resist.dat" without records.
#include "qv/cp866.hpp"
#include "qv/console.hpp"
#include "qv/interp.hpp"
#include "qv/records.hpp"
#include "database/database.hpp"
#include "resistance.hpp"

namespace qv::resistance {
namespace {

using namespace qv::literals;

void refuse(std::string_view line) { qv::con().write_free({line}); }

// Database directory: the first record of "resist.cnf", columns 27 to 86.
void read_database_directory() {
  static const qv::Format kDir("(26x,a60)");
  qv::Unit cnf(4);
  cnf.open_existing("resist.cnf");
  cnf.read_text(kDir, {qv::TextVar(std::span<char>(DBDIR))});
  cnf.close();
}

// Series 0: the user's curve of Cr x1000 at five Froude numbers, continued
// to Froude number 0 by the line through its first two points (not below 0).
void user_curve(std::int32_t& IER) {
  const auto& C = SHIPDAT;
  auto& T = RESTAB;
  IER = 1;
  SPEEDS();
  float x[6], y[6];
  x[0] = 0.0f;
  for (int k = 1; k <= 5; ++k) {
    x[k] = C(38 + k);
    y[k] = C(33 + k);
  }
  y[0] = static_cast<float>(static_cast<double>(y[1]) +
                            (static_cast<double>(y[1]) - y[2]) / (static_cast<double>(x[1]) - x[2]) *
                                (static_cast<double>(x[0]) - x[1]));
  if (y[0] < 0.0f) y[0] = 0.0f;
  for (int i = 1; i <= 10; ++i) {
    T(5, i) = qv::SFINEX1(6, y, x, T(4, i));
    T(6, i) = 1.0f;
    T(7, i) = 1.0f;
    T(8, i) = T(5, i);
  }
  CREZ2(IER);
}

// Runs the task read into the records; IER = 1 when the results were written.
void run_task(std::int32_t& IER) {
  IER = 2;
  if (!series_number_valid(SHIPDAT(24))) {
    refuse("НОМЕР СЕРИИ БОЛЕЕ 19"_866);
    return;
  }
  const int ns = series_ns();
  if (auto refused = CHKTSK()) qv::refuse(*refused);
  if (ns >= 1 && ns <= 4) read_database_directory();

  if (ns == 0) {
    user_curve(IER);
  } else if (ns <= 4) {
    database_series(ns, IER);
  } else {
    CRPS5(IER);
  }
  if (IER == 1) WRTREZ();
}

}  // namespace

void MPCRPS(std::string_view fname) {
  std::int32_t IER = 1;
  PRWODD(IER, fname);
  run_task(IER);
  // Reached only when no failure of the file layer ended the run. A task
  // that gave no results (refused, its series data not in this build, a
  // database table in error) is kept, and "ostres.tmp" and "resist.dat" are
  // left without records.
  if (IER != 1) qv::refuse_task();
  qv::remove_file(fname);
}

}  // namespace qv::resistance
