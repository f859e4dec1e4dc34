// Failures of the file layer, and how its messages show places and texts.

#include <string>
#include <string_view>

#include "qv/records.hpp"
#include "records_internal.hpp"

namespace qv {

namespace detail {

std::string relative_source(const Where& where) {
  std::string_view file = where.file_name();
#ifdef QV_SOURCE_ROOT
  constexpr std::string_view root = QV_SOURCE_ROOT;
  if (file.starts_with(root)) file.remove_prefix(root.size());
#endif
  return std::string(file) + ":" + std::to_string(where.line());
}

// Bytes 0x20 and up, except 0x7F, are kept unchanged, including bytes above 0x7F; CR, LF and TAB
// get names; any other byte is written as two hex digits, so 0x1B gives "<0x1B>".
std::string shown(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u != 0x7F) {
      out += c;
    } else if (c == '\r') {
      out += "<CR>";
    } else if (c == '\n') {
      out += "<LF>";
    } else if (c == '\t') {
      out += "<TAB>";
    } else {
      static constexpr char kHex[] = "0123456789ABCDEF";
      out += "<0x";
      out += kHex[u >> 4];
      out += kHex[u & 15];
      out += '>';
    }
  }
  return out;
}

// Texts of at most 40 bytes are shown whole; longer ones show their first 37 bytes and "...",
// counted before escaping.
std::string quoted(std::string_view text) {
  constexpr std::size_t kShown = 40;
  std::string out = "\"";
  if (text.size() <= kShown) {
    out += shown(text);
  } else {
    out += shown(text.substr(0, kShown - 3));
    out += "...";
  }
  out += '"';
  return out;
}

}  // namespace detail

std::string FileFailure::message() const {
  std::string m;
  if (!file.empty()) {
    m = file;
    if (line != 0) m += ", line " + std::to_string(line);
    m += ": ";
  }
  return m + reason;
}

[[noreturn]] void fail(const Where& where, int unit, std::string_view file, std::string reason) {
  throw FileFailure{detail::relative_source(where), unit, std::string(file), std::move(reason), 0};
}

[[noreturn]] void fail_at_line(const Where& where, int unit, std::string_view file, std::size_t line,
                               std::string reason) {
  throw FileFailure{detail::relative_source(where), unit, std::string(file), std::move(reason), line};
}

}  // namespace qv
