// How every program starts and ends: banner, input selection, the end of a
// run and the report of a failed file operation.

#include "qv/shell.hpp"

#include <cstdio>
#include <exception>
#include <string>

namespace qv {

void stop() { throw PlainStop{}; }

namespace {

void report(std::string_view program, const std::string& text) {
  con().finish();  // the message starts on a fresh line of the terminal
  std::string msg(program);
  msg += ": " + text + "\n";
  std::fwrite(msg.data(), 1, msg.size(), stderr);
  std::fflush(stderr);
}

}  // namespace

int run_program(std::string_view program, ListKind kind, const std::function<void()>& body) {
  set_list_kind(kind);
  run_files::begin();
  int status = 0;
  try {
    body();
  } catch (const PlainStop&) {
  } catch (const FileFailure& f) {
    report(program, f.message());
    status = 2;
  } catch (const std::exception& e) {
    // A fault of the program itself (a table beyond its work arrays, a
    // malformed format, a result that is no number): never reported as
    // success.
    report(program, std::string("internal error: ") + e.what());
    status = 3;
  } catch (...) {
    report(program, "internal error");
    status = 3;
  }
  if (status == 0) {
    // A failed write found when a unit was closed by its destructor.
    if (auto f = run_files::take_deferred_failure()) {
      report(program, f->message());
      status = 2;
    }
  }
  try {
    run_files::end(status == 0);
  } catch (const FileFailure& f) {
    report(program, f.message());
    status = 2;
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
