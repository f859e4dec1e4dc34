// The stopping program's longest run: acceleration from rest to the 7200-s
// limit at a step of 0.02 s (360 000 result records), beside the C library
// writing the same number of records of six %13.5G fields. The ratio of the
// two times is the figure of merit; it should stay below 1.0.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "RVRSCOM.hpp"
#include "qv/console.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* kShip =
    "  100.0  16.0  6.0  6500.0  0.5\n"
    "  1.025  1.0  4.0  1.0  0.7\n"
    "  5  0.25  0.2  4000.0  150.0\n"
    "  0.98  20000.0\n"
    "  1  0  2  0.02  0  1e9\n";
constexpr const char* kResist =
    "      8.00    100.00    411.55     0.000     0.000\n"
    "     10.00    156.25    803.83     0.000     0.000\n"
    "     12.00    225.00   1388.99     0.000     0.000\n"
    "     14.00    320.00   2304.66     0.000     0.000\n"
    "     16.00    440.00   3621.54     0.000     0.000\n";

// A scratch working directory entered for the benchmark's life.
class WorkDir {
 public:
  WorkDir() {
    std::string tmpl = (fs::temp_directory_path() / "qvbench.XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    path_ = tmpl;
    old_ = fs::current_path();
    fs::current_path(path_);
  }
  ~WorkDir() {
    fs::current_path(old_);
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  static void write(const char* name, const char* text) { std::ofstream(name, std::ios::binary) << text; }

 private:
  fs::path path_, old_;
};

long count_records(const char* name) {
  std::ifstream f(name, std::ios::binary);
  long n = 0;
  for (std::string line; std::getline(f, line);) ++n;
  return n;
}

long g_records = 0;

void BM_StoppingRunToTimeLimit(benchmark::State& state) {
  WorkDir dir;
  std::string console;
  qv::con().redirect_for_test(&console, "", false);
  for (auto _ : state) {
    state.PauseTiming();
    WorkDir::write("rvrsdata.dat", kShip);
    WorkDir::write("resist.dat", kResist);
    console.clear();
    state.ResumeTiming();
    rvrs::REVERS();
  }
  qv::con().restore();
  g_records = count_records("rvrsres.dat");
  state.counters["records"] = static_cast<double>(g_records);
}
BENCHMARK(BM_StoppingRunToTimeLimit)->Unit(benchmark::kMillisecond);

void BM_PrintfSameRecords(benchmark::State& state) {
  WorkDir dir;
  const long records = g_records > 0 ? g_records : 360000;
  for (auto _ : state) {
    FILE* f = std::fopen("printf.dat", "wb");
    double t = 2.0, s = 0.0, v = 0.0, rpm = 37.5;
    for (long k = 0; k < records; ++k) {
      t += 0.02;
      v += 1e-4;
      s += 0.02 * v;
      rpm += 1e-3;
      std::fprintf(f, "%13.5G%13.5G%13.5G%13.5G%13.5G%13.5G\r\n", t, s, v, rpm, 0.9 * rpm, 0.8 * rpm);
    }
    std::fclose(f);
  }
  state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(BM_PrintfSameRecords)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
