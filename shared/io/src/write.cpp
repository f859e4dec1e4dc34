// Formatted and free-format writing.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "qv/records.hpp"
#include "records_internal.hpp"

namespace qv {

using detail::check_steps;
using detail::Elements;
using detail::format_fault;
using detail::FormatWalk;

namespace {

// Reads element `el` of an array item, or the scalar itself. `ok` is false for integer and text
// items, which return 0.
double real_of(const Item& item, std::size_t el, bool& ok) {
  ok = true;
  switch (item.kind) {
    case Item::Kind::Real: return item.r;
    case Item::Kind::Double: return item.d;
    case Item::Kind::Reals: return item.reals[el];
    case Item::Kind::Doubles: return item.doubles[el];
    default: ok = false; return 0;
  }
}

// Names the kind in format faults. An array kind gets the same name as its scalar kind.
const char* kind_name(Item::Kind k) {
  switch (k) {
    case Item::Kind::Real:
    case Item::Kind::Reals: return "a real";
    case Item::Kind::Double:
    case Item::Kind::Doubles: return "a double-precision real";
    case Item::Kind::Int:
    case Item::Kind::Ints: return "an integer";
    default: return "a text";
  }
}

}  // namespace

// The base version ignores a value that is not finite, so it is edited like any other value.
void RecordOut::non_finite(std::size_t, double, const Where&) {}

void RecordOut::edit_item(const Format& fmt, const Format::Desc& d, const Item& item, std::size_t element,
                          std::size_t item_no, std::size_t value, const Where& where) {
  if (d.op == Format::Op::A) {
    if (item.kind != Item::Kind::Text)
      format_fault(fmt, where, "item " + std::to_string(item_no) + " is " + kind_name(item.kind) +
                                   ", its descriptor A takes a text");
    edit::A(record_, d.w, std::string_view(item.text, item.count));
  } else if (d.op == Format::Op::I) {
    if (item.kind == Item::Kind::Int)
      edit::I(record_, d.w, item.i);
    else if (item.kind == Item::Kind::Ints)
      edit::I(record_, d.w, item.ints[element]);
    else
      format_fault(fmt, where, "item " + std::to_string(item_no) + " is " + kind_name(item.kind) +
                                   ", its descriptor I takes an integer");
  } else {
    bool ok;
    const double x = real_of(item, element, ok);
    if (!ok)
      format_fault(fmt, where, "item " + std::to_string(item_no) + " is " + kind_name(item.kind) +
                                   ", its descriptor takes a real");
    // `non_finite` is told before the value is edited, and the editing still takes place
    // afterwards.
    if (!std::isfinite(x)) non_finite(value, x, where);
    if (d.op == Format::Op::F)
      edit::F(record_, d.w, d.d, x);
    else if (d.op == Format::Op::E)
      edit::E(record_, d.w, d.d, x);
    else
      edit::G(record_, d.w, d.d, x);
  }
}

void RecordOut::write(const Format& fmt, Items items, const Where& where) {
  Elements<Item> cur(items.begin(), items.end());
  FormatWalk walk(fmt);
  record_.clear();
  // Counts the work of texts, blanks and slashes since the last item was used. A text costs 1 plus
  // its length, X costs 1 plus its width, and a slash costs 3. `check_steps` bounds this count,
  // and the count restarts at each item.
  std::uint64_t steps = 0;     // work done since the last item
  std::size_t in_record = 0;   // items in the record being built
  std::size_t item_no = 0;     // items of the statement
  for (;;) {
    const Format::Desc* d = walk.next(steps);
    if (d == nullptr) {
      if (cur.done()) break;
      // Reusing a part with no data descriptor could never use up the remaining items, so it is
      // treated as a format fault.
      if (!fmt.reversion_has_data())
        format_fault(fmt, where, "items remain at its end, and the part it is used again from holds no data descriptor");
      put_record(record_, where);  // items remain: a new record, the format again
      record_.clear();
      in_record = 0;
      walk.revert();
      continue;
    }
    switch (d->op) {
      case Format::Op::Text:
        record_.append(fmt.text_of(*d));
        steps += 1 + d->len;
        check_steps(steps, fmt, where);
        break;
      case Format::Op::X:
        record_.append(d->w, ' ');
        steps += 1 + d->w;
        check_steps(steps, fmt, where);
        break;
      case Format::Op::Slash:
        put_record(record_, where);
        record_.clear();
        in_record = 0;
        steps += 3;
        check_steps(steps, fmt, where);
        break;
      default:
        // With format (2F8.2) and one item, the second F8.2 ends the write here. Any texts after
        // that descriptor are not written.
        if (cur.done()) {  // a data descriptor with no item left ends the write
          put_record(record_, where);
          return;
        }
        // `item_no` counts items across the whole statement, for fault messages. The `value`
        // argument is the 1-based position within the current record.
        edit_item(fmt, *d, cur.current(), cur.element(), ++item_no, in_record + 1, where);
        ++in_record;
        steps = 0;
        cur.next();
    }
  }
  put_record(record_, where);
}

void RecordOut::write_free(Items items, const Where& where) {
  // A free-format record always starts with one blank.
  record_.assign(1, ' ');
  bool previous_text = false, first = true;
  std::size_t value = 0;
  for (Elements<Item> cur(items.begin(), items.end()); !cur.done(); cur.next()) {
    const Item& item = cur.current();
    const bool text = item.kind == Item::Kind::Text;
    // Items are parted by one blank, except when a text follows another text, which are joined. So
    // {"Rt=", 1.5} reads " Rt= " followed by the value, and {"a", "b"} reads " ab".
    if (!first && !(text && previous_text)) record_ += ' ';
    first = false;
    previous_text = text;
    // Texts are counted too, so `value` is the position among all the items of the record.
    ++value;
    switch (item.kind) {
      case Item::Kind::Text: record_.append(item.text, item.count); break;
      case Item::Kind::Int: edit::list_int(record_, item.i); break;
      case Item::Kind::Ints: edit::list_int(record_, item.ints[cur.element()]); break;
      case Item::Kind::Real:
      case Item::Kind::Reals: {
        const float x = item.kind == Item::Kind::Real ? item.r : item.reals[cur.element()];
        if (!std::isfinite(x)) non_finite(value, x, where);
        edit::list_real(record_, x);
        break;
      }
      case Item::Kind::Double:
      case Item::Kind::Doubles: {
        // A double-precision value keeps its precision: 16 significant
        // digits in 25 columns.
        const double x = item.kind == Item::Kind::Double ? item.d : item.doubles[cur.element()];
        if (!std::isfinite(x)) non_finite(value, x, where);
        edit::G(record_, 25, 16, x);
        break;
      }
    }
  }
  // One record is written for each call, even when there are no items.
  put_record(record_, where);
}

}  // namespace qv
