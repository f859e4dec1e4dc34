// Table use of the database series 1 to 4.
//
// The three-point interpolation needs abscissae that ascend strictly along
// every run of a table and across its runs, and fixed work arrays bound the
// runs it takes. A database table that breaks this cannot be interpolated:
// it is refused as a data error before it is used, as is a table with no
// rows, so that no value that is not a number comes of it and nothing is
// written past the work arrays. A table whose outer key falls from one row
// to the next is refused too: its row would be taken with the key of the
// row before.
#include "database/table_use.hpp"

#include <cmath>
#include <string>

#include "database/database.hpp"
#include "qv/console.hpp"
#include "qv/cp866.hpp"
#include "qv/interp.hpp"
#include "qv/records.hpp"
#include "resistance.hpp"

namespace qv::resistance::dbseries {

using namespace qv::literals;

namespace {

// The order of rows k-1 and k of the table read last over its key columns
// 2 .. 1+keys: -1 when row k comes after row k-1, 0 when their keys are
// equal, 1 when it comes before.
int order(const State& s, int k) {
  for (int c = 2; c <= 1 + s.DBFILE.keys; ++c) {
    if (s.DBTAB(c, k - 1) < s.DBTAB(c, k)) return -1;
    if (s.DBTAB(c, k - 1) > s.DBTAB(c, k)) return 1;
  }
  return 0;
}

std::string text(std::string_view t) { return std::string(t); }

// The first row from which the table's runs exceed the interpolation's work
// arrays, with its reason; empty when they fit. Rows are already known to be
// strictly ascending in their keys.
std::string run_limits(const State& s) {
  const auto& tab = s.DBTAB;
  const int keys = s.DBFILE.keys;
  // Runs of equal column 2 and, for three keys, runs of equal columns 2 and 3.
  int outer_runs = 0, inner_runs = 0, inner_rows = 0;
  const int max_outer = keys == 3 ? kTabint3MaxRuns : kTabint2MaxRuns;
  for (int k = 1; k <= s.DBFILE.rows; ++k) {
    const bool new_outer = k == 1 || tab(2, k) != tab(2, k - 1);
    const bool new_inner = new_outer || (keys == 3 && tab(3, k) != tab(3, k - 1));
    if (new_outer) {
      if (++outer_runs > max_outer)
        return text("БОЛЕЕ "_866) + std::to_string(max_outer) + text(" ЗНАЧЕНИЙ КЛЮЧА В СТОЛБЦЕ 2"_866);
      inner_runs = 0;
    }
    if (new_inner) {
      if (keys == 3 && ++inner_runs > kTabint2MaxRuns)
        return text("БОЛЕЕ 100 ЗНАЧЕНИЙ КЛЮЧА В СТОЛБЦЕ 3 ПРИ ОДНОМ КЛЮЧЕ В СТОЛБЦЕ 2"_866);
      inner_rows = 0;
    }
    if (++inner_rows > kTabint2MaxRunRows)
      return keys == 3 ? text("БОЛЕЕ 100 СТРОК С ОДНИМИ КЛЮЧАМИ В СТОЛБЦАХ 2 И 3"_866)
                       : text("БОЛЕЕ 100 СТРОК С ОДНИМ КЛЮЧОМ В СТОЛБЦЕ 2"_866);
  }
  return {};
}

// Why the interpolation cannot use the table read last; empty when it can.
std::string unusable(const State& s) {
  if (s.DBFILE.rows < 1) return text("В ТАБЛИЦЕ НЕТ СТРОК"_866);
  for (int k = 2; k <= s.DBFILE.rows; ++k) {
    if (order(s, k) >= 0)
      return text("КЛЮЧИ НЕ ВОЗРАСТАЮТ В СТРОКЕ ТАБЛИЦЫ "_866) + std::to_string(k);
  }
  if (s.DBFILE.keys >= 2) return run_limits(s);
  return {};
}

void data_error_line(std::string_view reason) {
  qv::con().write_free({"ОШИБКА В ДАННЫХ"_866});
  qv::con().write_free({reason});
}

}  // namespace

bool read(State& s, int numbers, std::string_view key, std::int32_t& IER) {
  std::int32_t rows = 0;
  if (numbers == 2)
    PRWOD1(s, key, rows, IER);
  else if (numbers == 3)
    PRWOD2(s, key, rows, IER);
  else
    PRWOD3(s, key, rows, IER);
  s.DBFILE.rows = rows;
  s.DBFILE.keys = numbers - 1;
  if (IER != 1) return false;
  const std::string why = unusable(s);
  if (why.empty()) return true;
  database_data_error(s, why);
  IER = 2;
  return false;
}

float fr(const State& s, int i) { return s.RESTAB(4, i); }

float curve(const State& s, float a) {
  const auto& tab = s.DBTAB;
  return qv::SFINEX1(s.DBFILE.rows, tab.column(1), tab.column(2), a);
}

float at(const State& s, float a, float b) {
  const auto& tab = s.DBTAB;
  return qv::TABINT2(s.DBFILE.rows, tab.column(1), tab.column(2), tab.column(3), a, b);
}

float at(const State& s, float a, float b, float c) {
  const auto& tab = s.DBTAB;
  return qv::TABINT3(s.DBFILE.rows, tab.column(1), tab.column(2), tab.column(3), tab.column(4), a, b, c);
}

bool fill_row(State& s, int r, const std::function<double(int)>& value, std::int32_t& IER, bool of_table) {
  for (int i = 1; i <= 10; ++i) {
    const float v = static_cast<float>(value(i));
    if (!std::isfinite(v)) {
      std::string speed;
      qv::edit::F(speed, 8, 2, s.RESTAB(1, i));
      const std::string why = text("СТРОКА "_866) + std::to_string(r) + text(" РЕЗУЛЬТАТОВ ПРИ СКОРОСТИ"_866) +
                              speed + text(" УЗ НЕ ЧИСЛО (ДЕЛЕНИЕ НА НОЛЬ ИЛИ ПЕРЕПОЛНЕНИЕ)"_866);
      if (of_table)
        database_data_error(s, why);
      else
        data_error_line(why);
      IER = 2;
      return false;
    }
    s.RESTAB(r, i) = v;
  }
  return true;
}

std::string_view beam_draught_key(float lb) {
  if (lb < 5.28f) return "S1-5";
  if (lb < 6.0f) return "S1-6";
  return "S1-7";
}

double product(const State& s, int first, int last, int i) {
  double p = 1.0;
  for (int r = first; r <= last; ++r) p *= s.RESTAB(r, i);
  return p;
}

bool ratio_defined(float value, std::string_view name, std::string_view operands, float a, float b,
                   std::int32_t& IER) {
  if (std::isfinite(value)) return true;
  qv::con().write_free({text("ОТНОШЕНИЕ "_866) + text(name) + text(" НЕ ОПРЕДЕЛЕНО: "_866) + text(operands) + " =",
                        a, b});
  IER = 2;
  return false;
}

}  // namespace qv::resistance::dbseries
