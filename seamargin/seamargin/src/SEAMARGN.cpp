// SEAMARGN and KECALC: the sea-margin coefficient Ke of one ship at one
// speed for the front-end. The task file "TMPke.txt" holds 45 values, one a
// line; the ship and sea-state records of the sea-margin terms are filled
// from them, Ke is computed by this program's build of the method (KEMARG)
// and written to "out.txt" as one free-format record.
//
// Scale of C: X(29) is the calm-water total resistance coefficient itself
// (about 0.002), not the coefficient x1000 of the resistance program. Only
// that scale fits this build, whose wind term carries no factor 1000 and
// whose roughness allowance is added as computed; Ke divides by X(29)
// unchanged.
//
// Departures: a task whose values make Ke meaningless is refused instead of
// writing Infinity or NaN (or a value read outside the wind tables):
//  * C, the water depth, the length, the wetted surface or the water density
//    not above 0 (each divides a term or Ke);
//  * a ship type outside 1 to 11 (after rounding), which has no entry in the
//    type lists;
//  * a Ke that still comes out no finite number (values too large or too
//    small for single precision).
// A refused task gives a console line per value at fault, leaves "out.txt"
// empty, so that no earlier run's Ke is taken for this one's, keeps
// "TMPke.txt", and ends with status 1. At a speed of 0 the terms that divide
// by the speed are left out and Ke is 1.
#include "SEAMARGN.hpp"

#include <cmath>

#include "KEMARG.hpp"
#include "qv/cp866.hpp"
#include "qv/refusal.hpp"
#include "qv/seamargin.hpp"
#include "qv/shell.hpp"
#include "qv/single.hpp"

namespace seamargin {

namespace {

using namespace qv::literals;

constexpr const char* kTaskFile = "TMPke.txt";
const std::string_view kResultFile = kProgram.results[0];
constexpr int kTaskUnit = 10;
constexpr int kResultUnit = 11;
constexpr int kValues = 45;

constexpr float kKnot = 0.514444f;  // m/s per knot of the speed argument

}  // namespace

SeaMarginTask fill_task(const TaskValues& X) {
  SeaMarginTask t;
  qv::ShipDat& c = t.ship;
  qv::SeaDat& d = t.sea;
  c(3) = X(2);                                     // length L, m
  c(5) = X(3);                                     // breadth B, m
  c(8) = X(7);                                     // wetted surface, m2
  c(10) = X(9);                                    // block coefficient
  c(12) = qv::sgl(static_cast<double>(X(17)) * 1000.0);  // water density, t/m3 to kg/m3
  c(13) = X(18);
  d(1) = X(31);   // fouling time
  d(2) = X(22);   // hull roughness
  d(3) = X(32);   // wave parameter
  d(4) = X(33);   // wave heading, degrees
  d(5) = X(34);   // wind speed
  d(6) = X(35);   // wind angle, degrees
  d(7) = X(41);   // ship type value
  d(8) = X(36);   // first wind-profile argument
  d(9) = X(37);   // multiplier of the wind term
  d(10) = X(38);  // second wind-profile argument
  d(11) = X(39);  // water depth
  const float Tm = qv::sgl((static_cast<double>(X(4)) + X(5)) / 2.0);  // mean draught
  d(12) = qv::sgl(static_cast<double>(X(12)) * X(3) * Tm);               // section area A
  t.S1 = qv::sgl(static_cast<double>(X(30)) / kKnot);
  t.C = X(29);
  return t;
}

bool report_refused(const SeaMarginTask& t) {
  struct Positive {
    float value;
    const char* line;
  };
  const Positive positive[] = {
      {t.ship(3), "Ship length must be above 0!!! L="},
      {t.ship(8), "Wetted surface must be above 0!!! S="},
      {t.ship(12), "Water density must be above 0!!! rho="},
      {t.C, "Resistance coefficient C must be above 0!!! C="},
      {t.sea(11), "Water depth must be above 0!!! h="},
  };
  bool any = false;
  for (const Positive& p : positive) {
    if (p.value > 0.0f) continue;
    qv::con().write_free({p.line, p.value});
    any = true;
  }
  if (!qv::wind_ship_type_valid(t.sea)) {
    qv::con().write_free({"Ship type must be 1 to 11 (0.5 up to below 11.5)!!! Type=", t.sea(7)});
    any = true;
  }
  return any;
}

void KECALC(qv::Unit& input, float& Vs, float& C, float& Ke) {
  input.open_or_create(kTaskFile);
  TaskValues X;
  for (int i = 1; i <= kValues; ++i) input.read({X(i)});

  const SeaMarginTask t = fill_task(X);
  if (report_refused(t)) qv::refuse_task();
  Ke = KEMARG(t.S1, t.C, t.ship, t.sea);
  if (!std::isfinite(Ke)) {
    qv::con().write_free({"Ke is no finite number: values of the task too large or too small!!! Vs,C=",
                          X(30), X(29)});
    qv::refuse_task();
  }
  qv::con().write_free({"Ke=", Ke});
  Vs = X(30);
  C = X(29);
}

void SEAMARGN() {
  qv::banner_positioned({{12, 2, "Quelvarion_SeaMargin v1.0$"},
                         {13, 2, "This  is  software  for sea margin coefficient calculation.$"},
                         {14, 2, "Input: TMPke.txt from the front-end, 45 values, one a line.$"},
                         {15, 2, "Result: out.txt, the sea-margin coefficient Ke.$"},
                         {16, 2, "Коэффициент морского запаса: шероховатость, волнение, ветер, мелководье.$"_866}},
                        17);
  qv::select_input({kTaskFile}, {{"INPUT FILE NOT EXIST!!!$", 18}, {"ОТСУТСТВУЕТ ФАЙЛ ИСХОДНЫХ ДАННЫХ!!!$"_866, 19}});

  qv::Unit input(kTaskUnit);
  float Vs = 0.0f, C = 0.0f, Ke = 0.0f;
  KECALC(input, Vs, C, Ke);
  qv::con().write_free({"Vs,C,Ke=", Vs, C, Ke});
  input.close(qv::Disposition::Delete);

  qv::Unit result(kResultUnit);
  result.open_or_create(kResultFile);
  result.write_free({Ke});
  result.close();
}

}  // namespace seamargin
