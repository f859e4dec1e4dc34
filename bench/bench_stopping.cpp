// The stopping program's longest run: acceleration from rest to the 7200-s
// limit at a step of 0.02 s (360 000 result records of six G13.5 fields),
// beside the C library writing the same values, record by record, with six
// %13.5G fields. Each run overwrites the file of the one before, as the
// program does. The run ends with the ratio program / C library of the
// median times: the whole computation and its records against the bare
// writing of the records.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "REVERS.hpp"
#include "qv/console.hpp"
#include "ratios.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* kShip =
    "  100.0  16.0  6.0  6500.0  0.5\n"
    "  1.025  1.0  4.0  1.0  0.7\n"
    "  5  0.25  0.2  4000.0  150.0\n"
    "  0.98  20000.0\n"
    "  1  0  2  0.02  0  1e6\n";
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

void write_input() {
  WorkDir::write("rvrsdata.dat", kShip);
  WorkDir::write("resist.dat", kResist);
}

// One run of the program on its input files, the console kept aside.
void run_program() {
  std::string console;
  qv::con().redirect_for_test(&console, "", false);
  qv::stopping::REVERS();
  qv::con().restore();
}

// The values of the result file, six a record (fields of 13 columns).
std::vector<float> g_values;

void read_values(const char* name) {
  std::ifstream f(name, std::ios::binary);
  for (std::string line; std::getline(f, line);)
    for (std::size_t at = 0; at + 13 <= line.size(); at += 13)
      g_values.push_back(std::strtof(line.substr(at, 13).c_str(), nullptr));
}

void BM_StoppingRunToTimeLimit(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    write_input();
    state.ResumeTiming();
    run_program();
  }
  state.counters["records"] = static_cast<double>(g_values.size() / 6);
}
BENCHMARK(BM_StoppingRunToTimeLimit)->Unit(benchmark::kMillisecond);

void BM_PrintfSameRecords(benchmark::State& state) {
  for (auto _ : state) {
    std::FILE* f = std::fopen("printf.dat", "wb");
    for (std::size_t k = 0; k + 6 <= g_values.size(); k += 6) {
      const float* v = &g_values[k];
      std::fprintf(f, "%13.5G%13.5G%13.5G%13.5G%13.5G%13.5G\r\n", v[0], v[1], v[2], v[3], v[4], v[5]);
    }
    std::fclose(f);
  }
  state.counters["records"] = static_cast<double>(g_values.size() / 6);
}
BENCHMARK(BM_PrintfSameRecords)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  WorkDir dir;
  write_input();
  run_program();  // the records the C library writes too
  read_values("rvrsres.dat");
  return qv_bench::run_with_ratios(argc, argv, {{"BM_StoppingRunToTimeLimit", "BM_PrintfSameRecords", ""}});
}
