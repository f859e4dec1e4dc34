// BUNKOV: resistance of a planing hull by Bunkov's planing-hull series
// (M. Bunkov's systematic series of planing hulls): four quantities of the
// parent hull (resistance-to-weight ratio, wetted-length ratio, wetted-area
// factor, trim angle) interpolated from the series curves over the volumetric
// Froude number and the load coefficient, a regression correction for the
// deviations of the hull from the parent (DEPSCF.hpp), and the resistance of
// the geometrically scaled parent model carried over to the ship with the
// ITTC-1957 friction line and an allowance of 0.00015.
//
// The reference area and the checks:
//  * The wetted areas are the wetted-area factor (wetted area over
//    vol^(2/3)) times the reference area, so a reference area given as 0
//    stands for vol^(2/3), the area the factor is taken over; a positive
//    one is the user's own. (L B as the reference area would wet each hull
//    several times over and give a negative residuary resistance.)
//  * A record the method cannot compute is refused before the input file is
//    deleted: a value outside its physical range (kRanges in BUNKOV.hpp), a
//    centre of gravity beyond the length, a Reynolds number of model or
//    ship not above 100 (the friction line has no meaning there), a result
//    that is no finite number, or one below zero or too wide for its field
//    of "bunkov00.res" (the check of every table program,
//    table_program.hpp). One line names the value; the input is kept and
//    "bunkov00.res" is left without records. The result file is opened
//    only when the results are there to be written.
//  * A build without the series curves says so and computes nothing, once
//    the record has been read and checked: a typing slip is reported in
//    any build.
#include "BUNKOV.hpp"

#include <cmath>
#include <optional>
#include <span>
#include <string_view>

#include "qv/cp866.hpp"
#include "qv/friction.hpp"
#include "qv/interp.hpp"
#include "qv/refusal.hpp"
#include "qv/shell.hpp"
#include "qv/single.hpp"
#include "qv/table_program.hpp"
#include "qv/units.hpp"

namespace qv::bunkov {

namespace {

using namespace qv::literals;
using qv::sgl;
using qv::abscissae_first::SFINEX1;

constexpr float kBasinRho = 1020.0f;      // kg/m3
constexpr float kBasinNu = 1.15e-6f;      // m2/s
constexpr float kModelLength = 2.94f;     // m
constexpr float kModelBreadth = 0.56f;    // m
constexpr float kParentLB = 5.25f;
constexpr float kParentBeta = 15.5f;      // degrees
constexpr float kParentXdL = 0.4f;
constexpr float kParentCd = 0.598f;
constexpr float kDegPerRad = 57.3f;
constexpr float kAllowance = 0.00015f;
constexpr float kVolExponent = 0.33333f;

constexpr int kInputUnit = 10;
constexpr int kResultUnit = 11;
const std::string_view kResultName = kProgram.results[0];

// What the user supplies, where, and how it enters the program.
const qv::Refusal kNoCurves{
    "The Bunkov series curves are not in this build: put the published curves as bunkov-curves.csv into "
    "../shared/data/bunkov/ (beside the checkout, seen from its top folder), run "
    "planing/bunkov/tools/gen_bunkov_curves.py and rebuild the program, as \"Published data you supply\" "
    "tells (docs/developers.md). No results.",
    {},
    std::nullopt};

// The centre of gravity lies within the hull: from the transom at most the
// length forward. (The series' range is 0.325 to 0.475 of L, with warnings
// beyond it.)
constexpr qv::Bound kCentreOfGravity{"Centre of gravity from the transom to length", "Xd/L", "", 0.0f, 1.0f};

}  // namespace

std::optional<qv::Refusal> refusal_of_record(const BunkovInput& in) {
  if (auto refused = qv::first_out_of_range(in, kRanges)) return refused;
  return qv::out_of_bound(sgl(static_cast<double>(in.Xd) / in.L), kCentreOfGravity);
}

std::optional<qv::Refusal> refusal_of_results(const BunkovRun& run) {
  for (const Speed& s : run.speed) {
    if (!(s.Re_m > 100.0f))
      return qv::Refusal{"Model Reynolds number must be above 100!!! FnD,Re_m=", {s.FnD, s.Re_m}, std::nullopt};
    if (!(s.Re > 100.0f))
      return qv::Refusal{"Ship Reynolds number must be above 100!!! FnD,Re=", {s.FnD, s.Re}, std::nullopt};
    struct Result { const char* text; float value; };
    const Result results[] = {{"Vs is not a finite number!!! FnD=", s.Vs},
                              {"Fi is not a finite number!!! FnD=", s.fi.at_cd},
                              {"Rf is not a finite number!!! FnD=", s.Rf},
                              {"Rr is not a finite number!!! FnD=", s.Rr},
                              {"Rt is not a finite number!!! FnD=", s.Rt}};
    for (const Result& r : results)
      if (!std::isfinite(r.value)) return qv::Refusal{r.text, {s.FnD}, std::nullopt};
  }
  return std::nullopt;
}

Derived derive(const BunkovInput& in) {
  Derived d{};
  const double B = in.B;
  d.W = sgl(in.D * static_cast<double>(units::kG) * 1000.0);
  d.vol = sgl(in.D * 1000.0 / in.rho);
  d.Cd = sgl(d.W / (static_cast<double>(in.rho) * units::kG) / (B * B * B));
  d.LB = sgl(in.L / B);
  d.XdL = sgl(static_cast<double>(in.Xd) / in.L);
  d.BtrB = sgl(in.Btr / B);
  d.vol3 = qv::pow_single(d.vol, kVolExponent);
  d.S = (in.S == 0.0f) ? sgl(static_cast<double>(d.vol3) * d.vol3) : in.S;
  d.sq = qv::sqrt_single(static_cast<double>(units::kG) * d.vol3);
  d.m = sgl(B / kModelBreadth);
  const double m = d.m;
  d.Dm = sgl(in.D / (m * m * m));
  d.Sm = sgl(d.S / (m * m));
  d.Wm = sgl(d.Dm * static_cast<double>(units::kG) * 1000.0);
  d.dXd = sgl(static_cast<double>(d.XdL) - kParentXdL);
  d.dCd = sgl(static_cast<double>(d.Cd) - kParentCd);
  d.daL = sgl(static_cast<double>(d.LB) - kParentLB);
  d.dBeta = sgl((static_cast<double>(in.Beta) - kParentBeta) / kDegPerRad);
  return d;
}

std::array<float, kDepsNodes> deps_nodes(const Derived& d) {
  const double x = d.dXd, c = d.dCd, a = d.daL, b = d.dBeta;
  // The terms in the order of the table's rows.
  const double term[kDepsTerms] = {x,         c,     a,     b,     x * x / 2, c * c / 2, a * a / 2,
                                   b * b / 2, x * c, x * a, x * b, c * a,     c * b,     b * a};
  std::array<float, kDepsNodes> deps{};
  for (int k = 0; k < kDepsNodes; ++k) {
    float sum = 0.0f;
    for (int j = 0; j < kDepsTerms; ++j) sum = sgl(sum + kDepscf[j][k] * term[j]);
    deps[static_cast<std::size_t>(k)] = sum;
  }
  return deps;
}

SeriesValue series_value(const SeriesGroup (&groups)[kGroups], float fnd, float cd) {
  float at_cd[kGroups], parent[kGroups];
  for (int g = 0; g < kGroups; ++g) {
    const SeriesGroup& grp = groups[g];
    float curve[kCurvesPerGroup];
    for (int c = 0; c < kCurvesPerGroup; ++c) curve[c] = SFINEX1(grp.points, grp.fnd, grp.curve[c], fnd);
    at_cd[g] = SFINEX1(kCurvesPerGroup, kCdser, curve, cd);
    parent[g] = SFINEX1(kCurvesPerGroup, kCdser, curve, kParentCd);
  }
  // Across the groups the load coefficients serve as abscissae again.
  return {SFINEX1(kGroups, kCdser, at_cd, cd), SFINEX1(kGroups, kCdser, parent, kParentCd)};
}

BunkovRun compute(const BunkovInput& in, const SeriesCurves& curves) {
  BunkovRun run{};
  const Derived& d = run.d = derive(in);
  run.dEps = deps_nodes(d);
  for (int i = 0; i < kSpeeds; ++i) {
    Speed& s = run.speed[static_cast<std::size_t>(i)];
    s.FnD = sgl(1.0 + 0.25 * i);
    s.Vms = sgl(static_cast<double>(s.FnD) * d.sq);
    s.Vs = sgl(s.Vms / static_cast<double>(units::kKnot5));

    s.eps = series_value(curves.group[kEps], s.FnD, d.Cd);
    s.dEpsF = SFINEX1(kDepsNodes, kDepsFnD, run.dEps.data(), s.FnD);
    // The correction enters the model resistance divided by 10.
    s.Rm = sgl((s.eps.parent + s.dEpsF / 10.0) * d.Wm);

    s.llc = series_value(curves.group[kLLc], s.FnD, d.Cd);
    s.Lcm = sgl(static_cast<double>(s.llc.parent) * kModelLength);
    s.Lcs = sgl(static_cast<double>(s.llc.parent) * in.L);

    s.omv = series_value(curves.group[kOmV], s.FnD, d.Cd);
    s.Omm = sgl(static_cast<double>(s.omv.parent) * d.Sm);

    s.fi = series_value(curves.group[kFi], s.FnD, d.Cd);

    const double vm = s.Vm = sgl(s.Vms / static_cast<double>(qv::sqrt_single(d.m)));
    s.Cmo = sgl(2.0 * s.Rm / (static_cast<double>(kBasinRho) * vm * vm * s.Omm));
    s.Re_m = sgl(vm * s.Lcm / static_cast<double>(kBasinNu));
    s.Re = sgl(static_cast<double>(s.Vms) * s.Lcs / in.nu);
    s.Cfo_m = qv::ITTC57(s.Re_m);
    s.Cfo = qv::ITTC57(s.Re);
    s.Co = sgl(static_cast<double>(s.Cmo) - s.Cfo_m);
    s.Cm = sgl(static_cast<double>(s.Cfo) + s.Co + kAllowance);

    const double vms = s.Vms;
    s.q = sgl(in.rho * vms * vms / 2.0 * d.S * s.omv.at_cd);
    s.Rf = sgl(static_cast<double>(s.Cfo) * s.q);
    s.Rr = sgl(static_cast<double>(s.Co) * s.q);
    s.Rt = sgl(static_cast<double>(s.Cm) * s.q);
  }
  return run;
}

void print_warnings(const Derived& d, const BunkovInput& in) {
  auto& con = qv::con();
  if (d.LB > 7.0f || d.LB < 3.75f) con.write_free({"L/B   вне диапазона 3,5 ... 7,0"_866});
  if (in.Beta > 21.0f || in.Beta < 12.0f) con.write_free({"Beta на миделе вне диапазона 12 ... 21 град"_866});
  if (d.BtrB > 1.0f || d.BtrB < 0.675f) con.write_free({"Btr/B вне диапазона  0,675 ... 1,0 "_866});
  if (d.XdL > 0.475f || d.XdL < 0.325f) con.write_free({"Xd/L  вне диапазона  0,325 ... 0,475 "_866});
  if (d.Cd > 0.9f || d.Cd < 0.427f) con.write_free({"Cd    вне диапазона  0,427 ... 0,9 "_866});
}

void print_derived(const BunkovRun& run) {
  auto& con = qv::con();
  const Derived& d = run.d;
  // No speed is known yet: the Froude number of this line is shown as 0.
  con.write_free({"al,XdL,Cd,FnD=", d.LB, d.XdL, d.Cd, 0.0f});
  con.write_free({"m=", d.m});
  con.write_free({"dXd  =", d.dXd});
  con.write_free({"dCd  =", d.dCd});
  con.write_free({"daL  =", d.daL});
  con.write_free({"dBeta=", d.dBeta});
  for (int k = 0; k < kDepsNodes; ++k) {
    con.write_free({"Fr_d=", k + 1, kDepsFnD[k]});
    con.write_free({"Fr_d,dEps =", kDepsFnD[k], run.dEps[static_cast<std::size_t>(k)]});
  }
  con.write_free({"dEps =", std::span<const float>(run.dEps)});
}

void print_speed(const Speed& s, const Derived& d) {
  auto& con = qv::con();
  con.write_free({" "});
  con.write_free({"FnD =", s.FnD});
  con.write_free({"Vms =", s.Vms});
  con.write_free({"Vs  =", s.Vs});
  con.write_free({"Eps =", s.eps.at_cd, s.eps.parent});
  con.write_free({"Eps+dEps =", s.dEpsF, sgl(static_cast<double>(s.eps.parent) + s.dEpsF)});
  con.write_free({"Rm  =", s.Rm, sgl(static_cast<double>(s.eps.at_cd) * d.Wm)});
  con.write_free({"L_Lc=", s.llc.at_cd, s.llc.parent});
  con.write_free({"Lc m =", s.Lcm, s.Lcs});
  con.write_free({"Om_V=", s.omv.at_cd, s.omv.parent});
  con.write_free({"Om/V m =", s.Omm});
  con.write_free({"Fi  =", s.fi.at_cd, s.fi.parent});
  con.write_free({"X s =", s.eps.at_cd, s.llc.at_cd, s.omv.at_cd, s.fi.at_cd});
  con.write_free({"X m =", s.eps.parent, s.llc.parent, s.omv.parent, s.fi.parent});
  con.write_free({"Vms m =", s.Vm});
  con.write_free({"Cmo =", s.Cmo});
  con.write_free({"Re_m,Re =", sgl(s.Re_m * static_cast<double>(1.0e-6f)), sgl(s.Re * static_cast<double>(1.0e-6f))});
  con.write_free({"Cfo_m,Cfo =", s.Cfo_m, s.Cfo});
  con.write_free({"Co   =", s.Co});
  con.write_free({"Cm   =", s.Cm});
  con.write_free({"Rf,Rr,Rt [kN]  =", sgl(s.Rf / 1000.0), sgl(s.Rr / 1000.0), sgl(s.Rt / 1000.0)});
}

void BUNKOV(const SeriesCurves* curves) {
  // The record of "bunkov00.res": Vs, FnD, Fi, Rf, Rr, Rt.
  static const qv::Format record("(7g12.4)");
  static constexpr qv::Column kColumns[] = {
      {"Speed", "Vs", "kn"},
      {"Volumetric Froude number", "FnD", ""},
      {"Trim angle", "Fi", "degrees", false},
      {"Frictional resistance", "Rf", "kN"},
      {"Residuary resistance", "Rr", "kN"},
      {"Total resistance", "Rt", "kN"},
  };
  qv::run_table_program(qv::TableProgram<BunkovInput, BunkovRun>{
      .banner =
          [] {
            qv::banner_positioned(
                {{12, 2, "Quelvarion_Bunkov v1.04$"},
                 {13, 2,
                  "This is software  for calculation of resistance and power prediction planing    ships by "
                  "method M.Bunkov.$"},
                 {14, 28, "Volumetric Froude numbers 1.0 to 4.75.$"},
                 {15, 2, "Input: Bunkdata.dat, or tmp7.tsk from the front-end; results: bunkov00.res.$"},
                 {16, 2, "Сопротивление глиссирующего судна по серии Бункова.$"_866}},
                17);
          },
      .select_input =
          [] {
            return qv::select_input(
                {"Bunkdata.dat", "tmp7.tsk"},
                {{"INPUT FILE NOT EXIST!!!$", 18}, {"ОТСУТСТВУЕТ ФАЙЛ ИСХОДНЫХ ДАННЫХ!!!$"_866, 19}});
          },
      .input_unit = kInputUnit,
      .read =
          [](qv::Unit& input, const std::string&) {
            BunkovInput in{};
            input.read({in.L, in.B, in.unused, in.D, in.Xd, in.Btr, in.Beta, in.S, in.rho, in.nu});
            return in;
          },
      .echo =
          [](const BunkovInput& in) {
            qv::con().write_free({in.L, in.B, in.unused, in.D, in.Xd, in.Btr, in.Beta, in.S, in.rho, in.nu});
          },
      .check = refusal_of_record,
      // A build without the curves refuses once the record has been read
      // and checked, so that a typing slip is named in any build.
      .compute =
          [curves](const BunkovInput& in) {
            if (curves == nullptr) qv::refuse(kNoCurves);
            BunkovRun run = compute(in, *curves);
            if (auto refused = refusal_of_results(run)) qv::refuse(*refused);
            print_warnings(run.d, in);
            print_derived(run);
            for (const Speed& s : run.speed) print_speed(s, run.d);
            return run;
          },
      .results =
          [](const BunkovInput&, const BunkovRun& run) {
            qv::ResultTable table{kResultName, &record, kColumns, 1, {}};
            for (const Speed& s : run.speed)
              table.values.insert(table.values.end(), {s.Vs, s.FnD, s.fi.at_cd, sgl(s.Rf / 1000.0),
                                                       sgl(s.Rr / 1000.0), sgl(s.Rt / 1000.0)});
            return table;
          },
      .result_unit = kResultUnit,
      .keeps_input = {},
  });
}

}  // namespace qv::bunkov
