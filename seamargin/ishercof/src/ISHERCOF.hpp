// ISHERCOF: the wind-coefficient program's main routine. Reads one ship
// from the front-end's task file "INO.", deletes it, and writes the report
// "OUT.": a header with the input data, then CX, CY and CN with their
// standard errors at 19 wind angles, or an error record when the ship lies
// outside the regression.
//
// The program in three steps: the ship read into a WindShip and checked
// (refusal in WINDCOEF.hpp, a qv::Refusal naming the value); the
// coefficients computed (WINDCOEF, with the range code of the regression as
// its ERR); the report written. ISHERCOF is the driver.
#pragma once

#include <cstdint>

#include "qv/shell.hpp"

namespace qv::ishercof {

// The whole number of an area for an I6 field: truncated toward zero, held
// within the 32-bit range so that a value too large for the field prints as
// asterisks rather than overflowing.
std::int32_t whole_number(float value);

// The program: its name, its kind of free-format output, its report, its help.
inline const qv::Program kProgram{
    "Quelvarion_Ishercof", qv::ListKind::Narrow, {"OUT."},
    {"wind-force coefficients of a ship by Isherwood's regression",
     {"INO (the task; INO. of the front-end), deleted once the results are written"},
     {"OUT (the report; OUT. of the front-end)"},
     "docs/ishercof.md"}};

void ISHERCOF();

}  // namespace qv::ishercof
