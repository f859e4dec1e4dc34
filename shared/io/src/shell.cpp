// How every program starts and ends: banner, input selection, the end of a
// run and the report of a failed file operation.

#include "qv/shell.hpp"

#include <csignal>
#include <cstdio>
#include <exception>
#include <string>

#include "records_internal.hpp"

namespace qv {

void stop() { throw PlainStop{}; }

void refuse_task() { throw NothingComputed{}; }

void stop_nothing_computed() { throw NothingComputed{false}; }

void result_file(std::string_view name, const Where& where) { run_files::add_result(name, where); }

namespace {

void report(std::string_view program, const std::string& text) {
  con().finish();  // the message starts on a fresh line of the terminal
  std::string msg(program);
  msg += ": " + text + "\n";
  std::fwrite(msg.data(), 1, msg.size(), stderr);
  std::fflush(stderr);
}

}  // namespace

int run_program(const Program& program, const std::function<void()>& body) {
  // A write beyond a file-size limit fails (EFBIG) and is reported naming
  // its file: the signal, ignored, cannot end the run without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  set_list_kind(program.kind);
  run_files::begin(program.results, program.may_read);
  int status = kResultsWritten;
  std::vector<std::string> to_empty;
  std::string failure;  // the file failure that ended the body, as reported
  try {
    body();
  } catch (const PlainStop&) {
  } catch (const NothingComputed& n) {
    status = kNothingComputed;
    if (n.refused) to_empty = run_files::results();
  } catch (const FileFailure& f) {
    failure = f.message();
    report(program.name, failure);
    status = kFileFailure;
    // A failure while an input is read: the results of an earlier run are
    // left without records, as for a refused task, so that they cannot pass
    // for this run's. A failure while the results are written keeps what
    // this run has written, and leaves the others without records.
    to_empty = f.reading ? run_files::results() : run_files::results_not_written(f.file);
  } catch (const std::exception& e) {
    // A fault of the program itself (a table beyond its work arrays, a
    // malformed format, a result that is no number): never reported as
    // success, and no result of the run stands.
    report(program.name, std::string("internal error: ") + e.what());
    status = kInternalFault;
    to_empty = run_files::results();
  } catch (...) {
    report(program.name, "internal error");
    status = kInternalFault;
    to_empty = run_files::results();
  }
  if (status < kFileFailure) {
    // A failed write found when a unit was closed by its destructor.
    if (auto f = run_files::take_deferred_failure()) {
      report(program.name, f->message());
      status = kFileFailure;
      failure = f->message();
      if (to_empty.empty()) to_empty = run_files::results_not_written(f->file);
    }
  }
  // The units are closed by now: what they held is on disk and is cut. The
  // result names are checked first (a name that failed the check leaves
  // every file as it is); a result file that is an input under another name
  // is left as it is and named, once; the others are left without records
  // all the same.
  const auto failed = [&](const FileFailure& f) {
    if (f.message() != failure) report(program.name, f.message());
    if (status < kFileFailure) status = kFileFailure;
  };
  if (!to_empty.empty()) {
    try {
      run_files::check_results();
      for (const std::string& name : to_empty) {
        try {
          run_files::leave_without_records(name);
        } catch (const FileFailure& f) {
          failed(f);
        }
      }
    } catch (const FileFailure& f) {
      failed(f);
    }
  }
  try {
    run_files::end(status == kResultsWritten);
  } catch (const FileFailure& f) {
    report(program.name, f.message());
    status = kFileFailure;
  }
  con().finish();
  return status;
}

namespace {

// `text` after `lead`, its words wrapped into lines of at most 78 columns,
// each further line indented by the width of `lead`.
void append_wrapped(std::string& out, std::string_view lead, std::string_view text) {
  constexpr std::size_t kWidth = 78;
  std::string line(lead);
  bool first = true;
  while (!text.empty()) {
    const std::size_t end = text.find(' ');
    const std::string_view word = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!first && line.size() + 1 + word.size() > kWidth) {
      out += line + '\n';
      line.assign(lead.size(), ' ');
      first = true;
    }
    if (!first) line += ' ';
    line += word;
    first = false;
  }
  out += line + '\n';
}

}  // namespace

std::string help_text(const Program& program) {
  const Help& h = program.help;
  std::string text;
  append_wrapped(text, "", std::string(program.name) + ": " + std::string(h.computes) + ".");
  text += '\n';
  for (std::size_t i = 0; i < h.reads.size(); ++i) append_wrapped(text, i == 0 ? "Reads:  " : "        ", h.reads[i]);
  for (std::size_t i = 0; i < h.writes.size(); ++i) append_wrapped(text, i == 0 ? "Writes: " : "        ", h.writes[i]);
  append_wrapped(text, "Page:   ", h.page);
  text += "\n"
          "Run it without arguments in the folder that holds its input.\n"
          "Exit status: 0 results written, 1 nothing computed (the input kept),\n"
          "2 a file failure, 3 an internal fault.\n";
  return text;
}

int run_program(const Program& program, int argc, char** argv, const std::function<void()>& body) {
  if (argc <= 1) return run_program(program, body);
  const std::string_view arg = argv[1];
  if (argc == 2 && arg == "--help") {
    const std::string text = help_text(program);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? kResultsWritten : kFileFailure;
  }
  // The argument named is the first that is not "--help" (the last when
  // every one is).
  std::string_view bad = arg;
  for (int i = 2; i < argc && bad == "--help"; ++i) bad = argv[i];
  std::string text(program.name);
  text += ": unknown argument \"";
  text += bad;
  text += "\"; the program takes no arguments but --help\n\n" + help_text(program);
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
  return kFileFailure;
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

std::string select_input(std::initializer_list<std::string_view> candidates,
                         std::initializer_list<MissingLine> missing_lines, const Where& where) {
  for (std::string_view name : candidates) run_files::note_candidate(name);
  for (std::string_view name : candidates) {
    switch (file_kind(name)) {
      case FileKind::Regular:
        run_files::note_input(name);
        return std::string(name);
      case FileKind::Other:
        detail::while_reading([&] { fail(where, 0, name, kNotAFile); });
        break;
      case FileKind::Missing:
        break;
    }
  }
  int last_row = 0;
  for (const MissingLine& line : missing_lines) {
    if (line.row > 0) {
      PRINTXY(0, line.row, 2, line.text);
      last_row = line.row;
    } else {
      con().write_free({line.text}, where);
    }
  }
  if (con().is_terminal()) {
    if (last_row > 0)
      PRINTXY(0, last_row + 1, 2, "Press Enter to end the run.$");
    else
      con().write_free({"Press Enter to end the run."}, where);
  }
  wait_for_enter();
  stop_nothing_computed();
}

void wait_for_enter() { con().wait_line(); }

}  // namespace qv
