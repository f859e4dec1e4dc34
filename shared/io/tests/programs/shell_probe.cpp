// Reads two values from "probe.dat" (or, when it is missing, "probe.tsk"),
// deletes its input, as the suite's programs do, and writes their sum to
// "probe.res", whose unit its destructor closes. A negative first value
// stands for a fault of the program itself (an exception that is not a file
// failure) found after the input was deleted; a first value of 7 is a
// refused task.
#include <stdexcept>

#include "qv/cp866.hpp"
#include "qv/shell.hpp"

int main() {
  using namespace qv::literals;
  return qv::run_program({"qv_shell_probe", qv::ListKind::Wide, {"probe.res"}}, [] {
    qv::banner_positioned({{12, 2, "Probe$"}, {13, 2, "Пробная программа$"_866}}, 14);
    const auto input = qv::select_input({"probe.dat", "probe.tsk"},
                                        {{"INPUT FILE NOT EXIST!!!$", 18}, {"ОТСУТСТВУЕТ ФАЙЛ ИСХОДНЫХ ДАННЫХ!!!$"_866, 19}});
    qv::Unit in(1);
    in.open_existing(input);
    float a = 0, b = 0;
    in.read({a, b});
    in.close(qv::Disposition::Delete);
    if (a < 0) throw std::length_error("table beyond its work arrays");
    if (a == 7) {
      qv::con().write_free({"The first value must not be 7!!! a=", a});
      qv::refuse_task();
    }
    qv::Unit out(2);
    out.open_or_create("probe.res");
    static const qv::Format f("(f10.3/' the sum of the two values read from the task file, written by the probe')");
    out.write(f, {a + b});
    qv::con().write_free({"sum", a + b});
  });
}
