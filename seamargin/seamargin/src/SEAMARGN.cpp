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
// Before anything is computed, every value the method uses is checked
// against its physical range (kRanges), the ship type against the 11 types
// of the wind tables, and the depth against the draught: the terms divide by
// C, the speed, the depth, the wetted surface and the water density, read
// the type lists by the ship type, and the shallow-water term holds only for
// a ship afloat. A refused task gives one console line naming the value,
// leaves "out.txt" without records, so that no earlier run's Ke is taken for
// this one's, keeps "TMPke.txt", and ends with status 1. Within the ranges Ke
// is always a finite number, but not always above 0: a following wind
// stronger than the ship's speed makes the wind term negative (the example at
// 1 m/s with 15 m/s of wind from astern gives Ke = -0.45), and a Ke that is
// not above 0, a service resistance of no ship, is refused by name as well.
#include "SEAMARGN.hpp"

#include <algorithm>

#include "KEMARG.hpp"
#include "qv/cp866.hpp"
#include "qv/refusal.hpp"
#include "qv/seamargin.hpp"
#include "qv/shell.hpp"
#include "qv/single.hpp"
#include "qv/units.hpp"

namespace qv::seamargin {

namespace {

using namespace qv::literals;

constexpr const char* kTaskFile = "TMPke.txt";
const std::string_view kResultFile = kProgram.results[0];
constexpr int kTaskUnit = 10;
constexpr int kResultUnit = 11;
constexpr int kValues = 45;

}  // namespace

KeInput ke_input(const TaskValues& X) {
  return {.L = X(2),     .B = X(3),     .T1 = X(4),  .T2 = X(5),    .S = X(7),   .Cb = X(9),    .Cm = X(12),
          .rho = X(17),  .k = X(22),    .C = X(29),  .Vs = X(30),   .t = X(31),  .hw = X(32),   .beta = X(33),
          .W = X(34),    .psi = X(35),  .z1 = X(36), .rho_a = X(37), .z2 = X(38), .h = X(39),    .type = X(41)};
}

std::optional<qv::Refusal> refusal(const KeInput& in) {
  if (auto out = qv::first_out_of_range(in, kRanges)) return out;
  qv::SeaDat d;
  d(7) = in.type;
  if (!qv::wind_ship_type_valid(d))
    return qv::Refusal{"Ship type must be 1 to 11 (0.5 up to below 11.5)!!! Type=", {in.type}, std::nullopt};
  const float T = std::max(in.T1, in.T2);
  if (!(in.h > T)) return qv::Refusal{"Water depth h must be above the draught T!!! h,T=", {in.h, T}, std::nullopt};
  return std::nullopt;
}

std::optional<qv::Refusal> ke_refusal(float Ke) {
  return qv::first_not_positive(
      {{Ke, "Sea-margin coefficient Ke must be above 0 (the added terms take away more than the calm-water "
            "resistance)!!! Ke="}});
}

SeaMarginTask fill_task(const KeInput& in) {
  SeaMarginTask t;
  qv::ShipDat& c = t.ship;
  qv::SeaDat& d = t.sea;
  c(3) = in.L;
  c(5) = in.B;
  c(8) = in.S;
  c(10) = in.Cb;
  c(12) = qv::sgl(static_cast<double>(in.rho) * 1000.0);  // t/m3 to kg/m3
  d(1) = in.t;
  d(2) = in.k;
  d(3) = in.hw;
  d(4) = in.beta;
  d(5) = in.W;
  d(6) = in.psi;
  d(7) = in.type;
  d(8) = in.z1;
  d(9) = in.rho_a;
  d(10) = in.z2;
  d(11) = in.h;
  const float Tm = qv::sgl((static_cast<double>(in.T1) + in.T2) / 2.0);  // mean draught
  d(12) = qv::sgl(static_cast<double>(in.Cm) * in.B * Tm);               // section area A
  t.S1 = qv::sgl(static_cast<double>(in.Vs) / units::kKnot6);
  t.C = in.C;
  return t;
}

void KECALC(qv::Unit& input, float& Vs, float& C, float& Ke) {
  input.open_or_create(kTaskFile);
  TaskValues X;
  for (int i = 1; i <= kValues; ++i) input.read({X(i)});

  const KeInput in = ke_input(X);
  if (const auto refused = refusal(in)) qv::refuse(*refused);
  const SeaMarginTask t = fill_task(in);
  Ke = KEMARG(t.S1, t.C, t.ship, t.sea);
  if (const auto refused = ke_refusal(Ke)) qv::refuse(*refused);
  qv::con().write_free({"Ke=", Ke});
  Vs = in.Vs;
  C = in.C;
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

}  // namespace qv::seamargin
