// Reports of the added-mass program: scale, result file, console table,
// file names typed on the console, and the input listing.
#include <gtest/gtest.h>

#include <iconv.h>

#include <cstring>
#include <string>
#include <vector>

#include "T10P.hpp"
#include "qv/cp866.hpp"
#include "qv/refusal.hpp"
#include "qv/shell.hpp"
#include "qv_testing.hpp"
#include "solver_fixture.hpp"

namespace qv::addedmass {
namespace {

using namespace qv::literals;
using testing::ConsoleCapture;
using testing::InTempDir;

// A golden file kept in UTF-8 with LF line ends, as the program writes it:
// code page 866 with CR LF.
std::string golden(const char* name) {
  const std::string utf8 = qv::testing::read_file(std::string(QV_TEST_DATA) + "/" + name);
  iconv_t cd = iconv_open("CP866", "UTF-8");
  std::string out(utf8.size(), '\0');
  char* in = const_cast<char*>(utf8.data());
  char* o = out.data();
  std::size_t inleft = utf8.size(), outleft = out.size();
  EXPECT_NE(iconv(cd, &in, &inleft, &o, &outleft), static_cast<std::size_t>(-1)) << name;
  iconv_close(cd);
  out.resize(out.size() - outleft);
  return qv::testing::crlf(out);
}

TEST(ReportScale, PowerOfTenThatBringsEveryEntryIntoItsField) {
  struct Case { float entry; float scale; };
  const Case cases[] = {
      {0.0f, 1.0f},       {99999.0f, 1.0f},  {100000.0f, 10.0f}, {500000.0f, 10.0f},
      {1.0e6f, 100.0f},   {1.0e12f, 1.0e8f}, {1.0e13f, 1.0e9f},  {1.0e20f, 1.0e9f},
      // negative entries: "-9999.99" is the widest that F8.2 holds
      {-9999.0f, 1.0f},   {-10000.0f, 10.0f}, {-2.4e5f, 100.0f},
      // a negative entry within the last half hundredth above the bound
      // rounds out of its field at that scale ("-10000.00"): the next one
      {-99999.0f, 10.0f}, {-99999.97f, 100.0f}, {999999.94f, 10.0f},
  };
  for (const Case& c : cases) {
    Lam LAM{};
    LAM[0][0] = 50.0f;
    LAM[2][4] = LAM[4][2] = c.entry;
    EXPECT_EQ(T10SCL(LAM), c.scale) << c.entry;
  }
}

// The table of report_outa.txt: diagonal, a coupling entered unequally
// (1000 and 3000, shown as their mean), and a large negative heave-pitch
// coupling, which decides the scale 100.
Lam sample_lam() {
  Lam L{};
  const float diag[6] = {123456.0f, 20000.0f, 30000.0f, 400.0f, 90000.0f, 60000.0f};
  for (int i = 0; i < 6; ++i) L[i][i] = diag[i];
  L[0][2] = 1000.0f;
  L[2][0] = 3000.0f;
  L[1][3] = -50.0f;
  L[3][1] = -70.0f;
  L[2][4] = L[4][2] = -2.4e5f;
  return L;
}

Settings sample_settings(int iflag3, int iflag4) {
  Settings s;
  s.TITLE.fill(' ');
  std::memcpy(s.TITLE.data(), "SPHEROID TEST", 13);
  s.RHO = 1025.0f;
  s.NPAN = 400;
  s.PCT = 100;
  s.EPS = 0.1f;
  s.PTYPE = 3.0f;
  s.DEPTH = 1000.0f;
  s.SLOPE = 0.0f;
  s.PASS1 = 1.5f;
  s.PASS2 = 2.5f;
  s.IPASS = 7;
  s.iflag(3) = iflag3;
  s.iflag(4) = iflag4;
  return s;
}

const Ellax sample_ellax{5.0f, 1.0f, 1.0f};

TEST(ReportResults, ResultFileForTheFrontEnd) {
  InTempDir wd;
  ConsoleCapture con;
  qv::Unit ch11(11);
  T10PRB(10, sample_lam(), sample_settings(0, 0), sample_ellax, ch11);
  EXPECT_EQ(wd.dir().read("OUTA"), golden("report_outa.txt"));
  EXPECT_EQ(con.text().find("Р Е З"_866), std::string::npos) << "no table on the console";
  EXPECT_NE(con.text().find(" A0,B0,C0="), std::string::npos) << "the ellipsoid's lines are shown";
}

// Two stations of five and four points, as read (no point beyond NPT).
StationTable sample_stations() {
  StationTable st;
  st.NS = 2;
  for (auto& col : st.OFS) col.fill(NOPOINT);
  const float pts1[5][2] = {{-2, 0}, {-1.5f, 0.5f}, {-1, 0.8f}, {-0.5f, 0.9f}, {0, 1}};
  const float pts2[4][2] = {{-2, 0}, {-1.25f, 0.25f}, {-0.5f, 0.5f}, {0.25f, 0.75f}};
  st.xst(1) = -5.0f;
  st.xst(2) = 5.0f;
  st.npt(1) = 10;
  st.npt(2) = 8;
  for (int j = 0; j < 5; ++j) { st.ofs(2 * j + 1, 1) = pts1[j][0]; st.ofs(2 * j + 2, 1) = pts1[j][1]; }
  for (int j = 0; j < 4; ++j) { st.ofs(2 * j + 1, 2) = pts2[j][0]; st.ofs(2 * j + 2, 2) = pts2[j][1]; }
  return st;
}

TEST(ReportResults, FileNamesTypedOnTheConsole) {
  struct Case {
    int iflag3, iflag4;
    const char* typed;    // console input: listing name (when asked), result name
    const char* file;     // where the results go
    bool table;           // the table shown on the console
    bool after_listing;   // the results follow the listing in its file
    bool opened;          // a typed result name is announced
  };
  const Case cases[] = {
      {0, 1, "RES.TXT\n", "RES.TXT", true, false, true},
      {0, 2, "RES.TXT\n", "RES.TXT", false, false, true},
      {0, 1, " \n", "fort.11", true, false, false},         // blank: the channel's default file
      {1, 1, "LIST.TXT\n\n", "LIST.TXT", true, true, false}, // blank after a listing
      {1, 1, "LIST.TXT\nRES.TXT\n", "RES.TXT", true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    InTempDir wd;
    ConsoleCapture con(c.typed);
    qv::Unit ch11(11);
    const Settings set = sample_settings(c.iflag3, c.iflag4);
    BotGeo bot;
    float span = 10.0f;
    T10PDB(sample_stations(), set, span, 2.0f, 1.0f, 12.5f, bot, ch11);
    T10PRB(10, sample_lam(), set, sample_ellax, ch11);
    const std::string want = c.after_listing ? golden("report_listing.utf8.txt") + golden("report_outa.txt")
                                             : golden("report_outa.txt");
    EXPECT_EQ(wd.dir().read(c.file), want);
    EXPECT_FALSE(wd.dir().exists("OUTA"));
    if (c.iflag3 && !c.after_listing) {
      EXPECT_EQ(wd.dir().read("LIST.TXT"), golden("report_listing.utf8.txt"));
    }
    const std::string& out = con.text();
    EXPECT_NE(out.find(" Введите имя выходного файла результатов расчета:\r\n"_866), std::string::npos);
    EXPECT_EQ(out.find(" ОТКРЫВАЮ ...\r\n"_866) != std::string::npos, c.opened);
    if (c.table) {
      EXPECT_NE(out.find("   │ 3 │   20.00 │    0.00 │  300.00 │    0.00 │-2400.00 │    0.00 │\r\n"_866),
                std::string::npos);
      EXPECT_NE(out.find(std::string("РAЗБИЕНИЯ НA ПОВЕРХНОСТИ"_866) + std::string(32, ' ') + "20\r\n"), std::string::npos);
      EXPECT_NE(out.find(std::string("ПРИСОЕДИНЕННЫЕ МAССЫ ОТНЕСЕНЫ К"_866) + std::string(25, ' ') + "100\r\n"), std::string::npos);
    } else {
      EXPECT_EQ(out.find("│"_866), std::string::npos);
    }
  }
}

// Record 12 and its console line: the scale is the number it is, in eight
// columns while it fits them and as wide as its digits from 10^8 on, so
// that the record splits at blanks into the panel count and the scale.
TEST(ReportResults, ScaleWrittenWholeForTheLargestShips) {
  struct Case { float entry; const char* record; const char* console; };
  const Case cases[] = {
      {5.0e7f, "  20     1000", "    1000"},
      {1.1e12f, "  20 100000000", "100000000"},   // pitch of a 320 m VLCC
      {2.0e13f, "  20 1000000000", "1000000000"},  // the largest scale
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    InTempDir wd;
    ConsoleCapture con("RES\n");
    qv::Unit ch11(11);
    Lam LAM{};
    LAM[0][0] = 50.0f;
    LAM[4][4] = c.entry;
    T10PRB(10, LAM, sample_settings(0, 1), sample_ellax, ch11);
    const std::string res = wd.dir().read("RES");
    EXPECT_NE(res.find("+\r\n" + std::string(c.record) + "\r\n"), std::string::npos) << res;
    EXPECT_NE(con.text().find(std::string("ПРИСОЕДИНЕННЫЕ МAССЫ ОТНЕСЕНЫ К"_866) + std::string(20, ' ') +
                              c.console + "\r\n"),
              std::string::npos)
        << con.text();
  }
}

// The table refused by T10CHK where the kinetic energy of some motion would
// be negative: each block of modes of one symmetry about the centre plane
// (1, 3, 5 and 2, 4, 6), as the table shows it (symmetrised), must be
// positive definite within the rounding of its entries.
TEST(ReportCheck, TableThatIsNotPositiveDefiniteIsRefusedByName) {
  struct Entry {
    int i, k;
    float v;
  };
  struct Case {
    const char* what;
    std::vector<Entry> entries;  // on a diagonal of 100 (1e6 for λ55, λ66)
    const char* refused;         // the start of the console line; none
  } cases[] = {
      {"a ship's couplings", {{3, 5, -800.0f}, {5, 3, -800.0f}, {2, 6, 2000.0f}, {6, 2, 2000.0f}}, nullptr},
      // a body of revolution: roll 0, its couplings 0
      {"roll of no added mass", {{4, 4, 0.0f}}, nullptr},
      {"a coupling at its bound, within rounding", {{2, 4, 100.00003f}, {4, 2, 100.00003f}}, nullptr},
      {"a coupling just beyond its bound", {{2, 4, 100.0002f}, {4, 2, 100.0002f}},
       "Added mass LAM(2,4)**2 must not exceed"},
      // the sway-roll coupling of a plate too thin for its panels
      {"sway and roll", {{2, 4, 2597.0f}, {4, 2, 2597.0f}, {2, 2, 2501.0f}, {4, 4, 2501.0f}},
       "Added mass LAM(2,4)**2 must not exceed LAM(2,2)*LAM(4,4) (a positive definite table): the panels do not "
       "resolve the hull (more stations or panels)!!! LAM(2,4),LAM(2,2),LAM(4,4)=   2597.0000       2501.0000       "
       "2501.0000    "},
      // entered unequally: the mean 2600 is what the table shows
      {"its mean beyond the bound", {{2, 4, 3000.0f}, {4, 2, 2200.0f}, {2, 2, 2501.0f}, {4, 4, 2501.0f}},
       "Added mass LAM(2,4)**2 must not exceed"},
      {"a coupling of a mode of no added mass", {{3, 3, 0.0f}, {1, 3, 1.0f}, {3, 1, 1.0f}},
       "Added mass LAM(1,3)**2 must not exceed"},
      // each pair within its bound, the three together not: correlations
      // of -0.6, a determinant of -0.512
      {"surge, heave and pitch together",
       {{1, 3, -60.0f}, {3, 1, -60.0f}, {1, 5, -6000.0f}, {5, 1, -6000.0f}, {3, 5, -6000.0f}, {5, 3, -6000.0f}},
       "Added masses of modes 1, 3, 5 must form a positive definite table (its determinant is below 0): the panels "
       "do not resolve the hull (more stations or panels)!!! LAM(1,1),LAM(3,3),LAM(5,5),LAM(1,3),LAM(1,5),LAM(3,5)="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lam LAM{};
    for (std::size_t n = 0; n < 6; ++n) LAM[n][n] = n < 4 ? 100.0f : 1.0e6f;
    for (const Entry& e : c.entries) LAM[static_cast<std::size_t>(e.i - 1)][static_cast<std::size_t>(e.k - 1)] = e.v;
    const auto refused = T10CHK(LAM);
    ASSERT_EQ(refused.has_value(), c.refused != nullptr);
    if (!refused) continue;
    ConsoleCapture con;
    EXPECT_THROW(qv::refuse(*refused), qv::NothingComputed);
    EXPECT_EQ(con.text().rfind(std::string(" ") + c.refused, 0), 0u) << con.text();
  }
}

TEST(ReportListing, WithoutTheSwitchOnlyHandsOnSpanAndSlope) {
  InTempDir wd;
  ConsoleCapture con;
  qv::Unit ch11(11);
  Settings set = sample_settings(0, 0);
  set.SLOPE = 2.5f;
  BotGeo bot;
  float span = 0.5f;  // the driver passes the station spacing
  T10PDB(sample_stations(), set, span, 2.0f, 1.0f, 12.5f, bot, ch11);
  EXPECT_EQ(span, 10.0f);
  EXPECT_EQ(bot.ALPHA, 2.5f);
  EXPECT_FALSE(ch11.is_open());
  EXPECT_EQ(con.text(), "");
  EXPECT_EQ(wd.dir().listing(), "");
}

}  // namespace
}  // namespace qv::addedmass
