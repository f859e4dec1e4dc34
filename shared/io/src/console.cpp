// The console on Linux: line output and the banner's positioned texts on
// standard output, the wait for Enter on standard input.

#include "qv/console.hpp"

#include <iconv.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace qv {

namespace {

// Code page 866 bytes as UTF-8, by the C library's converter.
void append_utf8(std::string& out, std::string_view cp866) {
  static iconv_t cd = iconv_open("UTF-8", "CP866");
  bool ascii = true;
  for (char c : cp866)
    if (static_cast<unsigned char>(c) >= 0x80) ascii = false;
  if (ascii || cd == reinterpret_cast<iconv_t>(-1)) {
    out.append(cp866);
    return;
  }
  std::string in(cp866);
  char* src = in.data();
  std::size_t left = in.size();
  char buf[1024];
  while (left > 0) {
    char* dst = buf;
    std::size_t room = sizeof buf;
    const std::size_t r = iconv(cd, &src, &left, &dst, &room);
    out.append(buf, static_cast<std::size_t>(dst - buf));
    if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {  // cannot happen for CP866
      out.append(src, left);
      break;
    }
  }
}

}  // namespace

bool locale_is_utf8() {
  for (const char* var : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(var);
    if (!value || !*value) continue;
    std::string v;
    for (const char* p = value; *p; ++p) v += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    return v.find("utf-8") != std::string::npos || v.find("utf8") != std::string::npos;
  }
  return false;
}

Console& Console::instance() {
  static Console console;
  return console;
}

Console::Console() : terminal_(::isatty(1) == 1), utf8_(locale_is_utf8()) {}

void Console::put_bytes(std::string_view bytes) {
  if (utf8_)
    append_utf8(buffer_, bytes);
  else
    buffer_.append(bytes);
  if (buffer_.size() >= (1u << 15)) flush();
}

void Console::put_record(std::string_view record, const Where&) {
  put_bytes(record);
  buffer_.append("\r\n");
  line_open_ = false;
}

void Console::clear_screen() {
  // Home and clear the screen; the scroll-back (what the user ran before,
  // a build's output, say) stays. Redirected, a cleared screen is the end of
  // the line the cursor stood on.
  if (terminal_) {
    buffer_.append("\x1b[H\x1b[2J");
  } else if (line_open_) {
    buffer_.append("\r\n");
  }
  line_open_ = false;
}

void Console::print_at(int row, int col, std::string_view text) {
  const std::size_t dollar = text.find('$');
  if (dollar != std::string_view::npos) text = text.substr(0, dollar);
  if (terminal_) {
    buffer_.append("\x1b[" + std::to_string(row) + ";" + std::to_string(col) + "H");
    put_bytes(text);
    line_open_ = col != 1 || !text.empty();
    return;
  }
  // A plain line of its own, indented to the column.
  if (line_open_) buffer_.append("\r\n");
  line_open_ = !text.empty();
  if (line_open_) {
    buffer_.append(static_cast<std::size_t>(col > 1 ? col - 1 : 0), ' ');
    put_bytes(text);
  }
}

void Console::finish() {
  if (line_open_) buffer_.append("\r\n");
  line_open_ = false;
  flush();
}

void Console::flush() {
  if (test_out_) {
    test_out_->append(buffer_);
  } else {
    std::size_t done = 0;
    while (done < buffer_.size()) {
      const ssize_t n = ::write(1, buffer_.data() + done, buffer_.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;  // the console's results are not examined
      done += static_cast<std::size_t>(n);
    }
  }
  buffer_.clear();
}

bool Console::next_record(std::string_view& record) {
  flush();
  line_.clear();
  if (test_input_) {
    if (test_pos_ >= test_in_.size()) return false;
    const std::size_t nl = test_in_.find('\n', test_pos_);
    const std::size_t end = nl == std::string::npos ? test_in_.size() : nl;
    line_.assign(test_in_, test_pos_, end - test_pos_);
    test_pos_ = nl == std::string::npos ? test_in_.size() : nl + 1;
  } else {
    int c;
    bool any = false;
    while ((c = std::getchar()) != EOF) {
      any = true;
      if (c == '\n') break;
      line_ += static_cast<char>(c);
    }
    if (!any) return false;
    // The terminal echoed the Enter that ended the line.
    if (c == '\n' && ::isatty(0) == 1) line_open_ = false;
  }
  if (!line_.empty() && line_.back() == '\r') line_.pop_back();
  ++lines_read_;
  record = line_;
  return true;
}

bool Console::wait_line() {
  std::string_view record;
  return next_record(record);
}

void Console::redirect_for_test(std::string* out, std::string_view in, bool terminal) {
  redirect_for_test(out, in, terminal, terminal);
}

void Console::redirect_for_test(std::string* out, std::string_view in, bool terminal, bool utf8) {
  flush();
  test_out_ = out;
  test_in_ = in;
  test_pos_ = 0;
  test_input_ = true;
  terminal_ = terminal;
  utf8_ = utf8;
  line_open_ = false;
}

void Console::restore() {
  flush();
  test_out_ = nullptr;
  test_input_ = false;
  terminal_ = ::isatty(1) == 1;
  utf8_ = locale_is_utf8();
  line_open_ = false;
}

void CLRSCR() { con().clear_screen(); }

void PRINTXY(int /*idummy*/, int row, int col, std::string_view text) { con().print_at(row, col, text); }

}  // namespace qv
