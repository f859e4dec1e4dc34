// REVERS, the main routine of the stopping program, and its reading and
// writing: the banner, the input file with its echo, "resist.dat", and the
// result records into "rvrsres.dat".
//
//  * A mode outside 1 to 3 is named on a console line after the line
//    "Error"; it and every refused input end the run with status 1, the
//    input kept and "rvrsres.dat" left without records, so that no earlier
//    trajectory passes for this run's.
//  * "resist.dat" is opened as an existing file, so a missing one is a file
//    failure and is not created.
#include <string>

#include "REVERS.hpp"
#include "qv/console.hpp"
#include "qv/cp866.hpp"

namespace qv::stopping {

namespace {

using namespace qv::literals;

constexpr int kInputUnit = 1;
constexpr int kResistUnit = 2;
constexpr int kResultUnit = 3;
constexpr const char* kResistFile = "resist.dat";

void banner() {
  qv::banner_lines({"Quelvarion_RVRS v1.07(auto)",
                    "This is software  for calculation of accelerated, freebrake action",
                    "and with reverse engine action.",
                    "Propeller: four-quadrant curves of the B4-70 screw series.",
                    "Results, one record a time step: rvrsres.dat",
                    "РАЗГОН, ВЫБЕГ И РЕВЕРС СУДНА"_866});
}

// The two reads of the input file, each echoed on the console.
RvrsInput read_input(qv::Unit& in) {
  RvrsInput r{};
  in.read({r.Lpp, r.b, r.Tm, r.vd, r.Omega, r.Ro, r.cv, r.Dp, r.P_D, r.Ae_Ao, r.Zp, r.w, r.t, r.Psn, r.n_nom,
           r.Eta_v, r.yx});
  auto& con = qv::con();
  con.write_free({"Lpp,b,Tm,vd,Omega"});
  con.write_free({r.Lpp, r.b, r.Tm, r.vd, r.Omega});
  con.write_free({"Ro,cv,Dp,P_D,Ae_Ao"});
  con.write_free({r.Ro, r.cv, r.Dp, r.P_D, r.Ae_Ao});
  con.write_free({"Zp,w,t,Psn,n_nom"});
  con.write_free({r.Zp, r.w, r.t, r.Psn, r.n_nom});
  con.write_free({"Eta_v,yx"});
  con.write_free({r.Eta_v, r.yx});

  in.read({r.nn, r.t0, r.t_d, r.dt, r.Vx, r.nk});
  con.write_free({"nn,t0,t_d,dt,Vx,nk"});
  con.write_free({r.nn, r.t0, r.t_d, r.dt, r.Vx, r.nk});
  return r;
}

// The five records of "resist.dat": speed (kn) and resistance (kN), the rest
// of each record skipped.
ResistanceCurve read_resistance() {
  ResistanceCurve points{};
  qv::Unit rd(kResistUnit);
  rd.open_existing(kResistFile);
  for (ResistancePoint& p : points) rd.read({p.V, p.R});
  rd.close();
  return points;
}

// The refusal's console line, after the line "Error" when the mode is
// unknown, and the end of the run with nothing computed.
[[noreturn]] void refuse(const qv::Refusal& refused, const RvrsInput& in) {
  if (!known_mode(in.nn)) qv::con().write_free({"Error"});
  qv::refuse(refused);
}

}  // namespace

std::vector<std::string> files_read() { return {kResistFile}; }

void write_result(qv::RecordOut& out, const ResultRecord& r) {
  static const qv::Format kRecord("(6G13.5)");
  out.write(kRecord, {r.time, r.s, r.V, r.rpm, r.thrust, r.torque});
}

void REVERS() {
  banner();
  const std::string input_name =
      qv::select_input({"rvrsdata.dat", "tmp4.tsk"}, {{"Input file rvrsdata.dat or tmp4.tsk is absent!!!"}});
  qv::Unit in(kInputUnit);
  in.open_existing(input_name);
  const RvrsInput input = read_input(in);
  const ResistanceCurve points = read_resistance();
  qv::con().write_free({" "});
  if (auto refused = refusal_of_run(input, points)) refuse(*refused, input);

  RvrsState state;
  start_run(state, input, points);
  qv::Unit out(kResultUnit);
  out.open_or_create(kProgram.results[0]);
  const Manoeuvre m{input.nn, input.t0, input.t_d, input.dt, input.Vx, input.nk};
  if (auto refused = simulate(state, m, [&out](const ResultRecord& r) { write_result(out, r); }))
    refuse(*refused, input);
  out.close();
  in.close(qv::Disposition::Delete);
}

}  // namespace qv::stopping
