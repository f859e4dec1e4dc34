// Compiled alone by the ctests format_literal.* (never linked): a format
// literal is checked when the program is built. The well-formed literals
// compile; one that breaks a rule stops the compilation, and the compiler's
// notes name the rule. The formats are declared as the programs declare
// theirs, inside a function.
#include "qv/cp866.hpp"
#include "qv/records.hpp"

using namespace qv::literals;

void formats() {
#if defined(QV_MALFORMED)
  static const qv::Format f("(1X,3F15)");
#elif defined(QV_MALFORMED_866)
  static const qv::Format f("(1X,'ОШИБКА',I)"_866);
#else
  static const qv::Format f("(1X,3F15.3)");
  static const qv::Format f866("(1X,'ОШИБКА',I5)"_866);
#endif
}
