// Series speeds of the trawler-series program.
#include <gtest/gtest.h>

#include "RNTSP.hpp"

namespace qv::trawler {
namespace {

// The series speeds depend only on L: VL sqrt(Lft) kn for VL = 0.7 ... 1.5,
// so a 100 ft ship runs at 7, 8, ... 15 kn exactly.
TEST(TrawlerSeries, SpeedsOfA100FootShip) {
  const Series s = series({30.48f, 0.6f, 300.0f, 250.0f, 1025.0f, 1.188f});
  const Series t = series({30.48f, 0.7f, 450.0f, 300.0f, 1000.0f, 1.0f});
  for (int i = 0; i < kSeriesSpeeds; ++i) {
    EXPECT_EQ(s[i].Vs, static_cast<float>(7 + i)) << i;
    EXPECT_EQ(t[i].Vs, s[i].Vs) << i;
  }
}

}  // namespace
}  // namespace qv::trawler
