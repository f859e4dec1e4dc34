// The stored fuzz corpus replayed: every input the fuzzers kept (the seeds
// and what they found) goes once more through the same entry functions, as
// an ordinary test with any compiler. An input that breaks the record
// layer's promises aborts the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz_targets.hpp"
#include "qv_testing.hpp"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> corpus(const char* target) {
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(fs::path(QV_FUZZ_CORPUS) / target))
    if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

void replay(const char* target, int (*entry)(const std::uint8_t*, std::size_t)) {
  const auto files = corpus(target);
  EXPECT_FALSE(files.empty());
  for (const auto& f : files) {
    SCOPED_TRACE(f.filename().string());
    const std::string bytes = qv::testing::read_file(f);
    entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
}

TEST(FuzzCorpus, ReaderInputs) { replay("reader", qv::fuzz::reader); }

TEST(FuzzCorpus, FormatInputs) { replay("format", qv::fuzz::format); }

}  // namespace
