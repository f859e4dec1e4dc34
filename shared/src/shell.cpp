// How every program starts and ends: banner, input selection, the end of a
// run and the report of a failed file operation.

#include "qv/shell.hpp"

#include <cstdio>
#include <exception>
#include <string>

namespace qv {

void stop() { throw PlainStop{}; }

int run_program(std::string_view program, ListKind kind, const std::function<void()>& body) {
  set_list_kind(kind);
  int status = 0;
  try {
    body();
  } catch (const PlainStop&) {
  } catch (const FileFailure& f) {
    con().finish();
    std::string msg(program);
    msg += ": file operation failed at " + f.where;
    if (f.unit != 0) msg += ", unit " + std::to_string(f.unit);
    if (!f.file.empty()) msg += ", file \"" + f.file + "\"";
    msg += "\n" + f.reason + "\n";
    std::fwrite(msg.data(), 1, msg.size(), stderr);
    std::fflush(stderr);
    status = 2;
  } catch (const std::exception& e) {
    // A fault of the program itself (a table beyond its work arrays, say):
    // never reported as success.
    con().finish();
    std::string msg(program);
    msg += ": internal error: ";
    msg += e.what();
    msg += "\n";
    std::fwrite(msg.data(), 1, msg.size(), stderr);
    std::fflush(stderr);
    status = 3;
  }
  con().finish();
  return status;
}

void banner_positioned(std::initializer_list<BannerRow> rows, int closing_row, std::string_view closing) {
  CLRSCR();
  for (const BannerRow& r : rows) PRINTXY(0, r.row, r.col, r.text);
  PRINTXY(0, closing_row, 1, closing);
}

void banner_lines(std::initializer_list<std::string_view> lines) {
  for (int i = 0; i < 45; ++i) con().write_free({" "});
  for (std::string_view line : lines) con().write_free({line});
}

std::optional<std::string> select_input(std::initializer_list<std::string_view> candidates,
                                        std::initializer_list<MissingLine> missing_lines, const Where& where) {
  for (std::string_view name : candidates)
    if (file_exists(name)) return std::string(name);
  for (const MissingLine& line : missing_lines) {
    if (line.row > 0)
      PRINTXY(0, line.row, 2, line.text);
    else
      con().write_free({line.text}, where);
  }
  wait_for_enter(where);
  return std::nullopt;
}

void wait_for_enter(const Where& where) { con().read({}, where); }

}  // namespace qv
