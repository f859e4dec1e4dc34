// RESMAIN, the resistance program's main routine: the banner from row 19,
// then the one task of the run from "ostdat.tmp". MPCRPS, the driver of one
// task: reads the task file, refuses a task the program cannot serve, reads
// the database directory for the database series, runs the method of the
// task's series (its row of the registry), checks the results and writes
// "resist.dat" and "ostres.tmp".
//
// What the driver refuses, and when the task file goes:
//  * A series number that is not a whole number 0..19 is refused with one
//    console line naming it and the series 0 to 19.
//  * A switch that is none of its values, a value outside its physical
//    range, the user's curve with Froude numbers that do not ascend: the
//    task check CHKTSK, before any result file is opened, one console line
//    naming the value.
//  * Results that are no physical resistance or too wide for the fields of
//    the result files: the result check CHKREZ, before "resist.dat" is
//    written, one console line naming the result and the speed.
//  * The task file is deleted at the end of a run that writes its results; a
//    run that is refused (status 1) or ended by a failure of the file layer
//    leaves it in place, and a refused run leaves "ostres.tmp" and
//    "resist.dat" without records.
#include <memory>
#include <string>
#include <vector>

#include "driver/checks.hpp"
#include "qv/console.hpp"
#include "qv/cp866.hpp"
#include "qv/records.hpp"
#include "qv/shell.hpp"
#include "resistance.hpp"
#include "series/registry.hpp"

namespace qv::resistance {
namespace {

using namespace qv::literals;

// Database directory: the first record of "resist.cnf", columns 27 to 86.
void read_database_directory(State& s) {
  static const qv::Format kDir("(26x,a60)");
  qv::Unit cnf(4);
  open_database_file(cnf, "resist.cnf");
  cnf.read_text(kDir, {qv::TextVar(std::span<char>(s.DBDIR))});
  cnf.close();
}

}  // namespace

std::vector<std::string> files_read() {
  std::vector<std::string> names{"resist.cnf"};
  if (!qv::file_exists(names.front())) return names;
  try {
    const auto s = std::make_unique<State>();
    read_database_directory(*s);
    for (char digit : {'1', '2', '3', '4'}) names.push_back(database_path(*s, digit));
  } catch (const qv::FileFailure&) {
    // A "resist.cnf" without its first record names no database folder.
  }
  return names;
}

namespace {

// The results checked, then written: "resist.dat", then "ostres.tmp".
void write_results(const State& s) {
  if (auto refused = CHKREZ(s)) refuse_result(*refused);
  write_resist_dat(s);
  WRTREZ(s);
}

// Runs the task read into the records; IER = 1 when the results were written.
void run_task(State& s, std::int32_t& IER) {
  IER = 2;
  const Series* series = series_number_valid(s.SHIPDAT(24)) ? series_of(series_ns(s)) : nullptr;
  if (series == nullptr)
    qv::refuse({std::string("НОМЕР СЕРИИ C(24) ДОЛЖЕН БЫТЬ ЦЕЛЫМ ЧИСЛОМ ОТ 0 ДО 19!!! C(24)="_866),
                {s.SHIPDAT(24)},
                std::nullopt});
  if (auto refused = CHKTSK(s)) qv::refuse(*refused);
  if (series->family == Family::Database) read_database_directory(s);
  series->method(s, IER);
  if (IER == 1) write_results(s);
}

}  // namespace

void RESMAIN() {
  qv::banner_positioned(
      {
          {19, 2, "Quelvarion v1.08$"},
          {20, 2, "This is software  for calculation of resistance and power prediction by $"},
          {21, 2, "OCT 5.0181-75 and other methods, for preliminary design.$"},
          {22, 2, "Check the results against model tests or trials of similar ships.$"},
          {23, 2, "Результаты предназначены для предварительного проектирования.$"_866},
      },
      24);
  State s;
  // The task-file name is a 12-character text; its trailing blanks are not
  // part of the file name.
  MPCRPS(s, "ostdat.tmp  ");
}

void MPCRPS(State& s, std::string_view fname) {
  std::int32_t IER = 1;
  PRWODD(s, IER, fname);
  run_task(s, IER);
  // Reached only when no failure of the file layer ended the run. A task
  // that gave no results (refused, its series data not in this build, a
  // database table in error) is kept, and "ostres.tmp" and "resist.dat" are
  // left without records.
  if (IER != 1) qv::refuse_task();
  qv::remove_file(fname);
}

}  // namespace qv::resistance
