// Reports of the added-mass program: the listing of the input data and the
// table of added masses with the equivalent-ellipsoid estimates.
//
// Files and scale:
//  * A file name typed for the listing or the results that stands for one
//    of the program's own files ("INA.", "OUTA.", "OUT.geo"), or, for the
//    results, for the listing just written, is refused: the task, the hull
//    points or the listing would be overwritten. The console line names the
//    file; the run ends with status 1, "INA." kept, the listing of this run
//    and the result files left without records.
//  * A typed name is a result file of the run (qv::result_file): before
//    anything is written under it, it is checked as the program's own result
//    names are (a regular file or none, no input or other result under
//    another name), and a refusal or a failure leaves it without records.
//  * A table that is not positive definite is refused, as one with a
//    diagonal entry below 0: the kinetic energy of some motion would be
//    negative. The modes of one symmetry about the centre plane (surge,
//    heave, pitch; sway, roll, yaw) form a 3 x 3 block each, the couplings
//    between the blocks being 0; a block is positive (semi-)definite when
//    every 2 x 2 minor and its determinant are not below 0 (the principal
//    minors), taken in double on the entries as the table shows them
//    (symmetrised), and of the correlations a_ik/sqrt(a_ii a_kk), so that
//    the test does not depend on the scale; 1e-6 of rounding is allowed,
//    which a body of revolution's roll (0 but for rounding) stays within.
//  * The scale of the table is chosen so that every entry fits its F8.2
//    field, a negative one as well as a positive one: by the largest
//    magnitude, a negative entry counting ten times its size since its
//    minus sign takes one digit's place. With no negative entry of note this
//    is the usual scale by the largest entry.
#include "T10P.hpp"

#include <cmath>
#include <string>

#include "ADD_MASS.hpp"
#include "INT_ELL.hpp"
#include "qv/console.hpp"
#include "qv/cp866.hpp"
#include "qv/shell.hpp"

namespace qv::addedmass {

using namespace qv::literals;

namespace {

// The default file of channel 11 when no name has connected it.
constexpr std::string_view CH11DEFAULT = "fort.11";

// A file name typed on the console, read as twelve characters.
std::string ask_name(std::string_view prompt, bool& first_blank) {
  auto& con = qv::con();
  con.write_free({prompt});
  static const qv::Format a12("(a12)");
  std::array<char, 12> name{};
  name.fill(' ');
  con.read_text(a12, {qv::TextVar(name)});
  first_blank = name[0] == ' ';
  return std::string(qv::trimmed(name));
}

// Refuses a typed name that stands for one of the program's own files, or
// for the listing's file open on channel 11; the listing, a result file of
// the run, is then left without records like the others.
void refuse_own_file(const std::string& name, const qv::Unit& ch11) {
  bool own = qv::same_file(name, kTaskFile);
  for (std::string_view result : kProgram.results) own = own || qv::same_file(name, result);
  const bool listing = ch11.is_open() && qv::same_file(name, ch11.name());
  if (!own && !listing) return;
  qv::con().write_free({"File name \"" + name + "\" must not be " +
                        (own ? "one of the program's own files INA., OUTA., OUT.geo!!!"
                             : "the listing's file written in this run!!!")});
  qv::refuse_task();
}

// The listing's header and main dimensions, the values of the task.
void write_listing_head(qv::Unit& ch11, const StationTable& st, const Settings& set, float SPAN, float B2, float T,
                        float V) {
  static const qv::Format h1("(////31x,'Р A C Ч Е Т')"_866);
  static const qv::Format h2("(//20x,'ГИДРОДИНAМИЧЕСКИХ ХAРAКТЕРИСТИК СУДНA')"_866);
  static const qv::Format h3("(//28x,'ГЛAВНЫЕ РAЗМЕРЕНИЯ')"_866);
  static const qv::Format h4("(/10x,'ДЛИНA,М',41x,g9.3)"_866);
  static const qv::Format h5("(/10x,'ШИРИНA,М',40x,g9.3)"_866);
  static const qv::Format h6("(/10x,'ОСAДКA,М',40x,g9.3)"_866);
  static const qv::Format h7("(/10x,'ОБЪЕМ,М**3',32x,f11.2)"_866);
  static const qv::Format h8("(////28x,'ИСХОДНЫЕ ДAННЫЕ')"_866);
  static const qv::Format h9("(//10x,'КОЛ-ВО ШПAНГОУТОВ',33x,I3)"_866);
  static const qv::Format h10("(/10x,'КОЛ-ВО ПЛОЩAДОК РAЗБИЕНИЯ',23x,I5)"_866);
  static const qv::Format h11("(/10x,'ПРОЦЕНТ СУММИРУЕМЫХ ПЛОЩAДОК',22x,I3)"_866);
  static const qv::Format h12(
      "(/10x,'ДОПУСТИМAЯ ПОГРЕШНОСТЬ'/10x,                         'ИТЕРAЦИОННОГО ПРОЦЕССA'25x,f6.1)"_866);
  static const qv::Format h13tri("(/10x,'ТИП ПЛОЩAДОК РAЗБИЕНИЯ',16x,'    ТРЕУГОЛЬНЫЕ')"_866);
  static const qv::Format h13trp("(/10x,'ТИП ПЛОЩAДОК РAЗБИЕНИЯ',16x,'ТРAПЕЦЕИДAЛЬНЫЕ')"_866);
  static const qv::Format h14("(/10x,'ПЛОТНОСТЬ ЖИДКОСТИ,КГ/M**3',20x,f7.1)"_866);
  static const qv::Format h15("(/10x,'ГЛУБИНA ВОДЫ,M',32x,f7.1)"_866);
  static const qv::Format h16("(/10x,'УГОЛ УКЛОНА ДНА (в ДП),ГРАД',19x,f7.1)"_866);
  static const qv::Format h17("(///15x,'К О О Р Д И Н A Т Ы  Ш П A Н Г О У Т О В')"_866);

  ch11.write(h1);
  ch11.write(h2);
  ch11.write(h3);
  ch11.write(h4, {SPAN});
  ch11.write(h5, {B2});
  ch11.write(h6, {T});
  ch11.write(h7, {V});
  ch11.write(h8);
  ch11.write(h9, {st.NS});
  ch11.write(h10, {set.NPAN});
  ch11.write(h11, {set.PCT});
  ch11.write(h12, {set.EPS});
  ch11.write(set.PTYPE == 1.0f ? h13tri : h13trp);
  ch11.write(h14, {set.RHO});
  ch11.write(h15, {set.DEPTH});
  ch11.write(h16, {set.SLOPE});
  ch11.write(h17);
}

// The contours of every station as the listing shows them, three points a
// row.
void write_station_listing(qv::Unit& ch11, const StationTable& st) {
  static const qv::Format station("(/25x,'ШПAНГОУТ  N',I2,'  Х= ',f7.2,',M')"_866);
  static const qv::Format top(
      "('  ┌───┬────────┬────────┬───┬────────┬────────┬───┬────────┬────────┐')"_866);
  static const qv::Format head(
      "('  │ N │  Z,M   │  Y,M   │ N │  Z,M   │  Y,M   │ N │  Z,M   │  Y,M   │')"_866);
  static const qv::Format rule(
      "('  ├───┼────────┼────────┼───┼────────┼────────┼───┼────────┼────────┤')"_866);
  static const qv::Format bottom(
      "('  └───┴────────┴────────┴───┴────────┴────────┴───┴────────┴────────┘')"_866);
  static const qv::Format one("('  │',I3,'│',f8.3,'│',f8.3,'│',2(3x,'│',8x,'│',8x,'│'))"_866);
  static const qv::Format two("('  │',2(I3,'│',f8.3,'│',f8.3,'│'),3x,'│',8x,'│',8x,'│')"_866);
  static const qv::Format three("('  │',3(I3,'│',f8.3,'│',f8.3,'│'))"_866);

  // Entry k of column t, entries past the column's end holding no point.
  auto entry = [&st](int k, int t) { return k > COLLEN ? NOPOINT : st.ofs(k, t); };
  for (int t = 1; t <= st.NS; ++t) {
    ch11.write(station, {t, st.xst(t)});
    ch11.write(top);
    ch11.write(head);
    ch11.write(rule);
    for (int k = 1; k <= st.npt(t); k += 6) {
      const int n = (k - 1) / 2;
      if (entry(k + 2, t) == NOPOINT && entry(k + 4, t) == NOPOINT) {
        ch11.write(one, {n, st.ofs(k, t), st.ofs(k + 1, t)});
      } else if (entry(k + 4, t) == NOPOINT) {
        ch11.write(two, {n, st.ofs(k, t), st.ofs(k + 1, t), n + 1, st.ofs(k + 2, t), st.ofs(k + 3, t)});
      } else {
        ch11.write(three, {n, st.ofs(k, t), st.ofs(k + 1, t), n + 1, st.ofs(k + 2, t), st.ofs(k + 3, t),
                           n + 2, st.ofs(k + 4, t), st.ofs(k + 5, t)});
      }
    }
    ch11.write(bottom);
  }
}

// Channel 11 on the result file: "OUTA.", or with IFLAG(4) set the name
// typed on the console; a name beginning with a blank leaves the channel as
// it is (on the listing's file, or on its default file).
void open_results(qv::Unit& ch11, int iflag4) {
  if (iflag4 == 0) {
    ch11.close();
    ch11.open_or_create("OUTA.");
    return;
  }
  bool blank = false;
  std::string name = ask_name("Введите имя выходного файла результатов расчета:"_866, blank);
  if (!blank) {
    refuse_own_file(name, ch11);
    qv::result_file(name);
    qv::con().write_free({"ОТКРЫВАЮ ..."_866});
    ch11.close();
    ch11.open_or_create(name);
  } else if (!ch11.is_open()) {
    qv::result_file(CH11DEFAULT);
    ch11.open_or_create(CH11DEFAULT);
  }
}

// The table of added masses in the result file (records 1 to 11), and on
// the console when `show`.
void write_table(qv::Unit& ch11, const Lam& table, std::string_view title, bool show) {
  auto& con = qv::con();
  static const qv::Format c1("(////20x,'Р Е З У Л Ь Т A Т Ы   Р A С Ч Е Т A')"_866);
  static const qv::Format c2("(//5x,'ПРИСОЕДИНЕННЫЕ МAССЫ СУДНА',a50)"_866);
  static const qv::Format a50("(a50)");
  static const qv::Format ctop("('   ┌───┬─────────┬─────────┬─────────┬─────────┬─────────┬─────────┐')"_866);
  static const qv::Format chead("('   │ N │    1    │    2    │    3    │    4    │    5    │    6    │')"_866);
  static const qv::Format crule("('   ├───┼─────────┼─────────┼─────────┼─────────┼─────────┼─────────┤')"_866);
  static const qv::Format cbottom("('   └───┴─────────┴─────────┴─────────┴─────────┴─────────┴─────────┘')"_866);
  static const qv::Format frule("('   +---+---------+---------+---------+---------+---------+---------+')");
  static const qv::Format fhead("('   | N |    1    |    2    |    3    |    4    |    5    |    6    |')");
  static const qv::Format crow("('   │',I2,3(' │',f8.2,' │',f8.2),' │')"_866);
  static const qv::Format frow("('   |',I2,3(' |',f8.2,' |',f8.2),' |')");

  if (show) {
    con.write(c1);
    con.write(c2, {title});
  }
  ch11.write(a50, {title});
  if (show) {
    con.write(ctop);
    con.write(chead);
    con.write(crule);
  }
  ch11.write(frule);
  ch11.write(fhead);
  ch11.write(frule);
  for (int N = 1; N <= 6; ++N) {
    const std::span<const float> row(table[static_cast<std::size_t>(N - 1)]);
    if (show) con.write(crow, {N, row});
    ch11.write(frow, {N, row});
  }
  if (show) con.write(cbottom);
  ch11.write(frule);
}

// The panel count of both sides and the scale (record 12), and on the
// console when `show`. The scale is written as the number it is: in eight
// columns up to 10^7, in as many as its digits need from 10^8 on, so that a
// reader splitting the record at blanks reads it whole.
void write_counts(qv::Unit& ch11, int F, float s, bool show) {
  static const qv::Format cpan(
      "(//3x,'*  РAСЧЕТНОЕ ЧИСЛО ПЛОЩAДОК',                      /6x,'РAЗБИЕНИЯ НA ПОВЕРХНОСТИ',30x,i4)"_866);
  static const qv::Format cscale[] = {
      qv::Format("(/3x,'*  ПРИСОЕДИНЕННЫЕ МAССЫ ОТНЕСЕНЫ К',20x,i8)"_866),
      qv::Format("(/3x,'*  ПРИСОЕДИНЕННЫЕ МAССЫ ОТНЕСЕНЫ К',20x,i9)"_866),
      qv::Format("(/3x,'*  ПРИСОЕДИНЕННЫЕ МAССЫ ОТНЕСЕНЫ К',20x,i10)"_866)};
  static const qv::Format fpan[] = {qv::Format("(i4,1x,i8)"), qv::Format("(i4,1x,i9)"), qv::Format("(i4,1x,i10)")};
  const int F2 = 2 * F;
  const int is = static_cast<int>(s);
  // Digits beyond the eight of the narrowest field: 0 below 10^8, 1 for
  // 10^8, 2 for 10^9 (the largest scale).
  const std::size_t wider = is >= 1000000000 ? 2 : is >= 100000000 ? 1 : 0;
  if (show) {
    qv::con().write(cpan, {F2});
    qv::con().write(cscale[wider], {is});
  }
  ch11.write(fpan[wider], {F2, is});
}

}  // namespace

void T10PDB(const StationTable& st, const Settings& set, float& SPAN, float T, float B, float V,
            BotGeo& bot, qv::Unit& ch11) {
  bot.ALPHA = set.SLOPE;
  const int NS = st.NS;
  SPAN = sgl(std::fabs(static_cast<double>(st.xst(NS)) - st.xst(1)));
  const float B2 = sgl(2.0 * B);
  if (set.iflag(3) == 0) return;

  bool blank = false;
  std::string name = ask_name("Введите имя файла для печати исходных данных:"_866, blank);
  refuse_own_file(name, ch11);
  const std::string_view listing = name.empty() ? CH11DEFAULT : std::string_view(name);
  qv::result_file(listing);
  ch11.open_or_create(listing);
  write_listing_head(ch11, st, set, SPAN, B2, T, V);
  write_station_listing(ch11, st);
}

namespace {

// Whether an entry of the scaled table fits its F8.2 field: -9999.99 to
// 99999.99, the widest it holds.
bool entry_fits(float v) { return v >= -9999.99f && v <= 99999.99f; }

// The name of entry (n, k), 0-based.
std::string lam_name(std::size_t n, std::size_t k) {
  return "LAM(" + std::to_string(n + 1) + "," + std::to_string(k + 1) + ")";
}

// The rounding a positive definite block of the table may show.
constexpr double PDTOL = 1e-6;

// Refuses a block of modes (0-based) of the symmetrised table that is not
// positive definite: a coupling beyond the root of its two diagonal
// entries, or the three together a determinant below 0.
std::optional<qv::Refusal> not_positive_definite(const Lam& table, const std::array<std::size_t, 3>& modes) {
  const std::string why = " the panels do not resolve the hull (more stations or panels)!!! ";
  double c[3][3];  // the correlations a_ik / sqrt(a_ii a_kk)
  for (std::size_t r = 0; r < 3; ++r) {
    for (std::size_t q = r + 1; q < 3; ++q) {
      const std::size_t i = modes[r], k = modes[q];
      const double a = table[i][k], aii = table[i][i], akk = table[k][k];
      if (a * a <= aii * akk * (1.0 + PDTOL)) {
        c[r][q] = c[q][r] = aii > 0.0 && akk > 0.0 ? a / std::sqrt(aii * akk) : 0.0;
        continue;
      }
      const std::string names = lam_name(i, k) + "," + lam_name(i, i) + "," + lam_name(k, k);
      return qv::Refusal{"Added mass " + lam_name(i, k) + "**2 must not exceed " + lam_name(i, i) + "*" +
                             lam_name(k, k) + " (a positive definite table):" + why + names + "=",
                         {table[i][k], table[i][i], table[k][k]},
                         std::nullopt};
    }
    c[r][r] = 1.0;
  }
  for (std::size_t m : modes)
    if (!(table[m][m] > 0.0f)) return std::nullopt;  // its couplings are 0: the minors say all
  const double det = 1.0 + 2.0 * c[0][1] * c[0][2] * c[1][2] - c[0][1] * c[0][1] - c[0][2] * c[0][2] -
                     c[1][2] * c[1][2];
  if (det >= -PDTOL) return std::nullopt;
  const auto [a, b, d] = modes;
  const std::string names = lam_name(a, a) + "," + lam_name(b, b) + "," + lam_name(d, d) + "," + lam_name(a, b) +
                            "," + lam_name(a, d) + "," + lam_name(b, d);
  return qv::Refusal{"Added masses of modes " + std::to_string(a + 1) + ", " + std::to_string(b + 1) + ", " +
                         std::to_string(d + 1) + " must form a positive definite table (its determinant is below 0):" +
                         why + names + "=",
                     {table[a][a], table[b][b], table[d][d], table[a][b], table[a][d], table[b][d]},
                     std::nullopt};
}

}  // namespace

float T10SCL(const Lam& LAM) {
  float vmax = 0.0f;
  for (const auto& row : LAM)
    for (float v : row) vmax = std::fmax(vmax, v >= 0.0f ? v : sgl(-10.0 * v));
  float s = 1.0f, v = 10000.0f;
  for (int n = 0; n < 9; ++n) {
    v = sgl(10.0 * v);
    if (v > vmax) break;
    s = sgl(10.0 * s);
  }
  // An entry just inside the bound at that scale can still round out of its
  // field (-99 999.97 at the scale 10 is -9999.997, shown as "-10000.00"):
  // the next scale then.
  const auto fits = [&LAM](float scale) {
    for (const auto& row : scaled_symmetric_table(LAM, scale))
      for (float e : row)
        if (!entry_fits(e)) return false;
    return true;
  };
  while (s < 1.0e9f && !fits(s)) s = sgl(10.0 * s);
  return s;
}

std::optional<qv::Refusal> T10CHK(const Lam& LAM) {
  // A diagonal entry below 0 is no added mass: the panels do not resolve
  // the hull (a plate a few millimetres thick on a few panels).
  for (std::size_t n = 0; n < 6; ++n) {
    if (LAM[n][n] >= 0.0f) continue;
    const std::string name = lam_name(n, n);
    return qv::Refusal{"Added mass " + name +
                           " must not be below 0: the panels do not resolve the hull (more stations or panels)!!! " +
                           name + "=",
                       {LAM[n][n]},
                       std::nullopt};
  }
  // The largest scale, and the widest values its F8.2 fields show.
  constexpr float SMAX = 1.0e9f;
  const Lam table = scaled_symmetric_table(LAM, SMAX);
  for (std::size_t n = 0; n < 6; ++n) {
    for (std::size_t k = 0; k < 6; ++k) {
      const float v = table[n][k];
      if (entry_fits(v)) continue;
      const std::string name = lam_name(n, k);
      const char* unit = (n < 3) == (k < 3) ? (n < 3 ? "kg" : "kg m2") : "kg m";
      return qv::Refusal{"Added mass " + name + " is beyond what the table shows at its largest scale 1E+09 " +
                             "(-1E+13 to 1E+14 " + unit + ")!!! " + name + "=",
                         {sgl(static_cast<double>(v) * SMAX)},
                         std::nullopt};
    }
  }
  // Each block of modes of one symmetry about the centre plane positive
  // definite, as the table shows it.
  const Lam shown = scaled_symmetric_table(LAM, 1.0f);
  for (const std::array<std::size_t, 3>& modes : {std::array<std::size_t, 3>{0, 2, 4}, std::array<std::size_t, 3>{1, 3, 5}})
    if (auto refused = not_positive_definite(shown, modes)) return refused;
  return std::nullopt;
}

Lam scaled_symmetric_table(const Lam& LAM, float s) {
  Lam table{};
  for (std::size_t n = 0; n < 6; ++n) {
    for (std::size_t k = 0; k < 6; ++k) {
      const float mean = k == n ? LAM[n][k] : sgl((static_cast<double>(LAM[n][k]) + LAM[k][n]) / 2.0);
      table[n][k] = sgl(static_cast<double>(mean) / s);
    }
  }
  return table;
}

void T10PRB(int F, const Lam& LAM, const Settings& set, const Ellax& ell, qv::Unit& ch11) {
  const float s = T10SCL(LAM);
  const int iflag4 = set.iflag(4);
  open_results(ch11, iflag4);
  const bool show = iflag4 == 1;
  write_table(ch11, scaled_symmetric_table(LAM, s), std::string_view(set.TITLE.data(), set.TITLE.size()), show);
  write_counts(ch11, F, s, show);
  INT_ELL(ell.A, ell.B, ell.C, ch11);
  ch11.write_free({set.DEPTH, set.SLOPE, set.PASS1, set.PASS2, set.IPASS});
  ch11.close();
}

}  // namespace qv::addedmass
