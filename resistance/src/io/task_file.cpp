// PRWODD: reads the task file "ostdat.tmp", one value a record: C(1)..C(30),
// D(1)..D(15), and for the user's curve (series 0) five Froude numbers
// C(39)..C(43) and five residual-resistance coefficients C(34)..C(38).
//
// How the reader differs from a plain list-directed read:
//  * A malformed number anywhere in the file ends the run as a failure of
//    the file layer; results are never computed from values not read.
//  * The task file is closed and kept here; the driver deletes it when the
//    run has ended without a failure of the file layer (so a missing
//    "resist.cnf" or database file leaves the task in place).
//  * The ten curve values are read only for the series of the user's curve,
//    a series number of exactly 0; a series number that is not a whole
//    number 0..19 is refused by the driver, whatever follows it in the file.

#include <span>
#include <string>

#include "qv/cp866.hpp"
#include "qv/records.hpp"
#include "qv/shell.hpp"
#include "resistance.hpp"
#include "series/registry.hpp"

namespace qv::resistance {

using namespace qv::literals;

void PRWODD(State& s, std::int32_t& IER, std::string_view fname) {
  auto& C = s.SHIPDAT;
  IER = 1;
  // The line names the task file, as the stopping program names its input.
  const std::string missing = std::string("ОТСУТСТВУЕТ ФАЙЛ ИСХОДНЫХ ДАННЫХ "_866) +
                              std::string(qv::trimmed(std::span<const char>(fname.data(), fname.size()))) + "!!!";
  qv::select_input({fname}, {{missing}});
  qv::Unit task(1);
  task.open_existing(fname);
  for (int i = 1; i <= 30; ++i) task.read({C(i)});
  for (int j = 1; j <= 15; ++j) task.read({s.SEADAT(j)});
  s.NSI = whole_part(C(24));
  const Series* series = series_number_valid(C(24)) ? series_of(s.NSI) : nullptr;
  if (series != nullptr && series->family == Family::UsersCurve) {
    for (int i = 39; i <= 43; ++i) task.read({C(i)});
    for (int i = 34; i <= 38; ++i) task.read({C(i)});
  }
  CALPRD(s);
  task.close(qv::Disposition::Keep);
}

}  // namespace qv::resistance
