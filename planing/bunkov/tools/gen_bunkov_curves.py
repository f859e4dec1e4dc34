#!/usr/bin/env python3
"""Generates planing/bunkov/src/BSERTAB.hpp, the curves of Bunkov's
planing-hull series: for each of the quantities Eps (resistance-to-weight
ratio), L_Lc (wetted-length ratio), Om_V (wetted area over vol^(2/3)) and Fi
(trim angle, degrees) three groups of three curves over the volumetric Froude
number FnD, the curves of a group standing for the load coefficients Cd 0.427,
0.598 and 0.854.

The curves are read from the published series, transcribed point by point
into shared/data/bunkov/bunkov-curves.csv beside the repository
(QV_BUNKOV_DATA names another copy):

    # source: <the publication the points were read from>
    quantity,group,curve,fnd,value
    Eps,1,1,0.4,-0.015456
    ...

one row a point; "#" lines are comments, and one of them must name the
publication. Nothing is invented: without that file the generator writes a
table without curves only when asked to (--empty), and the program then
refuses to compute.

Checks, each fatal:
  * the header row, the four quantities, groups 1 to 3, curves 1 to 3, every
    curve present once, every value a finite number;
  * the FnD grid of each curve: steps of 0.1 from 0.4 (group 1), 0.3
    (group 2) or 0.5 (group 3) up to 5.0, that is 47, 48 or 46 points, no
    point twice, none missing;
  * curves 1 and 2 of group 1 of Om_V equal.
The sample values every user of the series knows (each curve's first point
and its values at FnD 1 to 5, below) are kept exactly as given; how far the
source lies from them is reported on standard error.

Run by hand, not by the build:
    python3 planing/bunkov/tools/gen_bunkov_curves.py            # from the data
    python3 planing/bunkov/tools/gen_bunkov_curves.py --empty    # no curves
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))
from published_table import cxx_float, data_path, fail, number, read_table, run  # noqa: E402

TOOL = "gen_bunkov_curves"
OUT = os.path.join(HERE, "..", "src", "BSERTAB.hpp")
DATA = data_path("QV_BUNKOV_DATA", "bunkov", "bunkov-curves.csv")

QUANTITIES = ["Eps", "L_Lc", "Om_V", "Fi"]
CXX_NAME = {"Eps": "Eps", "L_Lc": "LLc", "Om_V": "OmV", "Fi": "Fi"}
FIRST_TENTHS = [4, 3, 5]   # first FnD of each group, in tenths
LAST_TENTHS = 50           # every grid ends at FnD 5.0
POINTS = [LAST_TENTHS - f + 1 for f in FIRST_TENTHS]
assert POINTS == [47, 48, 46]
TELLING_TENTHS = [10, 20, 30, 40, 50]  # FnD 1 to 5, after the first point

# Sample values: first point, FnD 1, 2, 3, 4, 5 of every curve.
TELLING = """
# quantity group curve   first point  FnD 1       FnD 2      FnD 3      FnD 4      FnD 5
  Eps   1 1   -0.015456   0.050476    0.11948     0.1551      0.18095     0.21683
  Eps   1 2   -0.029247   0.056937    0.13874     0.15845     0.16501     0.19287
  Eps   1 3   -0.028941   0.077928    0.17685     0.182       0.16413     0.16613
  Eps   2 1   -0.016701   0.042582    0.11211     0.15844     0.18933     0.23826
  Eps   2 2   -0.017448   0.051065    0.12382     0.15132     0.1723      0.20173
  Eps   2 3   -0.0085888  0.075181    0.14477     0.16452     0.15651     0.16231
  Eps   3 1   -0.01698    0.038852    0.11918     0.17228     0.22067     0.2658
  Eps   3 2   -0.03157    0.043837    0.12418     0.15962     0.19148     0.22568
  Eps   3 3   0.028624    0.072378    0.1393      0.15844     0.16819     0.18653
  L_Lc  1 1   0.98886     0.97233     0.82814     0.67201     0.67091     0.68412
  L_Lc  1 2   0.88244     0.82068     0.63386     0.54193     0.55646     0.57099
  L_Lc  1 3   0.87273     0.80234     0.71366     0.56091     0.51759     0.48389
  L_Lc  2 1   0.74239     0.89952     0.83408     0.6782      0.63311     0.65886
  L_Lc  2 2   0.94431     0.93198     0.80432     0.6395      0.61957     0.64293
  L_Lc  2 3   0.80997     0.80745     0.81807     0.59958     0.59602     0.62396
  L_Lc  3 1   0.8588      0.78248     0.78157     0.75105     0.70946     0.66611
  L_Lc  3 2   0.86666     0.82537     0.84897     0.76698     0.67543     0.61603
  L_Lc  3 3   1           0.99115     0.91224     0.77092     0.69887     0.69832
  Om_V  1 1   7.275       6.1307      4.2478      2.6971      2.6356      2.5255
  Om_V  1 2   7.275       6.1307      4.2478      2.6971      2.6356      2.5255
  Om_V  1 3   7.9136      7.3158      5.2319      3.5669      3.125       2.5583
  Om_V  2 1   8.4112      9.0306      7.87        5.4019      4.6971      5.2433
  Om_V  2 2   7.6458      7.3297      6.382       4.1154      3.5404      3.4851
  Om_V  2 3   6.9103      6.5381      4.9969      3.0261      2.7961      3.054
  Om_V  3 1   9.0206      9.1968      8.5959      6.6438      6.2997      6.2255
  Om_V  3 2   6.9033      7.1736      7.0395      4.9473      4.264       3.9599
  Om_V  3 3   6.9775      6.9855      6.7592      4.3163      3.4749      3.5506
  Fi    1 1   -0.61907    1.0816      3.0071      3.4818      2.2677      1.1383
  Fi    1 2   0.0080867   2.511       5.4638      5.3032      3.2038      2.1779
  Fi    1 3   0.93379     3.7583      8.4316      6.5234      4.136       2.4861
  Fi    2 1   -0.40907    -0.043474   1.8899      2.6408      2.3303      1.4742
  Fi    2 2   0.0030669   0.47177     3.0577      4.4469      3.5825      2.8975
  Fi    2 3   0.41253     1.6144      5.2634      5.8299      4.3959      3.1428
  Fi    3 1   -1.3126     -0.66829    1.0854      1.9922      1.9484      1.41
  Fi    3 2   -1.1242     -0.14395    1.8283      3.276       2.892       2.142
  Fi    3 3   -1.2063     -0.37572    2.6933      4.6086      3.4689      2.7235
"""


def die(msg):
    fail(TOOL, msg)


def telling():
    """{(quantity, group, curve): {tenths: text}} of the sample values."""
    out = {}
    for line in TELLING.splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        q, g, c, *vals = line.split()
        g, c = int(g), int(c)
        assert q in QUANTITIES and len(vals) == 6, line
        tenths = [FIRST_TENTHS[g - 1]] + TELLING_TENTHS
        out[(q, g, c)] = dict(zip(tenths, vals))
    assert len(out) == 36
    return out


def fnd_tenths(text):
    """The grid index of an FnD text: tenths, exact to the decimal digit."""
    x = number(TOOL, text, "FnD")
    t = round(x * 10)
    if abs(x - t / 10) > 1e-9:
        die(f"FnD {text} is not on the grid of 0.1 steps")
    return t


def read_curves():
    notes, rows = read_table(TOOL, DATA, ["quantity", "group", "curve", "fnd", "value"])
    curves = {}
    for n, (q, g, c, fnd, value) in rows:
        if q not in QUANTITIES:
            die(f"row {n}: quantity {q!r} is none of {QUANTITIES}")
        if g not in ("1", "2", "3") or c not in ("1", "2", "3"):
            die(f"row {n}: group {g!r} or curve {c!r} not 1 to 3")
        number(TOOL, value, f"row {n}: value")
        t = fnd_tenths(fnd)
        pts = curves.setdefault((q, int(g), int(c)), {})
        if t in pts:
            die(f"row {n}: {q} group {g} curve {c} has FnD {fnd} twice")
        pts[t] = value
    for q in QUANTITIES:
        for g in (1, 2, 3):
            want = set(range(FIRST_TENTHS[g - 1], LAST_TENTHS + 1))
            for c in (1, 2, 3):
                pts = curves.get((q, g, c))
                if pts is None:
                    die(f"{q} group {g} curve {c} is missing")
                if set(pts) != want:
                    extra = sorted(set(pts) - want)
                    lack = sorted(want - set(pts))
                    die(f"{q} group {g} curve {c}: grid must be FnD {FIRST_TENTHS[g - 1] / 10} to 5.0 "
                        f"in 0.1 steps ({POINTS[g - 1]} points); missing {[t / 10 for t in lack]}, "
                        f"outside {[t / 10 for t in extra]}")
    return notes["source"], curves


def keep_telling(curves):
    """Puts the sample values in place; reports the source's departures."""
    worst = {}
    for key, pts in telling().items():
        for t, text in pts.items():
            d = float(curves[key][t]) - float(text)
            q = key[0]
            if q not in worst or abs(d) > abs(worst[q][0]):
                worst[q] = (d, key, t)
            curves[key][t] = text
    for q in QUANTITIES:
        d, (_, g, c), t = worst[q]
        print(f"{q}: largest departure of the source from the sample values {d:+.6g} "
              f"(group {g} curve {c}, FnD {t / 10})", file=sys.stderr)
    a, b = curves[("Om_V", 1, 1)], curves[("Om_V", 1, 2)]
    if any(float(a[t]) != float(b[t]) for t in a):
        die("Om_V group 1: curves 1 and 2 must hold the same values")


def row_lines(values, indent="        ", per_line=8):
    out = []
    for i in range(0, len(values), per_line):
        out.append(indent + ", ".join(values[i:i + per_line]) + ",")
    return out


def header(source, curves):
    w = []
    w.append("// BSERTAB: the curves of Bunkov's planing-hull series.")
    w.append("//")
    if curves is None:
        w.append("// NO CURVES IN THIS BUILD: the published curves were not at hand when this")
        w.append("// file was generated, so kBsertab is null and the program refuses to compute.")
        w.append("// The grid of each group and the sample values below are those the series")
        w.append("// is known by; the generator keeps them exactly when it builds the curves.")
    else:
        w.append(f"// Source: {source}.")
        w.append("// The sample values below stand exactly in the curves.")
    w.append("//")
    w.append("// GENERATED by planing/bunkov/tools/gen_bunkov_curves.py; do not edit by hand.")
    w.append("#pragma once")
    w.append("")
    w.append('#include "CURVESET.hpp"')
    w.append("")
    w.append("namespace qv::bunkov {")
    w.append("")
    w.append("// FnD grid of each group: steps of 0.1 from its first value up to 5.0.")
    w.append("inline constexpr float kGroupFirstFnD[kGroups] = {"
             + ", ".join(cxx_float(str(f / 10)) for f in FIRST_TENTHS) + "};")
    w.append("inline constexpr int kGroupPoints[kGroups] = {" + ", ".join(map(str, POINTS)) + "};")
    w.append("")
    w.append("// Sample values of every curve: at its first point and at FnD 1, 2, 3, 4, 5.")
    w.append("inline constexpr int kTellingPoints = 6;")
    w.append("inline constexpr float kTellingFnD[kTellingPoints - 1] = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f};")
    w.append("inline constexpr float kTelling[kQuantities][kGroups][kCurvesPerGroup][kTellingPoints] = {")
    tell = telling()
    for q in QUANTITIES:
        w.append(f"    {{  // {q}")
        for g in (1, 2, 3):
            w.append("        {")
            for c in (1, 2, 3):
                pts = tell[(q, g, c)]
                vals = [cxx_float(pts[t]) for t in sorted(pts)]
                w.append(f"            {{{', '.join(vals)}}},  // group {g}, curve {c}")
            w.append("        },")
        w.append("    },")
    w.append("};")
    w.append("")
    if curves is None:
        w.append("// No curves: the program says so and computes nothing.")
        w.append("inline constexpr bool kHaveCurves = false;")
        w.append("inline constexpr const SeriesCurves* kBsertab = nullptr;")
    else:
        for g in (1, 2, 3):
            grid = [cxx_float(f"{t / 10:.1f}") for t in range(FIRST_TENTHS[g - 1], LAST_TENTHS + 1)]
            w.append(f"inline constexpr float kFnDGroup{g}[{POINTS[g - 1]}] = {{")
            w += row_lines(grid, indent="    ", per_line=12)
            w.append("};")
        for q in QUANTITIES:
            for g in (1, 2, 3):
                w.append("")
                w.append(f"// {q}, group {g}: one row a curve (Cd 0.427, 0.598, 0.854), FnD "
                         f"{FIRST_TENTHS[g - 1] / 10} to 5.0")
                w.append(f"inline constexpr float k{CXX_NAME[q]}Group{g}[kCurvesPerGroup][{POINTS[g - 1]}] = {{")
                for c in (1, 2, 3):
                    pts = curves[(q, g, c)]
                    w.append("    {")
                    w += row_lines([cxx_float(pts[t]) for t in sorted(pts)])
                    w.append("    },")
                w.append("};")
        w.append("")
        w.append("inline constexpr SeriesCurves kBsertabCurves = {{")
        for q in QUANTITIES:
            n = CXX_NAME[q]
            parts = [f"{{{POINTS[g - 1]}, kFnDGroup{g}, {{k{n}Group{g}[0], k{n}Group{g}[1], k{n}Group{g}[2]}}}}"
                     for g in (1, 2, 3)]
            w.append(f"    {{{', '.join(parts)}}},")
        w.append("}};")
        w.append("inline constexpr bool kHaveCurves = true;")
        w.append("inline constexpr const SeriesCurves* kBsertab = &kBsertabCurves;")
    w.append("")
    w.append("}  // namespace qv::bunkov")
    return "\n".join(w) + "\n"


def build():
    source, curves = read_curves()
    keep_telling(curves)
    return header(source, curves)


def main():
    run(OUT, build, lambda: header(None, None), __doc__)


if __name__ == "__main__":
    main()
