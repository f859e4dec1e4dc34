// The run of a program that reads one record and writes one table (the
// Hollenbach, trawler, Radojcic, Wolfson, Bunkov and Clement-Pope programs):
// one order for all of them, in run_table_program,
//
//   banner -> input selection -> read -> echo -> check -> compute
//          -> check of the results -> result file -> input consumed,
//
// so that a program gives only its steps and cannot put them in another
// order. Nothing is written to a file before the whole run is computed and
// its results accepted: a refused task (status 1) or a failure creates no
// result file, and an earlier run's result file is left without records
// (shell.hpp).
//
// The check of the results: a result file holds, for every record, values
// that a reader parts by blanks, each a number its column can have. The
// program names each column and whether it is a physical quantity that is
// never below zero (a speed, a Froude or Reynolds number, a resistance, a
// power); a value below zero there, a value that is no finite number, or a
// value too wide for its field (asterisks, or run together with the value
// before it) is refused with one console line naming the quantity, the
// record (its speed) and the value.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "qv/records.hpp"
#include "qv/refusal.hpp"
#include "qv/shell.hpp"

namespace qv {

// A value of a result record, as a refusal names it.
struct Column {
  const char* name;    // "Total resistance"
  const char* symbol;  // "Rt"
  const char* unit;    // "kN"; "" for a number without unit
  // A physical quantity that is never below zero; false for a value of
  // either sign (a trim angle).
  bool never_negative = true;
};

// The result file of a run: one record a row, each written by `format`
// from the row's values.
struct ResultTable {
  std::string_view file;
  const Format* format;
  std::span<const Column> columns;  // one a value of a record
  std::size_t key;                  // the column that names a record in a refusal: its speed
  std::vector<float> values;        // the rows one after the other, columns.size() values each
};

// The first value of `table`, row by row, that its result file cannot carry:
// not a finite number, below zero in a column that is never below zero, or
// too wide for its field. A refusal's line names the quantity, the record
// by its key as the file writes it, and the value:
// "Total resistance Rt at Vs=12.60 kn is below zero!!! Rt [kN]=  -111.3...".
std::optional<Refusal> refusal_of_table(const ResultTable& table);

// Writes the table into its file, opened existing or new as unit `unit`.
void write_table(const ResultTable& table, int unit);

// The steps of a program that reads one record and writes one table. A step
// may end the run with qv::refuse (the task) or a file failure; `echo` and
// `check` may be left empty.
template <class Input, class Run>
struct TableProgram {
  // The banner (banner_positioned or banner_lines).
  std::function<void()> banner;
  // The input selection (qv::select_input with the program's candidates and
  // missing-file lines): the name of the input file.
  std::function<std::string()> select_input;
  int input_unit;
  // The record read from the open input file of that name.
  std::function<Input(Unit& input, const std::string& name)> read;
  // The console echo of the record as read.
  std::function<void(const Input&)> echo;
  // The record's first value that gives no meaningful result.
  std::function<std::optional<Refusal>(const Input&)> check;
  // The run of a record that passed its check, with its console lines; it
  // refuses what it cannot compute.
  std::function<Run(const Input&)> compute;
  // The result file of the run.
  std::function<ResultTable(const Input&, const Run&)> results;
  int result_unit;
  // Whether the run keeps its input file (the trawler's own data file);
  // else the input is consumed once the results are written.
  std::function<bool(const Input&)> keeps_input;
};

// The run of such a program, its steps in the one order.
template <class Input, class Run>
void run_table_program(const TableProgram<Input, Run>& p) {
  p.banner();
  const std::string name = p.select_input();
  Unit input(p.input_unit);
  input.open_existing(name);
  const Input in = p.read(input, name);
  if (p.echo) p.echo(in);
  if (p.check)
    if (auto refused = p.check(in)) refuse(*refused);
  const Run run = p.compute(in);
  const ResultTable table = p.results(in, run);
  if (auto refused = refusal_of_table(table)) refuse(*refused);
  write_table(table, p.result_unit);
  input.close(p.keeps_input && p.keeps_input(in) ? Disposition::Keep : Disposition::Delete);
}

}  // namespace qv
