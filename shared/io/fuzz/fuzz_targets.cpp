// Fuzz targets of the record layer: what a hostile task file or a malformed
// format can do to the reader, the format parser and the writers. Beyond the
// sanitizers' own checks, each target holds the layer to its promises:
//  * a read stores only finite numbers, and a failure names the file and a
//    line the file has;
//  * a format is parsed or refused with FormatError, a write ends or is
//    refused with FormatError, never in an endless record;
//  * every F, E and G field is exactly w wide, and a field that is not
//    asterisks reads back as the value rounded to its last printed place.
#include "fuzz_targets.hpp"

#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qv/records.hpp"

namespace qv::fuzz {

namespace {

[[noreturn]] void broken(const std::string& what) {
  std::fprintf(stderr, "record layer broke a promise: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

// A scratch directory of this process for the file a reader target reads,
// removed with the file when the process ends.
const std::string& scratch_file() {
  static const struct Scratch {
    std::string dir, file;
    Scratch() {
      char tmpl[] = "/tmp/qvfuzz.XXXXXX";
      if (!::mkdtemp(tmpl)) broken("no scratch directory");
      dir = tmpl;
      file = dir + "/task.dat";
    }
    ~Scratch() {
      ::unlink(file.c_str());
      ::rmdir(dir.c_str());
    }
  } scratch;
  return scratch.file;
}

void write_file(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) broken("cannot write the scratch file");
  if (size > 0 && std::fwrite(data, 1, size, f) != size) broken("cannot write the scratch file");
  std::fclose(f);
}

std::size_t lines_of(const std::uint8_t* data, std::size_t size) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < size; ++i)
    if (data[i] == '\n') ++n;
  return size > 0 && data[size - 1] != '\n' ? n + 1 : n;
}

// Texts read by format, as the programs read them.
struct TextRead {
  FormatText format;
  std::size_t element;  // length of one element of the 80-character buffer
};
constexpr TextRead kTextReads[] = {{"(a10)", 10}, {"(26x,a60)", 60}, {"(80A1)", 1},
                                   {"(a1,a12)", 1}, {"(2(a3,1x))", 3}, {"(a5/a5)", 5}};

}  // namespace

int reader(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::size_t statements = (data[0] & 7u) + 1;
  if (size < 1 + statements) return 0;
  const std::uint8_t* plan = data + 1;
  const std::uint8_t* content = data + 1 + statements;
  const std::size_t content_size = size - 1 - statements;
  write_file(scratch_file(), content, content_size);
  const std::size_t lines = lines_of(content, content_size);

  Unit u(1);
  u.open_existing(scratch_file());
  for (std::size_t s = 0; s < statements; ++s) {
    const unsigned p = plan[s];
    const std::size_t count = (p >> 2) & 15u;
    std::array<float, 16> reals;
    std::array<double, 16> doubles;
    std::array<std::int32_t, 16> ints;
    reals.fill(7.0f);
    doubles.fill(7.0);
    ints.fill(7);
    std::int32_t extra = 7;
    try {
      switch (p & 3u) {
        case 0:
          if (p & 0x80u)
            u.read({std::span<float>(reals.data(), count), extra});
          else
            u.read({std::span<float>(reals.data(), count)});
          break;
        case 1: u.read({std::span<double>(doubles.data(), count)}); break;
        case 2: u.read({std::span<std::int32_t>(ints.data(), count)}); break;
        default: {
          const TextRead& t = kTextReads[(p >> 2) % std::size(kTextReads)];
          static std::vector<Format> formats = [] {
            std::vector<Format> f;
            for (const TextRead& r : kTextReads) f.emplace_back(r.format);
            return f;
          }();
          std::array<char, 80> text;
          u.read_text(formats[static_cast<std::size_t>(&t - kTextReads)], {TextVar(text, t.element)});
        }
      }
    } catch (const FileFailure& f) {
      if (f.file != scratch_file()) broken("a failure names \"" + f.file + "\"");
      if (f.line > lines) broken("a failure names line " + std::to_string(f.line) + " of a file of " +
                                 std::to_string(lines));
      if (f.message().empty() || f.reason.empty()) broken("a failure without a reason");
      break;
    }
    for (std::size_t i = 0; i < count; ++i)
      if (!std::isfinite(reals[i]) || !std::isfinite(doubles[i])) broken("a read stored a value that is no number");
  }
  u.close();
  return 0;
}

namespace {

class Capture final : public RecordOut {
 public:
  std::size_t records = 0, bytes = 0;

 protected:
  void put_record(std::string_view record, const Where&) override {
    ++records;
    bytes += record.size();
  }
};

// The place value of the last printed digit of a number field, and its
// value (in long double: a value rounded up at the top of the double range,
// 0.180+309, is still a number); false when the field is no number.
bool read_back(std::string field, long double& value, long double& last_place) {
  const std::size_t a = field.find_first_not_of(' ');
  const std::size_t b = field.find_last_not_of(' ');
  if (a == std::string::npos) return false;
  field = field.substr(a, b - a + 1);
  // An exponent of three digits stands without its letter: "0.100+121".
  std::size_t e = field.find_first_of("eE");
  if (e == std::string::npos) {
    const std::size_t sign = field.find_last_of("+-");
    if (sign != std::string::npos && sign > 0) {
      field = field.substr(0, sign) + "E" + field.substr(sign);
      e = sign;
    }
  }
  const std::string mantissa = field.substr(0, e == std::string::npos ? field.size() : e);
  const std::size_t point = mantissa.find('.');
  if (point == std::string::npos) return false;
  const int decimals = static_cast<int>(mantissa.size() - point - 1);
  const int exponent = e == std::string::npos ? 0 : std::atoi(field.c_str() + e + 1);
  char* end = nullptr;
  value = std::strtold(field.c_str(), &end);
  if (end != field.c_str() + field.size()) return false;
  last_place = std::pow(10.0L, static_cast<long double>(exponent - decimals));
  return true;
}

void check_field(Format::Op op, int w, int d, double x) {
  std::string field;
  switch (op) {
    case Format::Op::F: edit::F(field, w, d, x); break;
    case Format::Op::E: edit::E(field, w, d, x); break;
    default: edit::G(field, w, d, x); break;
  }
  const char kind = op == Format::Op::F ? 'F' : op == Format::Op::E ? 'E' : 'G';
  char name[48];
  std::snprintf(name, sizeof name, "%c%d.%d", kind, w, d);
  char shown[64];
  std::snprintf(shown, sizeof shown, "%.17g", x);
  if (field.size() != static_cast<std::size_t>(w))
    broken(std::string(name) + " of " + shown + " is " + std::to_string(field.size()) + " columns wide");
  if (!std::isfinite(x) || field.find_first_not_of('*') == std::string::npos) return;
  long double v = 0, place = 0;
  if (!read_back(field, v, place)) broken(std::string(name) + " of " + shown + " wrote \"" + field + "\"");
  const long double ax = std::fabs(static_cast<long double>(x));
  if (!(std::fabs(v - x) <= 0.5L * place + ax * 4e-16L))
    broken(std::string(name) + " of " + shown + " wrote \"" + field + "\", not the value rounded");
}

// Items decoded from the bytes after the format: up to six, of every kind.
struct Decoded {
  std::vector<Item> items;
  std::vector<std::vector<float>> reals;
  std::vector<std::vector<std::int32_t>> ints;
  std::vector<std::string> texts;
  std::vector<double> values;  // the real values, for the field check
};

template <typename T>
bool take(const std::uint8_t*& p, const std::uint8_t* end, T& v) {
  if (static_cast<std::size_t>(end - p) < sizeof v) return false;
  std::memcpy(&v, p, sizeof v);
  p += sizeof v;
  return true;
}

// A real item of single or double precision.
template <typename T>
bool real_item(const std::uint8_t*& p, const std::uint8_t* end, Decoded& out) {
  T v;
  if (!take(p, end, v)) return false;
  out.items.emplace_back(v);
  out.values.push_back(v);
  return true;
}

void decode(const std::uint8_t* p, const std::uint8_t* end, Decoded& out) {
  out.reals.reserve(6);
  out.ints.reserve(6);
  out.texts.reserve(6);
  while (p < end && out.items.size() < 6) {
    const std::uint8_t kind = *p++;
    switch (kind % 6) {
      case 0:
        if (!real_item<float>(p, end, out)) return;
        break;
      case 1:
        if (!real_item<double>(p, end, out)) return;
        break;
      case 2: {
        std::int32_t v;
        if (!take(p, end, v)) return;
        out.items.emplace_back(static_cast<int>(v));
        break;
      }
      case 3: {
        std::uint8_t n;
        if (!take(p, end, n)) return;
        n = static_cast<std::uint8_t>(std::min<std::size_t>(n, static_cast<std::size_t>(end - p)));
        out.texts.emplace_back(reinterpret_cast<const char*>(p), n);
        p += n;
        out.items.emplace_back(std::string_view(out.texts.back()));
        break;
      }
      case 4: {
        std::uint8_t n;
        if (!take(p, end, n)) return;
        std::vector<float> a(n % 17);
        for (float& v : a)
          if (!take(p, end, v)) v = 1.5f;
        out.reals.push_back(std::move(a));
        out.items.emplace_back(std::span<const float>(out.reals.back()));
        for (float v : out.reals.back()) out.values.push_back(v);
        break;
      }
      default: {
        std::uint8_t n;
        if (!take(p, end, n)) return;
        std::vector<std::int32_t> a(n % 17);
        for (std::int32_t& v : a)
          if (!take(p, end, v)) v = -3;
        out.ints.push_back(std::move(a));
        out.items.emplace_back(std::span<const std::int32_t>(out.ints.back()));
      }
    }
  }
}

// One write statement with the decoded items (an initializer list holds a
// fixed number of items).
template <typename Write>
void with_items(const std::vector<Item>& it, Write write) {
  switch (it.size()) {
    case 0: write({}); break;
    case 1: write({it[0]}); break;
    case 2: write({it[0], it[1]}); break;
    case 3: write({it[0], it[1], it[2]}); break;
    case 4: write({it[0], it[1], it[2], it[3]}); break;
    case 5: write({it[0], it[1], it[2], it[3], it[4]}); break;
    default: write({it[0], it[1], it[2], it[3], it[4], it[5]}); break;
  }
}

}  // namespace

int format(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::size_t length = std::min<std::size_t>(data[0], size - 1);
  const std::string_view text(reinterpret_cast<const char*>(data + 1), length);
  Decoded d;
  decode(data + 1 + length, data + size, d);

  Capture out;
  with_items(d.items, [&](Items items) { out.write_free(items); });
  set_list_kind(ListKind::Narrow);
  with_items(d.items, [&](Items items) { out.write_free(items); });
  set_list_kind(ListKind::Wide);

  std::optional<Format> f;
  try {
    f.emplace(Format::at_run_time(text));
  } catch (const FormatError&) {
    return 0;
  }
  try {
    with_items(d.items, [&](Items items) { out.write(*f, items); });
  } catch (const FormatError&) {
  }

  // The fields of the format's first real descriptors for the items' values.
  int checked = 0;
  for (const Format::Desc& desc : f->descriptors()) {
    if (desc.op != Format::Op::F && desc.op != Format::Op::E && desc.op != Format::Op::G) continue;
    if (++checked > 3) break;
    for (std::size_t i = 0; i < d.values.size() && i < 4; ++i) check_field(desc.op, desc.w, desc.d, d.values[i]);
  }
  return 0;
}

}  // namespace qv::fuzz
