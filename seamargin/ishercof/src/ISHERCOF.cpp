// ISHERCOF: wind-force coefficients of a ship by Isherwood's regression
// (WINDCOEF), as the fixed-layout report "OUT." that the front-end reads.
//
// The report has 35 header records before the results; record 4 is a blank
// line like record 3. The ship name, date and time of the header are fixed
// texts of the report, and the echo line lists AT before AS while the values
// come as AS, AT: the front-end reads them so.
//
// A ship whose values lie outside their physical ranges (refusal) is
// refused before the report is begun: the console line names the value,
// "INO." is kept, "OUT." is left without records, and the run ends with
// status 1. A ship within them whose ratios lie outside the range of the
// regression gets the report with its header and the record "Errore N" with
// the code of the ratio at fault (1 2AL/L^2, 2 2AT/B^2, 3 L/B); that run
// ends with status 1 too, its task kept.
#include "ISHERCOF.hpp"

#include <cmath>
#include <string>

#include "WINDCOEF.hpp"
#include "ISHTAB.hpp"
#include "qv/cp866.hpp"
#include "qv/refusal.hpp"
#include "qv/shell.hpp"

namespace qv::ishercof {

namespace {

using namespace qv::literals;

constexpr const char* kTaskFile = "INO.";
const std::string_view kReportFile = kProgram.results[0];
constexpr int kTaskUnit = 10;
constexpr int kReportUnit = 11;

std::string blanks(std::size_t n) { return std::string(n, ' '); }
std::string rule() { return std::string(72, '-'); }

// Header records 1 to 18, each a free-format text: one blank, then the
// text. Records 1, 3 and 4 hold one blank, the spacers among the title lines
// two.
void write_title(qv::Unit& out) {
  const std::string texts[] = {
      blanks(1),  // 1
      rule(),  // 2
      blanks(1),  // 3
      blanks(1),  // 4
      blanks(2),  // 5
      blanks(16) + "CALCULATION OF WIND COEFFICIENTS OF A SHIP" + blanks(14),  // 6
      blanks(16) + std::string(42, '*') + blanks(14),  // 7
      blanks(2),  // 8
      blanks(20) + "DATE: 02-12-2011        TIME: 14:47" + blanks(17),  // 9
      blanks(2),  // 10
      rule(),  // 11
      blanks(2),  // 12
      blanks(2),  // 13
      "INPUT DATA:" + blanks(61),  // 14
      std::string(11, '*') + blanks(61),  // 15
      blanks(2),  // 16
      "M.V. DAVEDURAV" + blanks(58),  // 17
      blanks(2),  // 18
  };
  for (const std::string& t : texts) out.write_free({t});
}

// Header records 19 to 35: the input data and the column heads.
void write_input_data(qv::Unit& out, const WindShip& ship) {
  static const qv::Format kLength("(1x,a41,1x,f6.2,' meter')");
  static const qv::Format kArea("(1x,a41,1x,i6,' sq. meter')");
  static const qv::Format kCount("(1x,a41,1x,i6)");
  static const qv::Format kHead("(1x,a71)");
  out.write(kLength, {"LENGTH OVERALL ................... SLOA :", ship.L});
  out.write(kLength, {"BREADTH ............................ BR :", ship.B});
  out.write(kArea, {"LATERAL PROJECTED WIND AREA ........ AL :", whole_number(ship.AL)});
  out.write(kArea, {"LATERAL PROJ. AREA OF SUPERSTRUCTURE AS :", whole_number(ship.AS)});
  out.write(kArea, {"TRANSVERSE PROJECTED WIND AREA ..... AT :", whole_number(ship.AT)});
  out.write(kLength, {"LENGTH OF PERIMETER ................. S :", ship.S});
  out.write(kLength, {"DISTANCE FROM BOW TO CENTROID ....... C :", ship.C});
  out.write(kCount, {"NUMBER OF GROUPS OF MASTS, ETC. ..... M :", ship.M});
  for (int i = 0; i < 3; ++i) out.write_free({blanks(2)});  // 27 to 29
  out.write(kHead, {blanks(11) + "....LONG FORCE....   .....LAT FORCE....   ....YAW MOMENT...."});
  out.write(kHead, {"ANGLE OF" + blanks(63)});
  out.write(kHead, {"REL WIND       COEFF    STAND       COEFF    STAND       COEFF    STAND"});
  out.write(kHead, {" OFF BOW                ERROR                ERROR                ERROR"});
  out.write(kHead, {"   (deg)         (-)      (-)         (-)      (-)         (-)      (-)"});
  out.write_free({blanks(2)});  // 35
}

void write_results(qv::Unit& out, const WindCoefficients& r) {
  static const qv::Format kRow("(i9,2(f12.3,f9.3),f12.4,f9.4)");
  for (std::size_t q = 0; q < r.angle.size(); ++q) {
    const float* se = kStandardError[q];
    out.write(kRow, {static_cast<int>(r.angle[q]), r.cx[q], se[1], r.cy[q], se[2], r.cn[q], se[3]});
  }
}

}  // namespace

std::int32_t whole_number(float value) {
  const double t = std::trunc(static_cast<double>(value));
  constexpr double kReach = 2.0e9;  // far beyond any integer field
  return static_cast<std::int32_t>(t > kReach ? kReach : t < -kReach ? -kReach : t);
}

void ISHERCOF() {
  qv::banner_positioned(
      {{12, 2, "Quelvarion_Ishercof v1.0$"},
       {13, 2, "This  is  software  for aerodynamic coefficientcalculation by Isherwood method.$"},
       {14, 2, "Input: INO. from the front-end, the ship's dimensions and wind areas.$"},
       {15, 2, "Result: OUT., wind-force coefficients CX, CY and CN at 19 wind angles.$"},
       {16, 2, "Аэродинамические коэффициенты судна по регрессии Ишервуда.$"_866}},
      17);
  qv::select_input({kTaskFile}, {{"INPUT FILE IS NOT EXIST!!!$", 18}, {"ОТСУТСТВУЕТ ФАЙЛ ИСХОДНЫХ ДАННЫХ!!!$"_866, 19}});

  static const qv::Format kName("(a20)");
  qv::Unit input(kTaskUnit);
  input.open_or_create(kTaskFile);
  char name[20];
  WindShip ship;
  input.read_text(kName, {qv::TextVar(name)});
  input.read({ship.L, ship.B, ship.AL, ship.AS, ship.AT, ship.S, ship.C, ship.M});
  input.read_text(kName, {qv::TextVar(name)});
  // The ten values of the regression's record, the last three unused (0).
  qv::con().write_free(
      {"L,B,AL,AT,AS,Xd,M=", ship.L, ship.B, ship.AL, ship.AS, ship.AT, ship.S, ship.C, 0.0f, 0.0f, 0.0f, ship.M});
  if (const auto refused = refusal(ship)) qv::refuse(*refused);
  input.close(qv::Disposition::Delete);

  qv::Unit out(kReportUnit);
  out.open_or_create(kReportFile);
  write_title(out);
  write_input_data(out, ship);

  float ERR = 0.0f;
  WindCoefficients r;
  WINDCOEF(ship, r, ERR);
  if (ERR == 0.0f) {
    write_results(out, r);
    out.close();
    return;
  }
  // The report ends in its error record, which says why no coefficients
  // follow; the task stays for a corrected run.
  out.write_free({"Errore N", ERR});
  out.close();
  qv::stop_nothing_computed();
}

}  // namespace qv::ishercof
