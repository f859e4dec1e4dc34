// SEAMARGN: the sea-margin coefficient Ke of one ship at one speed, from the
// front-end's task file "TMPke.txt" (45 values, one a line) to "out.txt".
//
// The program in three steps: the 45 values read and the ones the method
// uses taken into a KeInput (ke_input); the task checked (refusal, a
// qv::Refusal naming the value), the records of the terms filled
// (fill_task) and Ke computed (KEMARG); Ke written. KECALC reads and
// computes, SEAMARGN drives and writes.
#pragma once

#include <array>
#include <optional>

#include "qv/records.hpp"
#include "qv/refusal.hpp"
#include "qv/seamargin.hpp"
#include "qv/shell.hpp"
#include "qv/shipdat.hpp"

namespace qv::seamargin {

// The 45 values of the task file in file order, X(1) .. X(45).
struct TaskValues {
  std::array<float, 46> x{};  // x[0] unused
  float& operator()(int i) { return x[static_cast<std::size_t>(i)]; }
  float operator()(int i) const { return x[static_cast<std::size_t>(i)]; }
};

// The values of the task that the sea-margin method uses, X(i) of the file;
// the others are read and not used.
struct KeInput {
  float L;      // X(2)  length, m
  float B;      // X(3)  breadth, m
  float T1;     // X(4)  first draught, m
  float T2;     // X(5)  second draught, m
  float S;      // X(7)  wetted surface, m2
  float Cb;     // X(9)  block coefficient
  float Cm;     // X(12) section-area coefficient: A = Cm B (T1 + T2) / 2
  float rho;    // X(17) water density, t/m3
  float k;      // X(22) hull roughness, um
  float C;      // X(29) calm-water total resistance coefficient
  float Vs;     // X(30) ship speed, m/s
  float t;      // X(31) fouling time of the roughness growth, years
  float hw;     // X(32) wave parameter of the speed-loss table (no wave term below 1)
  float beta;   // X(33) wave heading, degrees off the bow
  float W;      // X(34) wind speed, m/s
  float psi;    // X(35) wind angle, degrees off the bow
  float z1;     // X(36) first wind-profile argument (a height), m
  float rho_a;  // X(37) air density, kg/m3: the multiplier of the wind term (0: no wind term)
  float z2;     // X(38) second wind-profile argument (a height), m
  float h;      // X(39) water depth, m
  float type;   // X(41) ship type of the wind tables, 1 to 11 after rounding
};

KeInput ke_input(const TaskValues& X);

// The wave term works only from a wave parameter of 1 up; below it the
// block coefficient and the wave heading are not used.
inline bool in_waves(const KeInput& in) { return in.hw >= 1.0f; }

// The physical range of each value the method uses: generous bounds that no
// real ship, boat or model falls outside, so that a value outside is a wrong
// sign, a zero, a typing slip or a value in another unit.
inline constexpr qv::Range<KeInput> kRanges[] = {
    // boats and tank models of a metre or two up to the largest ships, 460 m
    {&KeInput::L, {"Length", "L", "m", 1.0f, 3000.0f}},
    // tank models from 0.2 m up to beams of 70 m
    {&KeInput::B, {"Breadth", "B", "m", 0.1f, 500.0f}},
    // tank models from 0.05 m up to the deepest draughts, 30 m
    {&KeInput::T1, {"First draught", "T1", "m", 0.01f, 300.0f}},
    {&KeInput::T2, {"Second draught", "T2", "m", 0.01f, 300.0f}},
    // tank models from 0.2 m2 up to the largest ships, 30 000 m2
    {&KeInput::S, {"Wetted surface", "S", "m2", 0.01f, 300000.0f}},
    // fast craft 0.35 up to full ships 0.88; above 1 no hull
    {&KeInput::Cb, {"Block coefficient", "Cb", "", 0.1f, 1.0f}, in_waves},
    // deep-V craft 0.5 up to full midship sections 0.998; above 1 no hull
    {&KeInput::Cm, {"Section-area coefficient", "Cm", "", 0.1f, 1.0f}},
    // fresh to the saltiest sea water, 1.000 to 1.030 t/m3
    {&KeInput::rho, {"Water density", "rho", "t/m3", 0.9f, 1.1f}},
    // a smooth hull 0 and new paint 75 to 150 um up to heavy fouling, 1000 um
    {&KeInput::k, {"Hull roughness", "k", "um", 0.0f, 10000.0f}},
    // ships 0.0015 up to models and fast craft 0.01; the coefficient x1000
    // (1.5 to 10) is another scale
    {&KeInput::C, {"Resistance coefficient", "C", "", 0.0001f, 0.1f}},
    // a ship creeping at 0.5 m/s up to fast craft at 30 m/s
    {&KeInput::Vs, {"Ship speed", "Vs", "m/s", 0.1f, 100.0f}},
    // a hull just cleaned 0 up to twice the longest time between dockings
    // (qv/seamargin.hpp)
    {&KeInput::t, {"Fouling time", "t", "years", qv::kFoulingTimeRange.lo, qv::kFoulingTimeRange.hi}},
    // calm 0; the table runs from 0.5 to 2
    {&KeInput::hw, {"Wave parameter", "hw", "", 0.0f, 30.0f}},
    // head seas 0 to following seas 180 on either side
    {&KeInput::beta, {"Wave heading", "beta", "deg", -180.0f, 180.0f}, in_waves},
    // calm 0 up to hurricanes, 35 m/s and more
    {&KeInput::W, {"Wind speed", "W", "m/s", 0.0f, 100.0f}},
    // head wind 0 to following wind 180, on either side
    {&KeInput::psi, {"Wind angle", "psi", "deg", 0.0f, 180.0f}},
    // heights from the waterline up to 70 m; the profile is flat from 24 m
    {&KeInput::z1, {"Wind-profile argument", "z1", "m", 0.0f, 1000.0f}},
    // air at sea level, 1.15 to 1.45 kg/m3; 0 leaves the wind term out
    // (qv/seamargin.hpp)
    {&KeInput::rho_a,
     {"Air density", "rho_a", "kg/m3", qv::kAirDensityRange.lo, qv::kAirDensityRange.hi, qv::kAirDensityRange.or_zero}},
    {&KeInput::z2, {"Wind-profile argument", "z2", "m", 0.0f, 1000.0f}},
    // a shallow tank or river of a few decimetres up to the deepest sea,
    // 11 000 m
    {&KeInput::h, {"Water depth", "h", "m", 0.01f, 100000.0f}},
};

// Why the task gives no meaningful Ke, if it does not: a value outside its
// range (in the order of the table), a ship type without an entry in the
// wind tables, or a depth that does not exceed the deeper draught.
std::optional<qv::Refusal> refusal(const KeInput& in);

// The refusal of a computed Ke that is not above 0 (or no number): no
// service resistance of a ship.
std::optional<qv::Refusal> ke_refusal(float Ke);

// What the terms read: the ship and sea-state records, the speed argument
// S1 in knots and the calm-water resistance coefficient C.
struct SeaMarginTask {
  qv::ShipDat ship;
  qv::SeaDat sea;
  float S1 = 0.0f;
  float C = 0.0f;
};

// Fills the records from the values: L, B, wetted surface, Cb, water density
// (t/m3 to kg/m3), roughness, fouling time, waves, wind, depth, ship type
// and the section area A = Cm B Tm with the mean draught Tm.
SeaMarginTask fill_task(const KeInput& in);

// KECALC: reads the 45 values from the open task file, refuses a task
// outside its ranges (its console line, "out.txt" left without records, the
// task file kept, status 1), fills the records and computes Ke, refusing a
// Ke that is not above 0 in the same way. Vs is the
// ship speed in m/s (X(30)), C the coefficient X(29).
void KECALC(qv::Unit& input, float& Vs, float& C, float& Ke);

// The program: its name, its kind of free-format output, its result file,
// its help.
inline const qv::Program kProgram{
    "Quelvarion_SeaMargin", qv::ListKind::Wide, {"out.txt"},
    {"the sea-margin coefficient of one ship at one speed",
     {"TMPke.txt (the task), deleted once the results are written"},
     {"out.txt"},
     "docs/seamargin.md"}};

// The program's main routine.
void SEAMARGN();

}  // namespace qv::seamargin
