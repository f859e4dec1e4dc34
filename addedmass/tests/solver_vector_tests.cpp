// The vector forms of the influence factors, the Gauss-Seidel sweep and the
// potentials against their plain scalar forms: the same bits, entry for
// entry, with every instruction set the processor runs, on hulls whose
// panels and images come near each other (panel integrals), with the
// guarded distance, the bottom images, the images of a double body between
// the free surface and the bottom, and panel counts that fill no vector
// evenly. The vector potentials read the near pairs' factors that the
// influence pass kept, as the program does; the scalar forms integrate every
// near pair again. Where the kept factors cannot serve (a pair near only to
// the potentials, or the sweeps' bottom images at a depth over 1000 that the
// potentials of deep water leave out), the pair is integrated again.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "hull_fixtures.hpp"
#include "kernels.hpp"
#include "scalar_reference.hpp"
#include "solver_fixture.hpp"

namespace qv::addedmass {
namespace {

using testing::add_panel;

// Equal bits in the first n entries; names the first entry that differs.
template <class T>
::testing::AssertionResult same_bits(const T* got, const T* want, int n, const std::string& what) {
  for (int i = 0; i < n; ++i)
    if (std::memcmp(&got[i], &want[i], sizeof(T)) != 0) {
      char text[160];
      std::snprintf(text, sizeof text, "%s: entry %d is %a, the scalar form gives %a", what.c_str(), i + 1,
                    static_cast<double>(got[i]), static_cast<double>(want[i]));
      return ::testing::AssertionFailure() << text;
    }
  return ::testing::AssertionSuccess();
}

struct Hull {
  std::string name;
  std::unique_ptr<PanelSet> pan;
  float depth;
  float slope = 0.0f;
  bool layer = false;  // a double body under the free surface: its images in the free surface and the bottom
};

// Panels of a station table as the driver makes them (triangles or
// trapezoids).
Hull from_table(std::string name, StationTable st, int npan, float ptype, float depth, float slope = 0.0f) {
  Hull h{std::move(name), testing::panels_of(st, npan, ptype), depth, slope};
  return h;
}

// A few panels by hand: two sharing a centroid, one centred on the centre
// plane (its image on itself), and one facing its image.
Hull by_hand(int F, float depth) {
  Hull h{"by hand, " + std::to_string(F) + " panels", std::make_unique<PanelSet>(), depth};
  PanelSet& p = *h.pan;
  add_panel(p, 0.0f, 1.0f, -2.0f, 0.0f, 1.0f, 0.0f, 0.5f);
  if (F > 1) add_panel(p, 0.0f, 1.0f, -2.0f, 0.0f, 0.6f, -0.8f, 0.25f);
  if (F > 2) add_panel(p, 1.5f, 0.0f, -3.0f, 0.0f, 0.0f, -1.0f, 1.0f);
  if (F > 3) add_panel(p, -1.0f, 0.2f, -0.5f, 0.0f, 1.0f, 0.0f, 0.75f);
  for (int k = 4; k < F; ++k)
    add_panel(p, 0.7f * static_cast<float>(k), 0.9f, -1.0f - 0.1f * static_cast<float>(k), 0.0f, 0.8f, -0.6f, 0.4f);
  return h;
}

std::vector<Hull> hulls() {
  std::vector<Hull> h;
  h.push_back(from_table("spheroid 10 m, deep", *testing::ellipsoid_table(5.0, 1.0, 1.0, 21, 41), 1600, 1.0f,
                         1000.0f));
  h.push_back(from_table("flat spheroid, sloping bottom", *testing::ellipsoid_table(5.0, 1.0, 0.6, 11, 21), 200,
                         1.0f, 1.5f, 3.0f));
  h.push_back(from_table("box of trapezoids", testing::box(7, 20.0f, 2.0f, 1.5f), 150, 2.0f, 1000.0f));
  h.push_back(from_table("box of triangles, level bottom near the keel", testing::box(9, 30.0f, 3.0f, 2.0f), 170,
                         1.0f, 2.5f));
  for (int F : {1, 2, 3, 7}) h.push_back(by_hand(F, 1000.0f));
  h.push_back(by_hand(5, 6.0f));  // the twins only at deep water: unguarded here
  h.back().pan->PCX[1] = 0.3f;
  // Panels of 1 cm sharing a centroid: the guarded distance 0.1 of the
  // influence factors lies beyond their near radius, the 0.01 of the
  // potentials within it.
  h.push_back({"two small panels sharing a centroid", std::make_unique<PanelSet>(), 1000.0f});
  add_panel(*h.back().pan, 0.0f, 1.0f, -2.0f, 0.0f, 1.0f, 0.0f, 1e-4f);
  add_panel(*h.back().pan, 0.0f, 1.0f, -2.0f, 0.0f, 0.6f, -0.8f, 1e-4f);
  h.push_back(from_table("spheroid, depth 2000", *testing::ellipsoid_table(5.0, 1.0, 1.0, 11, 21), 300, 1.0f,
                         2000.0f));
  // Double bodies between the free surface and the bottom: over a flat
  // bottom 0.1 m under the keel (the nearest images near the hull, the
  // remainder in closed form), and on slopes of 2 degrees (images one by one
  // and a quadratic form beyond) and of 30 degrees (the whole turn in six
  // rotations).
  h.push_back(from_table("Wigley double body, bottom near the keel", testing::wigley(11, 6, 10.0f, 1.0f, 0.625f),
                         203, 1.0f, 0.725f));
  h.back().layer = true;
  h.push_back(from_table("Wigley double body, 2 degree slope", testing::wigley(11, 6, 10.0f, 1.0f, 0.625f), 150,
                         2.0f, 1.25f, 2.0f));
  h.back().layer = true;
  h.push_back(from_table("spheroid double body, 30 degree slope", *testing::ellipsoid_table(2.0, 0.5, 0.5, 9, 11),
                         120, 1.0f, 3.0f, -30.0f));
  h.back().layer = true;
  return h;
}

// Twice the generalised normals: the first guess of every mode.
std::unique_ptr<ModeColumns> boundary(PanelSet& p) {
  auto BC = std::make_unique<ModeColumns>();
  RXN(p);
  ModeVector MODVEC{};
  for (int k = 1; k <= 6; ++k) {
    SETMOD(k, MODVEC);
    BCMODE(p, MODVEC, k, *BC);
  }
  return BC;
}

// One hull with the kernel set `set`.
void check_hull(Hull& h, const Kernels& set) {
  const PanelSet& p = *h.pan;
  const int F = p.F;
  ASSERT_GT(F, 0);
  const auto BC = boundary(*h.pan);
  BotGeo bot;
  bot.ALPHA = h.slope;
  bot.LAYER = h.layer;
  BOTSET(bot, h.depth);

  Influence inf, inf0;
  NearPotentials near;
  const RunImages run = images_of(h.depth, h.layer);
  const Images kind = run.solver;
  INFLU(p, kind, bot, inf, &near, set);
  scalar::INFLU(p, kind, bot, inf0);
  ASSERT_TRUE(same_bits(inf.K.data(), inf0.K.data(), F * F, "K"));
  ASSERT_TRUE(same_bits(inf.KP.data(), inf0.KP.data(), F * F, "K'"));
  ASSERT_EQ(inf.layer(), h.layer);
  if (h.layer) {
    ASSERT_TRUE(same_bits(inf.KR.data(), inf0.KR.data(), F * F, "KR"));
    ASSERT_TRUE(same_bits(inf.KPR.data(), inf0.KPR.data(), F * F, "KPR"));
  }

  // Sweep after sweep from the same first guess: every strength, current
  // and new, and the largest change.
  auto SIG = std::make_unique<SigTable>(), SIG0 = std::make_unique<SigTable>();
  for (std::size_t m = 0; m < 6; ++m) (*SIG)[m] = (*SIG0)[m] = (*BC)[m];
  for (int sweep = 1; sweep <= 25; ++sweep) {
    const float R = SWEEP(inf, *BC, *SIG, set), R0 = scalar::SWEEP(inf0, *BC, *SIG0);
    for (std::size_t m = 0; m < 12; ++m)
      ASSERT_TRUE(same_bits((*SIG)[m].data(), (*SIG0)[m].data(), F,
                            "sweep " + std::to_string(sweep) + ", column " + std::to_string(m + 1)));
    ASSERT_TRUE(same_bits(&R, &R0, 1, "largest change of sweep " + std::to_string(sweep)));
    if (!(R > 0.0001f)) break;
  }

  // Potentials of the strengths reached, at the depth's own images.
  auto sigma = std::make_unique<ModeColumns>();
  for (std::size_t m = 0; m < 6; ++m) (*sigma)[m] = (*SIG)[m];
  auto PHI = std::make_unique<PhiTable>(), PHI0 = std::make_unique<PhiTable>();
  POTENTIALS(p, *sigma, bot, *PHI, &near, set);
  if (run.potentials == Images::Deep)
    scalar::POTDW(p, *sigma, *PHI0);
  else
    scalar::POTFD(p, *sigma, bot, *PHI0);
  for (std::size_t m = 0; m < 6; ++m)
    EXPECT_TRUE(same_bits((*PHI)[m].data(), (*PHI0)[m].data(), F, "potential of mode " + std::to_string(m + 1)));
}

TEST(SolverVectorForms, InfluenceSweepsAndPotentialsGiveTheScalarBits) {
  auto all = hulls();
  testing::with_each_kernel_set([&](const Kernels& set) {
    for (Hull& h : all) {
      SCOPED_TRACE(h.name + ", " + set.name);
      check_hull(h, set);
    }
  });
}

}  // namespace
}  // namespace qv::addedmass
