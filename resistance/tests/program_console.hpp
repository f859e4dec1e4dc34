// The console of the resistance program run as a process, from the line
// after its banner on, without the banner's closing blank.
#pragma once

#include <string>

#include "qv/cp866.hpp"
#include "qv_testing.hpp"

namespace qv::resistance::testing_console {

inline std::string after_banner(const std::string& out) {
  using namespace qv::literals;
  return qv::testing::after_positioned_banner(out, "Результаты предназначены для предварительного проектирования."_866);
}

}  // namespace qv::resistance::testing_console
