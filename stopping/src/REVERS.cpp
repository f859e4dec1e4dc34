// The stopping and reversing program: acceleration from rest, free braking
// and reversing (crash stop) of a ship, by explicit Euler integration of the
// surge speed and the propeller revolutions in time (motion model: RP.cpp),
// one result record per step in "rvrsres.dat".
//
// How the run is kept sound:
//  * The time is taken as t0 + t_d + k h from an integer step count and the
//    distance run is summed in double precision: summed step by step in
//    single precision, the time would stop growing at small steps (the loop
//    would never end) and drift at 0.02 s. The stored and printed values
//    stay single precision.
//  * A time step that is not a positive number is refused, and so is one for
//    which the run to the time limit would take more than ten million
//    steps: below about 1e-3 s the single-precision state no longer takes
//    up the increments of a step, and the result file would fill the disk.
//  * Ship, propeller and engine values that the model cannot take are
//    refused, each named on a console line: a length, breadth, displaced
//    volume, density or propeller diameter that is not positive, nominal
//    revolutions that are not positive where the engine drives (modes 1 and
//    3), and a mass with added mass or a polar moment of inertia that the
//    values make zero or negative.
//  * Modes 2 and 3 with approach revolutions 0 start from the revolutions at
//    advance ratio 1.0 by its closed form (the scaling by the approach
//    revolutions gave 0 * infinity).
//  * A mode outside 1 to 3 is named on a console line; it and every refused
//    input end the run with status 1, the input kept and "rvrsres.dat"
//    left without records, so that no earlier trajectory passes for this
//    run's.
//  * "resist.dat" is opened as an existing file, so a missing one is a file
//    failure and is not created, and speeds in it that do not ascend
//    strictly are refused.
#include <cstdint>
#include <optional>
#include <string>

#include "RVRSCOM.hpp"
#include "qv/console.hpp"
#include "qv/cp866.hpp"
#include "qv/records.hpp"
#include "qv/shell.hpp"

namespace rvrs {

namespace {

using namespace qv::literals;

constexpr int kInputUnit = 1;
constexpr int kResistUnit = 2;
constexpr int kResultUnit = 3;

constexpr float kTimeLimit = 7200.0f;  // s
constexpr float kLargestStep = 0.02f;  // s
constexpr double kMostSteps = 1.0e7;   // steps of a run to the time limit

// The second input record.
struct Manoeuvre {
  float nn = 0, t0 = 0, t_d = 0, dt = 0, Vx = 0, nk = 0;
};

void banner() {
  qv::banner_lines({"Quelvarion_RVRS v1.07(auto)",
                    "This is software  for calculation of accelerated, freebrake action",
                    "and with reverse engine action.",
                    "Propeller: four-quadrant curves of the B4-70 screw series.",
                    "Results, one record a time step: rvrsres.dat",
                    "РАЗГОН, ВЫБЕГ И РЕВЕРС СУДНА"_866});
}

void read_input(qv::Unit& in, Manoeuvre& m) {
  in.read({DAN(1), DAN(2), DAN(3), DAN(4), DAN(13), DAN(5), DAN(11), DAN(6), DAN(14), DAN(15),
           DAN(16), DAN(7), DAN(8), DAN(10), DAN(9), DAN(12), DAN(17)});
  auto& con = qv::con();
  con.write_free({"Lpp,b,Tm,vd,Omega"});
  con.write_free({DAN(1), DAN(2), DAN(3), DAN(4), DAN(13)});
  con.write_free({"Ro,cv,Dp,P_D,Ae_Ao"});
  con.write_free({DAN(5), DAN(11), DAN(6), DAN(14), DAN(15)});
  con.write_free({"Zp,w,t,Psn,n_nom"});
  con.write_free({DAN(16), DAN(7), DAN(8), DAN(10), DAN(9)});
  con.write_free({"Eta_v,yx"});
  con.write_free({DAN(12), DAN(17)});

  in.read({m.nn, m.t0, m.t_d, m.dt, m.Vx, m.nk});
  con.write_free({"nn,t0,t_d,dt,Vx,nk"});
  con.write_free({m.nn, m.t0, m.t_d, m.dt, m.Vx, m.nk});
}

// Resistance curve: (0, 0) and the speed (kn) and resistance (kN) of the
// five records of "resist.dat", speeds turned into m/s. False when the speeds
// do not ascend strictly.
bool read_resistance() {
  DAN2.clear();
  qv::Unit rd(kResistUnit);
  rd.open_existing("resist.dat");
  for (int i = 1; i <= 5; ++i) rd.read({DAN2(i + 1), DAN2(i + 7)});
  rd.close();
  for (int i = 1; i <= 6; ++i) DAN2(i) = static_cast<float>(double(DAN2(i)) * 0.51444f);
  for (int i = 1; i <= 5; ++i)
    if (!(DAN2(i + 1) > DAN2(i))) return false;
  return true;
}

void write_record(qv::Unit& out, float time, float s, float V, float rpm, float thrust, float torque) {
  static const qv::Format kRecord("(6G13.5)");
  out.write(kRecord, {time, s, V, rpm, thrust, torque});
}

float rpm_of(float n) { return static_cast<float>(60.0 * n); }

// Values the motion model cannot take: a console line for each, true when
// there is one. n_nom is given in rpm, as read.
bool refused_values(const Manoeuvre& m, int mode, float n_nom) {
  bool refused = false;
  auto refuse = [&refused](const char* text, float value) {
    qv::con().write_free({text, value});
    refused = true;
  };
  if (!(DAN(1) > 0.0f)) refuse("Error: the length Lpp must be a positive number, Lpp=", DAN(1));
  if (!(DAN(2) > 0.0f)) refuse("Error: the breadth b must be a positive number, b=", DAN(2));
  if (!(DAN(4) > 0.0f)) refuse("Error: the displaced volume vd must be a positive number, vd=", DAN(4));
  if (!(DAN(5) > 0.0f)) refuse("Error: the water density Ro must be a positive number, Ro=", DAN(5));
  if (!(DAN(6) > 0.0f)) refuse("Error: the propeller diameter Dp must be a positive number, Dp=", DAN(6));
  if (mode != 2 && !(n_nom > 0.0f))
    refuse("Error: the nominal revolutions n_nom must be a positive number, n_nom=", n_nom);
  if (refused) return true;
  // The mass and the polar moment of inertia the equations divide by.
  float t = 0.0f;
  INITRP(t);
  if (!(INITRES(7) > 0.0f)) refuse("Error: the mass with added mass must be positive (check Tm and b), m=", INITRES(7));
  if (!(INITRES(5) > 0.0f))
    refuse("Error: the polar moment of inertia must be positive (check yx and Ae_Ao), J=", INITRES(5));
  if (refused) return true;

  if (!(m.dt > 0.0f)) {
    qv::con().write_free({"Error: the time step dt must be a positive number"});
    return true;
  }
  const double h = m.dt > kLargestStep ? kLargestStep : m.dt;
  const double start = double(m.t0) + m.t_d;
  if ((kTimeLimit - start) / h > kMostSteps) {
    qv::con().write_free({"Error: the run to 7200 s would take more than 10000000 time steps, dt=", m.dt,
                          "t0+t_d=", static_cast<float>(start)});
    return true;
  }
  return false;
}

void simulate(qv::Unit& out, Manoeuvre m, float n_nom_rpm) {
  const int mode = m.nn == 1.0f ? 1 : m.nn == 2.0f ? 2 : m.nn == 3.0f ? 3 : 0;
  if (mode == 0) {
    qv::con().write_free({"Error"});
    qv::con().write_free({"Error: the manoeuvre must be 1 (acceleration), 2 (free braking) or 3 (reversing), mode=",
                          m.nn});
    qv::refuse_task();
  }
  if (refused_values(m, mode, n_nom_rpm)) qv::refuse_task();

  float time = 0.0f;
  float s = 0.0f;
  std::int32_t torque_sign = 1;
  std::int32_t neq = 2;
  float Y[2] = {0.0f, 0.0f};
  float DY[2] = {0.0f, 0.0f};
  float n_start = 0.0f;  // rpm
  const float start_time = static_cast<float>(double(m.t0) + m.t_d);

  for (int i = 2; i <= 5; ++i) DAN3(i) = 1.0f;
  if (mode == 1) {
    m.Vx = 0.0f;
    write_record(out, m.t0, 0.0f, 0.0f, 0.0f, RES(1), RES(2));
    time = start_time;
    INITRP(time);
    write_record(out, time, 0.0f, 0.0f, 0.0f, RES(1), RES(2));
    n_start = static_cast<float>(0.25f * double(DAN(9)) * 60.0);
    s = 0.0f;
  } else {
    time = m.t0;
    const float V0 = static_cast<float>(double(m.Vx) * 0.51444f);
    Y[0] = V0;
    Y[1] = static_cast<float>(double(m.nk) / 60.0);
    INITRP(time);
    RP(time, neq, Y, DY);
    write_record(out, m.t0, 0.0f, V0, m.nk, RES(1), RES(2));
    time = start_time;
    const float d = static_cast<float>(double(m.Vx) * m.t_d * 0.514444f);
    if (mode == 3) RP(time, neq, Y, DY);
    write_record(out, time, d, V0, m.nk, RES(1), RES(2));
    const float nk_read = m.nk;
    m.nk = 200.0f;  // distance limit in ship lengths from here on
    // Revolutions at advance ratio (1 - w) V / (n Dp) = 1.0 at the approach speed.
    const double w = DAN(7), Dp = DAN(6);
    if (nk_read != 0.0f) {
      const float Jk = static_cast<float>((1.0 - w) * m.Vx * 0.51444f * 60.0 / (double(nk_read) * Dp));
      n_start = static_cast<float>(double(Jk) * nk_read);
    } else {
      n_start = static_cast<float>(60.0 * (1.0 - w) * m.Vx * 0.51444f / Dp);
    }
    s = d;
    if (mode == 3) torque_sign = -1;
  }

  const float h = m.dt > kLargestStep ? kLargestStep : m.dt;
  const float Vstop = static_cast<float>(double(m.Vx) * 0.5144f * 0.05f);
  DAN(18) = static_cast<float>(0.375f * double(DAN(9)));
  DAN(19) = static_cast<float>(0.25f * double(DAN(9)));
  Y[0] = static_cast<float>(double(h) * DY[0] + double(m.Vx) * 0.51444f);
  Y[1] = static_cast<float>(double(h) * DY[1] + n_start / 60.0);
  write_record(out, time, s, Y[0], rpm_of(Y[1]), RES(1), static_cast<float>(torque_sign * double(RES(2))));

  const float n_nom = DAN(9);
  const double distance_limit = double(m.nk) * DAN(1);
  double s_sum = s;
  for (std::int64_t k = 1;; ++k) {
    RP(time, neq, Y, DY);
    time = static_cast<float>(double(m.t0) + m.t_d + double(k) * h);
    Y[0] = static_cast<float>(Y[0] + double(h) * DY[0]);
    Y[1] = static_cast<float>(Y[1] + double(h) * DY[1]);
    s_sum += double(h) * Y[0];
    s = static_cast<float>(s_sum);
    if (mode == 1 && Y[1] > n_nom) Y[1] = n_nom;
    if (mode == 3) {
      if (Y[1] < -n_nom) Y[1] = -n_nom;
      if (Y[1] > n_nom) Y[1] = n_nom;
    }
    write_record(out, time, s, Y[0], rpm_of(Y[1]), RES(1), static_cast<float>(torque_sign * double(RES(2))));
    if ((mode == 1 && Y[1] < DAN(19)) || time >= kTimeLimit || Y[0] < Vstop || s >= distance_limit) break;
  }
}

}  // namespace

void REVERS() {
  clear_records();
  banner();
  load_propeller_curves();
  for (int i = 2; i <= 11; ++i) DAN3(i) = 0.0f;

  const std::string input =
      qv::select_input({"rvrsdata.dat", "tmp4.tsk"}, {{"Input file rvrsdata.dat or tmp4.tsk is absent!!!"}});
  qv::Unit in(kInputUnit);
  in.open_existing(input);

  Manoeuvre m;
  read_input(in, m);
  DAN3(1) = m.nn;
  const float n_nom_rpm = DAN(9);
  DAN(9) = static_cast<float>(double(DAN(9)) / 60.0);  // rpm -> rev/s

  qv::Unit out(kResultUnit);
  if (!read_resistance()) {
    qv::con().write_free({"Error: the speeds in resist.dat do not ascend"});
    qv::refuse_task();
  }
  out.open_or_create(kProgram.results[0]);
  qv::con().write_free({" "});
  simulate(out, m, n_nom_rpm);
  out.close();
  in.close(qv::Disposition::Delete);
}

}  // namespace rvrs
