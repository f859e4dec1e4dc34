// Invented series database files for the tests: every table of the four
// files, each value a polynomial of degree at most 2 in each of its keys,
// which the three-point interpolation reproduces, so the value of a table at
// any point inside its grid is worked out from the polynomial by hand. No
// number here comes from a ship series.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "qv/records.hpp"

namespace dbfix {

// The arguments a table is laid out over, and their grids.
enum Arg { Cb, Fr, LB, BT, Xcl, LV };

inline std::vector<double> steps(double first, double last, double step) {
  std::vector<double> v;
  for (int k = 0; first + k * step <= last + 1e-9; ++k) v.push_back(first + k * step);
  return v;
}

inline const std::vector<double>& grid(Arg a) {
  static const std::vector<double> g[] = {
      steps(0.45, 0.95, 0.1),    // Cb
      steps(0.05, 0.45, 0.05),   // Fr
      steps(3.0, 9.0, 1.0),      // L/B
      steps(1.5, 5.5, 0.5),      // B/T
      steps(-0.06, 0.06, 0.01),  // x_c/L
      steps(4.0, 8.0, 0.5),      // L/V^(1/3)
  };
  return g[a];
}

// A table: its key, its key columns in order (the last one of a table of
// two or three keys is the Froude number), and the constant h and slope a of
// its polynomial:
//   one key (curve)  h + a x + 0.1 x^2
//   two keys         h + a x + x Fr + Fr^2
//   three keys       h + a x + y + x y + Fr^2
struct TableDef {
  const char* key;
  std::vector<Arg> args;
  double h, a;
};

inline const std::vector<TableDef>& tables() {
  static const std::vector<TableDef> s = {
      {"S1-1", {Cb, Fr}, 1.0, 1},      {"S1-2", {Cb, Fr}, 1.1, 1},      {"S1-3", {LB, Fr}, 1.2, 1},
      {"S1-4", {LB, Fr}, 1.3, 1},      {"S1-5", {BT, Fr}, 1.4, 1},      {"S1-6", {BT, Fr}, 1.5, 1},
      {"S1-7", {BT, Fr}, 1.6, 1},      {"S2-11", {Xcl, Cb, Fr}, 1.0, 10}, {"S2-4", {Xcl, Fr}, 1.1, 10},
      {"S2-5-1", {Xcl, Fr}, 1.2, 10},  {"S2-5-2", {Xcl, Fr}, 1.3, 10},  {"S2-6", {Xcl, Fr}, 1.4, 10},
      {"S3-1", {Cb, Fr}, 1.0, 1},      {"S3-2", {Xcl, Fr}, 1.1, 10},    {"S3-3", {Xcl, Fr}, 1.2, 10},
      {"S3-4", {Xcl, Fr}, 1.3, 10},    {"S3-1-1", {Cb}, 4.0, 2},        {"S3-5", {LV, Fr}, 1.4, 1},
      {"S3-6-1", {BT, Fr}, 1.5, 1},    {"S3-6-2", {BT}, 1.0, 0.1},      {"S4-6", {Cb, Fr}, 1.0, 1},
      {"S4-39", {LB, Cb, Fr}, 1.1, 1}, {"S4-40", {LB, Cb, Fr}, 1.2, 1}, {"S4-41", {LB, Cb, Fr}, 1.3, 1},
      {"S4-38", {Cb, LB, Fr}, 1.4, 1}, {"S4-26", {Xcl, Fr}, 1.5, 10},   {"S4-27", {Xcl, Fr}, 1.6, 10},
      {"S4-25", {BT, Fr}, 1.7, 1},     {"S4-28", {Cb, Fr}, 1.8, 1},     {"S4-42", {Cb, Fr}, 1.9, 1},
  };
  return s;
}

inline const TableDef& table_def(std::string_view key) {
  for (const auto& s : tables())
    if (key == s.key) return s;
  throw std::invalid_argument(std::string(key));
}

inline double value(const TableDef& s, const std::vector<double>& x) {
  switch (x.size()) {
    case 1: return s.h + s.a * x[0] + 0.1 * x[0] * x[0];
    case 2: return s.h + s.a * x[0] + x[0] * x[1] + x[1] * x[1];
    default: return s.h + s.a * x[0] + x[1] + x[0] * x[1] + x[2] * x[2];
  }
}

// The value of a table at a point, worked out from its polynomial.
inline double value(std::string_view key, std::initializer_list<double> x) {
  return value(table_def(key), std::vector<double>(x));
}

// A number as a table token (F14.7).
inline std::string field(double v) {
  std::string out;
  qv::edit::F(out, 14, 7, v);
  return out;
}

inline constexpr std::string_view kInvented =
    "INVENTED TEST DATA: polynomials laid out as series tables, not a ship series\r\n";

// The rows of a table, one a record, then its end mark.
inline std::string table_text(const TableDef& s) {
  std::string t("*");
  t.append(s.key).append("\r\n");
  std::vector<double> x(s.args.size());
  std::vector<std::size_t> at(s.args.size(), 0);
  for (;;) {
    for (std::size_t j = 0; j < x.size(); ++j) x[j] = grid(s.args[j])[at[j]];
    t += field(value(s, x));
    for (double v : x) t += field(v);
    t += "\r\n";
    // The last key runs fastest.
    std::size_t j = x.size();
    while (j > 0 && ++at[j - 1] == grid(s.args[j - 1]).size()) at[--j] = 0;
    if (j == 0) break;
  }
  return t + "*\r\n";
}

// The file "resist<digit>.bd" with every table of that digit but those in
// `omit`.
inline std::string file_text(char digit, const std::set<std::string>& omit = {}) {
  std::string t(kInvented);
  for (const auto& s : tables())
    if (s.key[1] == digit && !omit.count(s.key)) t += table_text(s);
  return t;
}

// Writes the four files into `dir` (created), less the tables in `omit` and
// the files of the digits in `missing`.
inline void write_files(const std::filesystem::path& dir, const std::set<std::string>& omit = {},
                        std::string_view missing = "") {
  std::filesystem::create_directories(dir);
  for (char d : std::string_view("1234")) {
    if (missing.find(d) != std::string_view::npos) continue;
    std::ofstream f(dir / (std::string("resist") + d + ".bd"), std::ios::binary);
    f << file_text(d, omit);
  }
}

}  // namespace dbfix
