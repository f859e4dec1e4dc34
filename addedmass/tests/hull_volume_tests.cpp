// Section areas and the volume integral of the station table.
#include <gtest/gtest.h>

#include "hull_fixtures.hpp"
#include "hull_routines.hpp"

namespace qv::addedmass {
namespace {

using testing::prism;

struct VolumeCase {
  const char* what;
  StationTable st;
  float A;  // integral of the section areas, both sides of the centre plane
};

TEST(HullVolume, IntegralOfSectionAreas) {
  StationTable wedge = prism(3, 20.0f, {{-2.0f, 0.0f}, {0.0f, 3.0f}});  // V sections
  // A body tapering to a point at both ends: sections 0, 2·2·3 = 12, 0.
  StationTable pointed = prism(3, 20.0f, {{-2.0f, 3.0f}, {0.0f, 3.0f}}, true, true);
  // Sections that differ along the hull, half-breadths 0, 0.5, 1 / 1, 1.5, 2 /
  // 0.2, 0.4, 0.6 at z = -2, -1, 0: areas 2·Σ dz·(y1 + y2)/2 = 2, 6, 1.6.
  StationTable varied = prism(3, 20.0f, {{-2.0f, 0.0f}, {-1.0f, 0.5f}, {0.0f, 1.0f}});
  for (int k = 1; k <= 3; ++k) varied.ofs(2 * k, 2) += 1.0f;
  varied.ofs(2, 3) = 0.2f;
  varied.ofs(4, 3) = 0.4f;
  varied.ofs(6, 3) = 0.6f;
  const VolumeCase cases[] = {
      {"box 2 x 4 x 30", testing::box(4, 30.0f, 2.0f, 4.0f), 30.0f * 2 * 2.0f * 4.0f},
      {"wedge", wedge, 20.0f * 2 * 3.0f},
      {"pointed ends", pointed, 10.0f / 2 * 12.0f * 2},
      {"varied sections", varied, 10.0f / 2 * (2.0f + 6.0f) + 10.0f / 2 * (6.0f + 1.6f)},
  };
  for (const VolumeCase& c : cases) {
    float A = -1.0f;
    HULVOL(c.st, A);
    EXPECT_FLOAT_EQ(A, c.A) << c.what;
  }
}

}  // namespace
}  // namespace qv::addedmass
