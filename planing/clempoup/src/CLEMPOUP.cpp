// CLEMPOUP: calm-water resistance of a planing hull from the charts of
// E. P. Clement and J. D. Pope, "Stepless and stepped planing hulls: graphs
// for performance prediction and design" (David Taylor Model Basin, 1961),
// read at ten trim angles for three hull families by natural cubic splines
// (SPLTAB2.cpp); the chart resistance is completed by the air term of the
// hull (Radd1), an appendage share of the chart resistance (Radd2) and the
// wind on the superstructure (Radd3); the families are interpolated at the
// family parameter of the input record by the three-point rule.
//
// Units, precision and checks:
//  * The B charts are read at the craft's weight in thousands of
//    pounds-force, the axis of those charts (5 to 450 kN is 1.1 to 101
//    thousand pounds).
//  * The thirty case results are kept in single precision as computed and
//    passed in memory to the interpolation across the families, so that
//    they keep every digit and no file of the user's is written over.
//  * The input file is kept until the record has passed the range check and
//    the computation has given finite results, none below zero and none too
//    wide for its field of "clempoup.RES" (the check of every table
//    program, table_program.hpp), which are refused by name. The range check also holds
//    the two lengths, the area of the air term and the family parameter
//    within physical bounds (kRanges in CLEMPOUP.hpp): lengths of 0, and
//    values no craft of the charts' weights has, get the range message, as
//    a negative value does.
//  * The appendage share follows one law for every case: 0.2 x 0.194 R0
//    above Fn 4, the quadratic up to Fn 4.
//  * A build without the charts says so and computes nothing.
#include "CLEMPOUP.hpp"

#include <cmath>
#include <string>

#include "SPLTAB2.hpp"
#include "CPCHART.hpp"
#include "qv/cp866.hpp"
#include "qv/interp.hpp"
#include "qv/shell.hpp"
#include "qv/single.hpp"
#include "qv/table_program.hpp"
#include "qv/units.hpp"

namespace qv::clempoup {

namespace {

using namespace qv::literals;
using qv::sgl;

constexpr float kRho = 1.025f;         // t/m3
constexpr float kThird = 0.333333f;    // exponent of the volume in the Froude number
constexpr float kKipKn = 4.44822f;     // kN per thousand pounds-force

constexpr int kInputUnit = 10;
constexpr int kResultUnit = 12;

constexpr std::string_view kRangeMessage =
    "This method can not be use with this data because it is   outside of the range of applicability, Please "
    "check the data or   choose another method with this data ";

// The text of a refusal at one case: the text, then the family number as
// a free-format line writes a whole number.
std::string case_text(const char* text, int family) {
  std::string out = text;
  out += ' ';
  qv::edit::list_int(out, family);
  return out;
}

// What the user supplies, where, and how it enters the program.
const qv::Refusal kNoCharts{
    "The Clement-Pope charts are not in this build: put the digitised charts as clement-pope-charts.csv into "
    "../shared/data/clement-pope/ (beside the checkout, seen from its top folder), run "
    "planing/clempoup/tools/gen_cpchart.py and rebuild the program, as \"Published data you supply\" tells "
    "(docs/developers.md). No results.",
    {},
    std::nullopt};

}  // namespace

std::optional<qv::Refusal> refusal_of_results(const ClemPoupRun& run) {
  struct Positive { const char* text; float CaseResult::*value; };
  const Positive positive[] = {{"Chart key Q must be above 0!!! family,TAU,Q=", &CaseResult::q},
                               {"C-chart value Z3 must be above 0!!! family,TAU,Z3=", &CaseResult::z3}};
  struct Named { const char* text; float CaseResult::*value; };
  const Named names[] = {{"Vs is not a finite number!!! family,TAU=", &CaseResult::vs},
                         {"Fn is not a finite number!!! family,TAU=", &CaseResult::fn},
                         {"R0 is not a finite number!!! family,TAU=", &CaseResult::r0},
                         {"Radd is not a finite number!!! family,TAU=", &CaseResult::radd}};
  for (int f = 0; f < kFamilies; ++f)
    for (int k = 0; k < kTrims; ++k) {
      const CaseResult& c = run.cases[f][k];
      for (const Positive& p : positive)
        if (!(c.*p.value > 0.0f)) return qv::Refusal{case_text(p.text, f + 1), {kTrimColumn[k], c.*p.value}, {}};
      for (const Named& n : names)
        if (!std::isfinite(c.*n.value)) return qv::Refusal{case_text(n.text, f + 1), {kTrimColumn[k]}, {}};
    }
  for (const ResultRow& r : run.rows)
    for (float v : {r.vs, r.fn, r.r0, r.radd, r.total})
      if (!std::isfinite(v)) return qv::Refusal{"The family interpolation gives no finite result!!! TAU=", {r.tau}, {}};
  return std::nullopt;
}

bool in_range(const ClemPoupInput& in) { return !out_of_range(in); }

std::optional<qv::Refusal> out_of_range(const ClemPoupInput& in) {
  if (auto refused = qv::first_out_of_range(in, kRanges)) return refused;
  if (!(in.in2 >= 0.0f)) return qv::Refusal{"The second value IN2 must not be negative!!! IN2=", {in.in2}, {}};
  return std::nullopt;
}

float b_abscissa(float in1) { return sgl(in1 / static_cast<double>(kKipKn)); }

float radd2(float fn, float r0) {
  const double f = fn;
  if (fn > 4.0f) return sgl(static_cast<double>(0.2f) * 0.194f * r0);
  return sgl(0.01f * (2.07f - 1.76f * f + 1.52f * f * f) * 0.194f * r0);
}

CaseResult compute_case(const ChartFamily& charts, int trim, const ClemPoupInput& in) {
  const float tau = kBChartTrim[trim];
  const Chart& b = charts.b[trim];
  const float x1 = sgl(static_cast<double>(in.in4) / in.in3);
  const float z1 = SPLTAB2(charts.a.n, charts.a.x, charts.a.key, charts.a.z, x1, tau);
  const float q = sgl(static_cast<double>(z1) / x1);
  const float z2 = SPLTAB2(b.n, b.x, b.key, b.z, b_abscissa(in.in1), q);
  const float z3 = SPLTAB2(charts.c.n, charts.c.x, charts.c.key, charts.c.z, tau, q);
  const float a = sgl(static_cast<double>(in.in3) * in.in3 / q);
  CaseResult r{};
  r.q = q;
  r.z3 = z3;
  r.r0 = sgl(static_cast<double>(in.in1) * z2);
  const double v = qv::sqrt_single(2.0 * in.in1 / (static_cast<double>(a) * z3 * tau * kRho));
  r.vs = sgl(v / units::kKnot6);
  const float vol3 = qv::pow_single(in.in1 / (static_cast<double>(kRho) * units::kG), kThird);
  r.fn = sgl(v / qv::pow_single(static_cast<double>(units::kG) * vol3, 0.5f));
  const double radd1 = v * v * kRho * a * 0.4f / 2000.0f;
  const double radd3 = 1.23f * (v + 5.0f) * (v + 5.0f) * in.in5 / 2000.0f;
  r.radd = sgl(sgl(radd1) + static_cast<double>(radd2(r.fn, r.r0)) + sgl(radd3));
  return r;
}

ClemPoupRun compute(const ClemPoupInput& in, const ChartSet& charts) {
  ClemPoupRun run{};
  for (int f = 0; f < kFamilies; ++f)
    for (int j = 0; j < kTrims; ++j) {
      // Trim angles 1.0 upwards; the first record holds the largest.
      run.cases[static_cast<std::size_t>(f)][static_cast<std::size_t>(kTrims - 1 - j)] =
          compute_case(charts.family[f], j, in);
    }
  for (int k = 0; k < kTrims; ++k) {
    auto across = [&](float CaseResult::*value) {
      float v[kFamilies];
      for (int f = 0; f < kFamilies; ++f) v[f] = run.cases[static_cast<std::size_t>(f)][static_cast<std::size_t>(k)].*value;
      return qv::SFINEX1(kFamilies, v, kFamilyNode, in.in6);
    };
    ResultRow& r = run.rows[static_cast<std::size_t>(k)];
    r.vs = across(&CaseResult::vs);
    r.fn = across(&CaseResult::fn);
    r.tau = kTrimColumn[k];
    r.r0 = across(&CaseResult::r0);
    r.radd = across(&CaseResult::radd);
    r.total = sgl(static_cast<double>(r.r0) + r.radd);
  }
  return run;
}

void CLEMPOUP(const ChartSet* charts) {
  // The record of "clempoup.RES": Vs, Fn, TAU, R0, Radd, R0 + Radd.
  static const qv::Format record("(6f10.3)");
  static constexpr qv::Column kColumns[] = {
      {"Speed", "Vs", "kn"},
      {"Froude number", "Fn", ""},
      {"Trim angle", "TAU", "degrees"},
      {"Chart resistance", "R0", "kN"},
      {"Added resistance", "Radd", "kN"},
      {"Total resistance", "R0+Radd", "kN"},
  };
  qv::run_table_program(qv::TableProgram<ClemPoupInput, ClemPoupRun>{
      .banner =
          [] {
            qv::banner_positioned(
                {{10, 2, "Quelvarion_ClemPoup v1.01$"},
                 {11, 2, "This is software for calculation of planing ships by Clement-Poup 1961 method$"},
                 {12, 2, "Three hull families at ten trim angles, 1.0 to 5.5 degrees.$"},
                 {13, 2, "Input: clempoup.dat; results: clempoup.RES.$"},
                 {14, 2, "Сопротивление глиссирующего судна по диаграммам Клемента-Поупа.$"_866}},
                15, "$");
          },
      .select_input =
          [] {
            return qv::select_input({"clempoup.dat"},
                                    {{"Input data file is NOT exist!!!"}, {"Отсутствует файл исходных данных!!!"_866}});
          },
      .input_unit = kInputUnit,
      .read =
          [](qv::Unit& input, const std::string&) {
            ClemPoupInput in{};
            input.read({in.in1, in.in2, in.in3, in.in4, in.in5, in.in6});
            return in;
          },
      .echo = {},
      // The range message, then the line naming the value.
      .check =
          [](const ClemPoupInput& in) {
            auto outside = out_of_range(in);
            if (outside) qv::con().write_free({kRangeMessage});
            return outside;
          },
      .compute =
          [charts](const ClemPoupInput& in) {
            if (charts == nullptr) qv::refuse(kNoCharts);
            ClemPoupRun run = compute(in, *charts);
            if (auto refused = refusal_of_results(run)) qv::refuse(*refused);
            return run;
          },
      .results =
          [](const ClemPoupInput&, const ClemPoupRun& run) {
            qv::ResultTable table{kProgram.results[0], &record, kColumns, 2, {}};
            for (const ResultRow& r : run.rows)
              table.values.insert(table.values.end(), {r.vs, r.fn, r.tau, r.r0, r.radd, r.total});
            return table;
          },
      .result_unit = kResultUnit,
      .keeps_input = {},
  });
}

}  // namespace qv::clempoup
