// The check of a table program's results before its result file is written.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "qv/table_program.hpp"

namespace {

// A speed, a trim of either sign and a resistance, in fields of six
// columns: a value of 1000 or more fills its field, one of 10 000 or more
// overflows it.
TEST(ResultTable, RefusesTheFirstValueBelowZeroNoNumberOrTooWide) {
  static const qv::Format format("(3f6.1)");
  static constexpr qv::Column kColumns[] = {
      {"Speed", "V", "kn"}, {"Trim", "T", "degrees", false}, {"Resistance", "R", "kN"}};
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    std::vector<float> values;  // two records
    const char* text;           // none: the table is accepted
    float value;
  };
  const Case cases[] = {
      {"a trim below zero, a resistance of 0", {10, -2, 0, 12, 3, 999.9f}, nullptr, 0},
      {"resistance below zero in the second record", {10, 2, 5, 12, 3, -0.01f},
       "Resistance R at V=12.0 kn is below zero!!! R [kN]=", -0.01f},
      {"a trim run together with the speed", {10, 1000, 5, 12, 3, 7},
       "Trim T at V=10.0 kn is too wide for its field in t.res!!! T [degrees]=", 1000},
      {"a resistance past its field", {10, 2, 12345, 12, 3, 7},
       "Resistance R at V=10.0 kn is too wide for its field in t.res!!! R [kN]=", 12345},
      {"a resistance that is no number", {10, 2, 5, 12, 3, nan},
       "Resistance R at V=12.0 kn is not a finite number!!! R [kN]=", nan},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto refused = qv::refusal_of_table({"t.res", &format, kColumns, 0, c.values});
    if (c.text == nullptr) {
      EXPECT_FALSE(refused) << refused->text;
      continue;
    }
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text, c.text);
    ASSERT_EQ(refused->values.size(), 1u);
    if (std::isnan(c.value))
      EXPECT_TRUE(std::isnan(refused->values[0]));
    else
      EXPECT_EQ(refused->values[0], c.value);
  }
}

}  // namespace
