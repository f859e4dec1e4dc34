// The check of a program's result table and its writing (table_program.hpp).

#include "qv/table_program.hpp"

#include <cmath>
#include <string>
#include <string_view>

namespace qv {

namespace {

// Records written into memory, one after the other, parted by a line feed.
class RecordText final : public RecordOut {
 public:
  std::string text;

 protected:
  void put_record(std::string_view record, const Where&) override {
    if (records_++ > 0) text += '\n';
    text += record;
  }

 private:
  std::size_t records_ = 0;
};

// The text the format makes of the first `n` values of a row: each value's
// field, and the texts and blanks around it, as a file receives them.
std::string edited(const Format& format, const float* row, std::size_t n) {
  if (n == 0) return {};
  RecordText out;
  out.write(format, {std::span<const float>(row, n)});
  return out.text;
}

bool is_blank(char c) { return c == ' ' || c == '\n'; }

std::string_view trimmed_field(std::string_view field) {
  while (!field.empty() && is_blank(field.front())) field.remove_prefix(1);
  while (!field.empty() && is_blank(field.back())) field.remove_suffix(1);
  return field;
}

// How each value of one row stands in its record.
struct RowText {
  std::vector<std::string> prefix;  // prefix[k]: the text of the first k values

  std::string_view field(std::size_t k) const {
    return std::string_view(prefix[k + 1]).substr(prefix[k].size());
  }
  // Asterisks, or no blank between the value and the one before it.
  bool fits(std::size_t k) const {
    const std::string_view f = field(k);
    if (f.find('*') != std::string_view::npos) return false;
    const std::string& before = prefix[k];
    return k == 0 || before.empty() || is_blank(before.back()) || (!f.empty() && is_blank(f.front()));
  }
};

RowText row_text(const Format& format, const float* row, std::size_t n) {
  RowText r;
  for (std::size_t k = 0; k <= n; ++k) r.prefix.push_back(edited(format, row, k));
  return r;
}

// "Rt [kN]=" or "Fn=".
std::string value_label(const Column& c) {
  std::string label = c.symbol;
  if (*c.unit) label += std::string(" [") + c.unit + "]";
  return label + "=";
}

}  // namespace

std::optional<Refusal> refusal_of_table(const ResultTable& table) {
  const std::size_t n = table.columns.size();
  for (std::size_t i = 0; i + n <= table.values.size(); i += n) {
    const float* row = table.values.data() + i;
    const RowText text = row_text(*table.format, row, n);
    for (std::size_t k = 0; k < n; ++k) {
      const float x = row[k];
      const Column& c = table.columns[k];
      std::string fault;
      if (!std::isfinite(x))
        fault = "is not a finite number";
      else if (c.never_negative && x < 0.0f)
        fault = "is below zero";
      else if (!text.fits(k))
        fault = "is too wide for its field in " + std::string(table.file);
      else
        continue;

      // The record named by its key as the file writes it.
      const Column& key = table.columns[table.key];
      std::string key_text(trimmed_field(text.field(table.key)));
      if (key_text.empty() || key_text.find('*') != std::string::npos) key_text = bound_text(row[table.key]);
      // The zero a narrow field leaves out before the decimal point.
      if (key_text.front() == '.') key_text.insert(0, 1, '0');
      std::string line = std::string(c.name) + " " + c.symbol + " at " + key.symbol + "=" + key_text;
      if (*key.unit) line += std::string(" ") + key.unit;
      line += " " + fault + "!!! ";
      return Refusal{line + value_label(c), {x}, std::nullopt};
    }
  }
  return std::nullopt;
}

void write_table(const ResultTable& table, int unit) {
  Unit result(unit);
  result.open_or_create(table.file);
  const std::size_t n = table.columns.size();
  for (std::size_t i = 0; i + n <= table.values.size(); i += n)
    result.write(*table.format, {std::span<const float>(table.values.data() + i, n)});
  result.close();
}

}  // namespace qv
