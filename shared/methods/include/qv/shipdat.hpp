// The task and sea-state records of the resistance program, SHIPDAT C(1..43)
// and SEADAT D(1..15), indexed from 1 as the tables of their meanings are.
// The sea-margin terms read their ship and sea-state values from records of
// this layout, so the sea-margin program fills the same records from its own
// task file.
#pragma once

#include <array>

namespace qv {

struct ShipDat {
  std::array<float, 44> c{};  // c[0] unused
  float& operator()(int i) { return c[static_cast<std::size_t>(i)]; }
  float operator()(int i) const { return c[static_cast<std::size_t>(i)]; }
};

struct SeaDat {
  std::array<float, 16> d{};  // d[0] unused
  float& operator()(int j) { return d[static_cast<std::size_t>(j)]; }
  float operator()(int j) const { return d[static_cast<std::size_t>(j)]; }
};

}  // namespace qv
