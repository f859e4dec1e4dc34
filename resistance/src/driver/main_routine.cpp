// RESMAIN: the resistance program's main routine: the banner from row 19,
// then the one task of the run from "ostdat.tmp".
#include "qv/cp866.hpp"
#include "qv/shell.hpp"
#include "resistance.hpp"

namespace qv::resistance {

using namespace qv::literals;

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
  // The task-file name is a 12-character text; its trailing blanks are not
  // part of the file name.
  MPCRPS("ostdat.tmp  ");
}

}  // namespace qv::resistance
