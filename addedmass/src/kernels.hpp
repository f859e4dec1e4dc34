// The heavy loops of the added-mass program in vector form: the influence
// factors of every panel pair, the Gauss-Seidel sweep, the potentials of
// every pair and the running sums of the equivalent ellipsoid.
//
// One set of them is built for baseline x86-64 (the default), and beside it
// one for AVX2 and one for AVX-512 (x86-64-v4); `kernels()` is the widest set
// the processor runs, and the routines that run a kernel take that set
// unless they are given another (the tests and the benchmark run each). Every set does on each lane the scalar
// routines' operations in their order, and the build fuses no multiply with
// an add, so every set gives the bits of scalar_reference.cpp; the tests hold
// each set the processor runs to that.
#pragma once

#include <vector>

#include "INT_ELL.hpp"
#include "POT.hpp"
#include "panel_integrals.hpp"
#include "solver.hpp"

namespace qv::addedmass {

struct Kernels {
  const char* name;
  // The rows of K, K' and, between the free surface and the bottom, KR and
  // KPR (F×F each, tables[0 … 3]) as INFLU makes them. With `near`, the
  // potential factors of the near pairs too.
  void (*influence)(const PairColumns& s, int F, Images kind, float* const tables[4], NearPotentials* near);
  // One sweep, as SWEEP.
  float (*sweep)(const Influence& inf, const ModeColumns& BC, SigTable& SIG);
  // PHI as POTDW (Deep) or POTFD makes it; the near pairs that `near`
  // holds (when not null) read from it.
  void (*potentials)(const PairColumns& s, int F, Images kind, const NearPotentials* near, const ModeColumns& sigma,
                     PhiTable& PHI);
  // The running sums, as ELLSUMS.
  EllSums (*ellsums)(float A, float B, float C);
};

// Every set the processor runs, the baseline first, the widest last.
std::vector<const Kernels*> kernel_sets();
// The widest of them, the program's.
const Kernels& kernels();

}  // namespace qv::addedmass
